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
    // The monitor that shows most of `widget`'s window, the primary one
    // while the window is not on any.
    static QScreen *Of(const QWidget *widget);
    // That monitor's whole rectangle and the part of it that windows may
    // use (without panels and docks), in the program's pixels.
    static QRect AreaOf(const QWidget *widget);
    static QRect WorkAreaOf(const QWidget *widget);
};
