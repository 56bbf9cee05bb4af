#pragma once

#include <QColor>

// Colour arithmetic for painting plastic, metal and solder mask, where
// QColor::lighter() is useless on near-black bodies.
class Shade
{
public:
    static QColor offset(const QColor &color, int delta, int alpha = 255);
    static QColor mix(const QColor &a, const QColor &b, qreal t);
};
