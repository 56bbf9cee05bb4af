/*
 * Derives lighter, darker and blended colours channel by channel.
 */
#include "shade.h"

#include <QtGlobal>

QColor Shade::offset(const QColor &color, int delta, int alpha)
{
    return QColor(qBound(0, color.red() + delta, 255),
                  qBound(0, color.green() + delta, 255),
                  qBound(0, color.blue() + delta, 255),
                  alpha);
}

// Expects t from 0 to 1, as nothing is clamped here; going from 100 to 200 at 0.25 gives 125.
QColor Shade::mix(const QColor &a, const QColor &b, qreal t)
{
    const auto channel = [t](int from, int to) { return qRound(from + (to - from) * t); };
    return QColor(channel(a.red(), b.red()),
                  channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()),
                  channel(a.alpha(), b.alpha()));
}
