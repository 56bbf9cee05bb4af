#pragma once

#include <QByteArray>
#include <QString>

// Which Qt platform the program runs on, chosen before the application
// object exists. On a Wayland desktop a program cannot place its own
// top-level windows, so popups would not open beside their circles; when
// the user has not chosen a platform and an X server is there (XWayland),
// the program runs on it instead. Without one it runs natively and says
// once that the compositor places the popups, as it does when the user
// asked for Wayland.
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
        QByteArray Display;         // DISPLAY
        QString XRefusal;           // why an X server that answers turns the program away
        bool WaylandAnswers = false; // a compositor accepts connections at WaylandDisplay
        QByteArray Requested;       // the platform asked for by QT_QPA_PLATFORM or -platform
    };
    struct TDecision {
        QByteArray Platform; // empty: leave Qt's own choice
        QString Notice;      // one line for standard error, or empty
        QString Failure;     // why the program cannot start on any display, or empty
    };

    static TDecision Decide(const TEnvironment &environment);
    // Reads the environment and the command line, sets QT_QPA_PLATFORM when
    // the decision asks for a platform and prints the notice.
    // An X server that turns the program away is passed over for a
    // compositor when one is there; without one, and for a platform that
    // Qt has no plugin for, the program ends with exit code 1 and one line
    // naming the display and the reason, before Qt would abort.
    static void Apply(int argc, char **argv);
    // For a program that cannot run without a display: ends it with exit
    // code 1 and one line when neither an X server nor a compositor will
    // take it (DISPLAY unset, stale or refused).
    static void RequireDisplay(const char *program);

private:
    static QByteArray Requested(int argc, char **argv);
    static QString MissingPlugin(const QByteArray &requested);
    [[noreturn]] static void Fail(const char *program, const QString &line);
};
