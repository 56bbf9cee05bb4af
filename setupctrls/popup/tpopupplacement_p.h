#pragma once

#include <QPoint>
#include <QRect>

// Where a popup window goes so that it lies wholly on the screen and beside
// the circle that opened it, never over it, as a tool tip does.
class TPopupPlacement {
public:
    // `wanted` is the popup's outer rectangle at the place it was laid out
    // for, `circle` the circle's rectangle on the screen. The wanted place is
    // kept when it already satisfies both rules; otherwise the popup moves
    // the least distance that does. A popup that cannot lie beside the
    // circle on this screen is only kept on it (left and top edges first).
    static QPoint Place(const QRect &wanted, const QRect &circle, const QRect &screen);
    // The wanted place moved onto the screen, left and top edges first.
    static QPoint ClampToScreen(const QRect &wanted, const QRect &screen);
    // The part of the screen rectangle `area` in which a window placed and
    // sized in the program's pixels still lies inside `area` after the
    // screen rounded its place, its size and its frame to device pixels:
    // at a fractional ratio of device to program pixels each of them may
    // round outwards, so the area gives up one program pixel on each side.
    static QRect WholePixelArea(const QRect &area, qreal devicePixelRatio);
};
