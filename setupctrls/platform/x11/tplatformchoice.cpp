#include "tplatformchoice.h"

#include "tdisplayprobe.h"

#include <cstdio>
#include <cstring>

namespace {

bool HasPlatformArgument(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

} // namespace

TPlatformChoice::TDecision TPlatformChoice::Decide(const TEnvironment &environment)
{
    if (!environment.QpaPlatform.isEmpty() || environment.PlatformArgument)
        return {};
    const bool waylandSession = environment.SessionType == "wayland" || !environment.WaylandDisplay.isEmpty();
    if (!waylandSession)
        return environment.WaylandDisplayCleared && environment.XServerAnswers ? TDecision{"xcb", {}} : TDecision{};
    if (environment.XServerAnswers)
        return {"xcb", {}};
    return {"wayland",
            QStringLiteral("Running natively on Wayland: the compositor, not this program, "
                           "places the popup windows.")};
}

void TPlatformChoice::Apply(int argc, char **argv)
{
    TEnvironment environment;
    environment.QpaPlatform = qgetenv("QT_QPA_PLATFORM");
    environment.PlatformArgument = HasPlatformArgument(argc, argv);
    environment.SessionType = qgetenv("XDG_SESSION_TYPE");
    environment.WaylandDisplay = qgetenv("WAYLAND_DISPLAY");
    environment.WaylandDisplayCleared = qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        && environment.WaylandDisplay.isEmpty();
    const QByteArray display = qgetenv("DISPLAY");
    environment.XServerAnswers = !display.isEmpty() && TDisplayProbe::XServerAnswers(display);
    const TDecision decision = Decide(environment);
    if (!decision.Platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", decision.Platform);
    if (!decision.Notice.isEmpty())
        std::fprintf(stderr, "%s\n", decision.Notice.toLocal8Bit().constData());
}
