/*
 * Computes a top-left corner for a window from plain rectangles, without touching a widget. Place
 * turns the screen and the four sides of the circle into ranges of allowed corners, takes the
 * corner of each range nearest to the wanted one and keeps the closest of them. Where no side has
 * room it falls back to ClampToScreen. Widths are added to left edges throughout, because
 * QRect::right() is one less than that sum.
 */
#include "tpopupplacement_p.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

// A range of allowed top-left corners, bounds included.
struct TCornerRange {
    int Left, Top, Right, Bottom;

    bool Empty() const { return Left > Right || Top > Bottom; }
    // Call it on a range that is not empty: std::clamp needs its lower bound not to exceed the
    // upper.
    QPoint Nearest(QPoint point) const
    {
        return QPoint(std::clamp(point.x(), Left, Right), std::clamp(point.y(), Top, Bottom));
    }
};

qint64 SquaredDistance(QPoint a, QPoint b)
{
    const qint64 dx = a.x() - b.x(), dy = a.y() - b.y();
    return dx * dx + dy * dy;
}

int Clamp(int start, int length, int screenStart, int screenLength)
{
    if (start < screenStart)
        return screenStart;
    if (start + length > screenStart + screenLength)
        return screenStart + screenLength - length;
    return start;
}

} // namespace

QPoint TPopupPlacement::ClampToScreen(const QRect &wanted, const QRect &screen)
{
    return QPoint(Clamp(wanted.left(), wanted.width(), screen.left(), screen.width()),
                  Clamp(wanted.top(), wanted.height(), screen.top(), screen.height()));
}

QPoint TPopupPlacement::Place(const QRect &wanted, const QRect &circle, const QRect &screen)
{
    const int w = wanted.width(), h = wanted.height();
    // On a screen from 0, 1000 wide, a popup 300 wide may have its left edge from 0 to 700; a
    // popup wider than the screen makes the range empty.
    const TCornerRange onScreen{screen.left(), screen.top(), screen.left() + screen.width() - w,
                                screen.top() + screen.height() - h};
    if (onScreen.Empty() || circle.isEmpty())
        return ClampToScreen(wanted, screen);
    // Below, above, right of and left of the circle; on a tie the first wins.
    const int circleRight = circle.left() + circle.width();
    const int circleBottom = circle.top() + circle.height();
    // With the circle's top at 100 and a popup 200 high, the side above ends at -100, so on a
    // screen from 0 it is empty.
    const std::array<TCornerRange, 4> sides{{
        {onScreen.Left, std::max(onScreen.Top, circleBottom), onScreen.Right, onScreen.Bottom},
        {onScreen.Left, onScreen.Top, onScreen.Right, std::min(onScreen.Bottom, circle.top() - h)},
        {std::max(onScreen.Left, circleRight), onScreen.Top, onScreen.Right, onScreen.Bottom},
        {onScreen.Left, onScreen.Top, std::min(onScreen.Right, circle.left() - w), onScreen.Bottom},
    }};
    std::optional<QPoint> best;
    for (const TCornerRange &side : sides) {
        if (side.Empty())
            continue;
        const QPoint candidate = side.Nearest(wanted.topLeft());
        if (!best || SquaredDistance(candidate, wanted.topLeft()) < SquaredDistance(*best, wanted.topLeft()))
            best = candidate;
    }
    return best ? *best : ClampToScreen(wanted, screen);
}

QRect TPopupPlacement::WholePixelArea(const QRect &area, qreal devicePixelRatio)
{
    if (devicePixelRatio == std::round(devicePixelRatio))
        return area;
    return area.adjusted(1, 1, -1, -1);
}
