#pragma once

#include <QByteArray>
#include <QString>

// Which Qt platform the program runs on, chosen before the application
// object exists. On a Wayland desktop a program cannot place its own
// top-level windows, so popups would not open beside their circles; when
// the user has not chosen a platform and an X server is there (XWayland),
// the program runs on it instead. Without one it runs natively and says
// once that the compositor places the popups.
class TPlatformChoice {
public:
    struct TEnvironment {
        QByteArray QpaPlatform;    // QT_QPA_PLATFORM
        bool PlatformArgument = false; // -platform on the command line
        QByteArray SessionType;    // XDG_SESSION_TYPE
        QByteArray WaylandDisplay; // WAYLAND_DISPLAY
        bool XServerAnswers = false;
        // WAYLAND_DISPLAY set to nothing, as users do to keep a program off
        // Wayland; Qt counts it as set and tries Wayland first all the same.
        bool WaylandDisplayCleared = false;
    };
    struct TDecision {
        QByteArray Platform; // empty: leave Qt's own choice
        QString Notice;      // one line for standard error, or empty
    };

    static TDecision Decide(const TEnvironment &environment);
    // Reads the environment and the command line, sets QT_QPA_PLATFORM when
    // the decision asks for a platform and prints the notice.
    static void Apply(int argc, char **argv);
};
