/*
 * Settles the Qt platform before Qt starts. Apply gathers the environment, the command line and
 * the probes' results into a TEnvironment; Decide turns that into a platform, a notice or a
 * failure, working from its argument alone; Apply then carries the decision out through
 * QT_QPA_PLATFORM, standard error or an exit. It has to run before the application object is
 * created, because Qt reads the variable at that point. RequireDisplay probes for itself and
 * either returns or ends the program.
 */
#include "tplatformchoice_p.h"

#include "tdisplayprobe_p.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const QString NativeNotice = QStringLiteral("Running natively on Wayland: the compositor, not this program, "
                                            "places the popup windows.");

QString Refused(const TPlatformChoice::TEnvironment &environment)
{
    return QStringLiteral("cannot open the X display %1: %2")
        .arg(QString::fromLocal8Bit(environment.Display), environment.XRefusal);
}

// The platform Qt is asked for, the first of a list, without its options.
QByteArray PlatformName(const QByteArray &requested)
{
    // "xcb:option=1;wayland" gives "xcb". An empty request still splits into one empty part, so
    // constFirst has an element to return.
    return requested.split(';').constFirst().split(':').constFirst().trimmed();
}

// The platform plugins Qt can load, named as the files name them.
QStringList PluginFiles()
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    for (const QString &path : qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders.append(path);
    QStringList files;
    for (const QString &folder : folders)
        files += QDir(folder + QStringLiteral("/platforms")).entryList({QStringLiteral("libq*.so")}, QDir::Files);
    return files;
}

} // namespace

TPlatformChoice::TDecision TPlatformChoice::Decide(const TEnvironment &environment)
{
    const bool xRefuses = environment.XServerAnswers && !environment.XRefusal.isEmpty();
    // An explicit request is never replaced: this branch leaves Platform empty and can only add a
    // notice or a failure.
    if (!environment.QpaPlatform.isEmpty() || environment.PlatformArgument) {
        const QByteArray requested = PlatformName(environment.Requested);
        if (xRefuses && requested == "xcb")
            return {{}, {}, Refused(environment)};
        // A user who asks for Wayland is told, as on a session without X,
        // that the popups go where the compositor puts them.
        if (requested.startsWith("wayland"))
            return {{}, NativeNotice, {}};
        return {};
    }
    // The X server listens but will not take the program, so a compositor that answers is the one
    // way left to start.
    if (xRefuses)
        return environment.WaylandAnswers ? TDecision{"wayland", NativeNotice, {}} : TDecision{{}, {}, Refused(environment)};
    const bool waylandSession = environment.SessionType == "wayland" || !environment.WaylandDisplay.isEmpty();
    // Outside a Wayland session Qt's own choice stands, unless WAYLAND_DISPLAY was set empty and
    // an X server answers; then xcb is named outright.
    if (!waylandSession)
        return environment.WaylandDisplayCleared && environment.XServerAnswers ? TDecision{"xcb", {}, {}} : TDecision{};
    // A refusing server was dealt with above, so an X server that answers here also accepts the
    // program.
    if (environment.XServerAnswers)
        return {"xcb", {}, {}};
    return {"wayland", NativeNotice, {}};
}

