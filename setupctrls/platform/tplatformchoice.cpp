/*
 * Picks a Qt platform plugin for a Wayland session and hands it to Qt through the QT_QPA_PLATFORM
 * environment variable. Apply() gathers the environment, the arguments and the result of probing
 * DISPLAY; Decide() chooses from those facts alone, without side effects. Qt reads the variable
 * while the application object is constructed, so Apply() has to run before that.
 */
#include "tplatformchoice.h"

#include <QRegularExpression>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool HasPlatformArgument(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

bool LocalSocketAnswers(const QByteArray &path)
{
    const int socketHandle = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketHandle < 0)
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and its last byte is left alone, so the path stays terminated
    // even when it is cut short.
    std::strncpy(address.sun_path, path.constData(), sizeof(address.sun_path) - 1);
    const bool answers = ::connect(socketHandle, reinterpret_cast<const sockaddr *>(&address),
                                   sizeof(address)) == 0;
    ::close(socketHandle);
    return answers;
}

} // namespace

TPlatformChoice::TDecision TPlatformChoice::Decide(const TEnvironment &environment)
{
    // An explicit choice wins. The empty decision makes Apply() leave the environment untouched
    // and print nothing.
    if (!environment.QpaPlatform.isEmpty() || environment.PlatformArgument)
        return {};
    const bool waylandSession = environment.SessionType == "wayland" || !environment.WaylandDisplay.isEmpty();
    if (!waylandSession)
        return {};
    if (environment.XServerAnswers)
        return {"xcb", {}};
    return {"wayland",
            QStringLiteral("Running natively on Wayland: the compositor, not this program, "
                           "places the popup windows.")};
}

bool TPlatformChoice::XServerAnswers(const QByteArray &display)
{
    // ":0.1" gives an empty host and display number 0, hence the socket /tmp/.X11-unix/X0; the
    // screen number after the dot is ignored.
    static const QRegularExpression form(QStringLiteral("^(.*):(\\d+)(\\.\\d+)?$"));
    const QRegularExpressionMatch match = form.match(QString::fromLocal8Bit(display));
    if (!match.hasMatch())
        return false;
    const QString host = match.captured(1);
    // A display on a named host, such as "localhost:10.0", counts as answering without being
    // contacted; only local sockets are probed.
    if (!host.isEmpty() && host != QLatin1String("unix"))
        return true;
    return LocalSocketAnswers("/tmp/.X11-unix/X" + match.captured(2).toLatin1());
}

void TPlatformChoice::Apply(int argc, char **argv)
{
    TEnvironment environment;
    environment.QpaPlatform = qgetenv("QT_QPA_PLATFORM");
    environment.PlatformArgument = HasPlatformArgument(argc, argv);
    environment.SessionType = qgetenv("XDG_SESSION_TYPE");
    environment.WaylandDisplay = qgetenv("WAYLAND_DISPLAY");
    const QByteArray display = qgetenv("DISPLAY");
    environment.XServerAnswers = !display.isEmpty() && XServerAnswers(display);
    const TDecision decision = Decide(environment);
    if (!decision.Platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", decision.Platform);
    if (!decision.Notice.isEmpty())
        std::fprintf(stderr, "%s\n", decision.Notice.toLocal8Bit().constData());
}
