#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

// The screens and the pointer, as the components place and test their
// windows against them. With several monitors a window belongs on the one
// that shows the window it stands for, not on the primary one.
class TScreen {
public:
    // The primary screen's whole size (not its work area).
    static QSize Size();
    static QPoint CursorPos();
    // Whether the program knows where its windows stand on the screen: not
    // natively on Wayland, where the compositor places them and tells no
    // client; windows then stand where Qt was last asked to put them, as
    // far as the program can tell.
    static bool WindowPlacesKnown();
    // The monitor that shows most of `widget`'s window, the primary one
    // while the window is not on any.
    static QScreen *Of(const QWidget *widget);
    // That monitor's whole rectangle and the part of it that windows may
    // use (without panels and docks), in the program's pixels.
    static QRect AreaOf(const QWidget *widget);
    static QRect WorkAreaOf(const QWidget *widget);
};
