#pragma once

class QWidget;

// Window-manager hints for a small tool window that has a title bar and a
// close box but no minimise or maximise button. Qt's window flags ask for
// that already; some X11 window managers give every utility window both
// buttons anyway and honour only the window's type, so on X11 the window is
// also typed as a torn-off toolbar, with utility as the fallback type.
class TToolWindowHints {
public:
    // Call before each show: X11 window managers read the type at mapping.
    static void Apply(QWidget *window);
};
