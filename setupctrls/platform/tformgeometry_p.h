#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>

class QWidget;

// Outer (frame) and client geometry of top-level windows. A window's Left,
// Top, Width and Height are its outer position and size, frame and caption
// included; its client size is the area its controls live in. A form's
// controls live in its client widget: for a main window with a menu bar, the
// central widget below the bar.
class TFormGeometry {
public:
    static QSize OuterSize(const QWidget *window);
    static QPoint OuterPos(const QWidget *window);
    static void SetOuterPos(QWidget *window, QPoint pos);
    static void SetOuterSize(QWidget *window, QSize size);
    // For a main window the client area lies below its menu bar.
    static void SetClientSize(QWidget *window, QSize size);
    // The frame the window manager adds; before the window was ever shown it
    // is guessed from another visible top-level window, one with the same
    // window flags when there is one.
    static QMargins FrameMargins(const QWidget *window);

    // Where a form's controls live: a main window's central widget, or the
    // form itself.
    static QWidget *ClientAreaOf(QWidget *form);
    // The form whose client area is `parent`, or null when `parent` is an
    // ordinary control.
    static QWidget *FormOfClientArea(const QWidget *parent);
    // The parent's Width and Height as the components see them: the outer
    // size when the parent is a form's client area, else its size.
    static QSize ParentOuterSize(const QWidget *child);
};
