#pragma once

class QWidget;

// Taking an iconified (minimised) window off the screen for good. A client
// withdraws an iconic window by telling the window manager with a synthetic
// UnmapNotify, which Qt sends when it hides the window; some X11 window
// managers count that message against the unmap they caused themselves when
// they iconified it, keep the window, and map it again when its owner is
// restored. Telling them once more is harmless to the others.
class TWindowWithdrawal {
public:
    // Call after hiding a window that was iconified.
    static void Confirm(QWidget *window);
};
