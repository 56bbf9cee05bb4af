#pragma once

class QWidget;

// Window-manager hints for a small tool window of a main window: a title
// bar and a close box, no minimise or maximise button, no entry in a
// taskbar or pager. Qt's window flags type it as a utility window and ask
// for the buttons; most window managers honour that. Openbox offers both
// buttons on every utility window and refuses them only by the window's
// type, so under Openbox alone it is typed as a torn-off toolbar, which
// the others would leave without a frame or without buttons. weston's X
// window manager (XWayland) never activates or raises a utility window of
// a main window: weston draws it on top, but the X server keeps it under
// its main window and hands the pointer to the main window beneath; typed
// as a dialog it is raised, activated and placed where asked. Taskbars
// list every window that does not ask to be left out.
class TToolWindowHints {
public:
    // Call before each show: X11 window managers read the hints at mapping.
    static void Apply(QWidget *window);
};