void TPlatformChoice::Apply(int argc, char **argv)
{
    TEnvironment environment;
    environment.QpaPlatform = qgetenv("QT_QPA_PLATFORM");
    environment.Requested = Requested(argc, argv);
    // Requested prefers the variable, so a request made while the variable is empty must come from
    // the command line.
    environment.PlatformArgument = !environment.Requested.isEmpty() && environment.QpaPlatform.isEmpty();
    // Checked before any probing; Fail does not return, so the steps below can count on a plugin
    // for what was asked, if anything was.
    if (const QString missing = MissingPlugin(environment.Requested); !missing.isEmpty())
        Fail(argv[0], missing);
    environment.SessionType = qgetenv("XDG_SESSION_TYPE");
    environment.WaylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.WaylandDisplayCleared = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        && environment.WaylandDisplay.isEmpty();
    environment.WaylandAnswers = TDisplayProbe::WaylandServerAnswers(environment.WaylandDisplay);
    environment.Display = qgetenv("DISPLAY");
    environment.XServerAnswers = !environment.Display.isEmpty() && TDisplayProbe::XServerAnswers(environment.Display);
    // The full connection is tried only where a server listens; an empty XRefusal therefore means
    // "accepted" only together with XServerAnswers.
    if (environment.XServerAnswers)
        environment.XRefusal = TDisplayProbe::XConnectionRefusal(environment.Display);
    const TDecision decision = Decide(environment);
    if (!decision.Failure.isEmpty())
        Fail(argv[0], decision.Failure);
    // The first check covered the user's request, this one covers the platform Decide picked; an
    // empty platform passes.
    if (const QString missing = MissingPlugin(decision.Platform); !missing.isEmpty())
        Fail(argv[0], missing);
    if (!decision.Platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", decision.Platform);
    if (!decision.Notice.isEmpty())
        std::fprintf(stderr, "%s\n", decision.Notice.toLocal8Bit().constData());
}

void TPlatformChoice::RequireDisplay(const char *program)
{
    const QByteArray platform = PlatformName(qgetenv("QT_QPA_PLATFORM"));
    // A platform other than xcb, such as offscreen, is let through without a probe.
    if (!platform.isEmpty() && platform != "xcb")
        return;
    // A compositor helps only when no platform was named; with xcb requested, only the X server
    // counts.
    if (platform.isEmpty() && TDisplayProbe::WaylandServerAnswers(qgetenv("WAYLAND_DISPLAY")))
        return;
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        Fail(program, QStringLiteral("no display: DISPLAY is not set and no Wayland compositor answers"));
    if (!TDisplayProbe::XServerAnswers(display))
        Fail(program, QStringLiteral("cannot open the X display %1: no X server answers there")
                          .arg(QString::fromLocal8Bit(display)));
    if (const QString refusal = TDisplayProbe::XConnectionRefusal(display); !refusal.isEmpty())
        Fail(program, QStringLiteral("cannot open the X display %1: %2").arg(QString::fromLocal8Bit(display), refusal));
}

QByteArray TPlatformChoice::Requested(int argc, char **argv)
{
    const QByteArray variable = qgetenv("QT_QPA_PLATFORM");
    if (!variable.isEmpty())
        return variable;
    // Stops one short of the end so that a value always follows; a trailing "-platform" without
    // one is ignored.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return argv[i + 1];
    return {};
}

// Qt aborts when it has no plugin for the platform asked for; a plugin's
// file is named after its platform ("wayland" in libqwayland-generic.so).
QString TPlatformChoice::MissingPlugin(const QByteArray &requested)
{
    if (requested.isEmpty())
        return QString();
    const QStringList files = PluginFiles();
    QStringList available;
    // One loadable entry is enough: "other;xcb" passes when libqxcb.so is there, even if nothing
    // matches "other".
    for (const QByteArray &entry : requested.split(';')) {
        const QString name = QString::fromLocal8Bit(PlatformName(entry));
        // The name must be followed by ".so" or a dash, so "way" does not match
        // libqwayland-generic.so.
        for (const QString &file : files)
            if (file == QStringLiteral("libq%1.so").arg(name) || file.startsWith(QStringLiteral("libq%1-").arg(name)))
                return QString();
    }
    // Drops "libq" and all from the first dot on: "libqxcb.so" is listed as "xcb".
    for (const QString &file : files)
        available.append(file.mid(4).section(QLatin1Char('.'), 0, 0));
    return QStringLiteral("no Qt platform plugin for \"%1\"; there are: %2")
        .arg(QString::fromLocal8Bit(requested), available.join(QStringLiteral(", ")));
}

void TPlatformChoice::Fail(const char *program, const QString &line)
{
    // Only the last part of the program's path is printed: "/usr/bin/demo" becomes "demo".
    const char *slash = std::strrchr(program, '/');
    std::fprintf(stderr, "%s: %s\n", slash ? slash + 1 : program, line.toLocal8Bit().constData());
    std::exit(1);
}
