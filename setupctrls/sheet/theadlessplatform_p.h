#pragma once

#include <QByteArray>

// Commands that show no window (help, writing the fitting sheet, listing the
// settings) must also run where no display is at hand: over ssh, on a build
// server, with a stale DISPLAY left behind. Qt aborts when its platform finds
// no display, so the choice is made before the application object exists; a
// run that wants its window learns afterwards that it has none and can say so.
class THeadlessPlatform {
public:
    // Chooses Qt's offscreen platform for a command that shows no window,
    // whatever display the environment names; otherwise the desktop's
    // platform, or the offscreen one when no display answers.
    static void Choose(int argc, char **argv);
    // Whether the offscreen platform was chosen because no display answers:
    // nothing shown would be seen.
    static bool Chosen() { return FChosen; }

private:
    static void ChooseIfNoDisplay();
    static bool DisplayAnswers();
    static void KeepQtQuiet();

    static inline bool FChosen = false;
};
