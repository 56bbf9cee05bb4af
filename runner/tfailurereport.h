#pragma once

#include <QString>

// How the runner says why a board cannot run: on standard error, and when
// no one reads that (a board started from its desktop entry has no
// terminal) also in an error box, which screen readers speak as an alert.
// The box comes only where it can be seen: not on the offscreen and
// minimal platforms, where a run has no screen and a box would only wait.
class TFailureReport {
public:
    // Writes `text` and a line end to `descriptor`, and shows the box when
    // WantsBox says so for the application's platform.
    static void Report(const QString &text, int descriptor);
    static void Report(const QString &text, int descriptor, const QString &platform);
    // Whether the text also goes into a box: `descriptor` is no terminal and
    // `platform` (Qt's platform name) shows windows.
    static bool WantsBox(int descriptor, const QString &platform);
};
