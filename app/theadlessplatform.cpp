#include "theadlessplatform.h"

#include <QtGlobal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

void THeadlessPlatform::ChooseIfNoDisplay()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || DisplayAnswers())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    FChosen = true;
}

bool THeadlessPlatform::DisplayAnswers()
{
    return WaylandDisplayAnswers(qgetenv("WAYLAND_DISPLAY")) || X11DisplayAnswers(qgetenv("DISPLAY"));
}

// ":0", ":0.0" and "unix:0" are local servers, listening on an abstract
// socket, a socket file or both; a display on another host is taken as it
// is given, since only the connection itself could tell.
bool THeadlessPlatform::X11DisplayAnswers(const QByteArray &display)
{
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0)
        return false;
    const QByteArray host = display.left(colon);
    if (!host.isEmpty() && host != "unix")
        return true;
    QByteArray number = display.mid(colon + 1);
    number.truncate(number.indexOf('.') < 0 ? number.size() : number.indexOf('.'));
    if (number.isEmpty())
        return false;
    const QByteArray socket = "/tmp/.X11-unix/X" + number;
    return LocalSocketAnswers(QByteArray(1, '\0') + socket) || LocalSocketAnswers(socket);
}

bool THeadlessPlatform::WaylandDisplayAnswers(const QByteArray &display)
{
    if (display.isEmpty())
        return false;
    if (display.startsWith('/'))
        return LocalSocketAnswers(display);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && LocalSocketAnswers(runtime + '/' + display);
}

bool THeadlessPlatform::LocalSocketAnswers(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int handle = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (handle < 0)
        return false;
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + path.size());
    const bool answers = ::connect(handle, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    ::close(handle);
    return answers;
}
