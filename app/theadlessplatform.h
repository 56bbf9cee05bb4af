#pragma once

#include <QByteArray>

// Commands that show no window (writing the fitting sheet, listing the
// settings) must also run where no display is at hand: over ssh, on a build
// server. Qt aborts when its platform finds no display, so the choice is made
// before the application object exists; a run that wants its window learns
// afterwards that it has none and can say so.
class THeadlessPlatform {
public:
    // Chooses Qt's offscreen platform unless a platform is already chosen or
    // an X or Wayland display answers.
    static void ChooseIfNoDisplay();
    // Whether ChooseIfNoDisplay chose it: nothing shown would be seen.
    static bool Chosen() { return FChosen; }

private:
    static bool DisplayAnswers();

    static inline bool FChosen = false;
};
