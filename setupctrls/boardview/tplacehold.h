#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <optional>

// Keeps a popup at the outer place the program asked for last while the
// window manager is still putting the window on. A window manager that
// frames a window late may carry out an earlier request after a later one:
// kwin clamps the first place it was given into the screen after it has
// moved the window to the second, and the popup ends up over its circle.
// For a short while after each request, a move by the window manager to
// anywhere else is answered by asking for the place again, a few times at
// most, so that a user who drags the popup away at once is not fought.
class TPlaceHold {
public:
    // How long after a request a move elsewhere counts as the window
    // manager's late doing, in ms.
    static constexpr int DefaultHold = 1000;
    static constexpr int MostRepeats = 3;

    explicit TPlaceHold(int holdMs = DefaultHold);

    // The program asked for the window's outer top-left corner at `place`.
    void Asked(QPoint place);
    // The window manager put the outer top-left corner at `place`; gives
    // the place to ask for again, if the request is to be repeated.
    std::optional<QPoint> Moved(QPoint place);

private:
    int FHoldMs;
    std::optional<QPoint> FAsked;
    QElapsedTimer FSince;
    int FRepeats = 0;
};
