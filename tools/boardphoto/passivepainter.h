/*
 * Paints onto the painter given at construction, in that painter's coordinates; the private
 * methods add details to a body already painted.
 */
#pragma once

#include "shadowcaster.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// Two-terminal parts: SMD chips, tantalums, electrolytics and the RTC cell.
class PassivePainter
{
public:
    enum class ChipKind { Resistor, Capacitor };

    explicit PassivePainter(QPainter &painter);

    void smdChip(const QPointF &centre, const QSizeF &size, Qt::Orientation orientation, ChipKind kind) const;
    void tantalum(const QRectF &body, Qt::Orientation orientation) const;
    void electrolytic(const QPointF &centre, qreal radius, const QColor &sleeve) const;
    void coinCell(const QPointF &centre, qreal radius) const;

private:
    void endCaps(const QRectF &body, Qt::Orientation orientation, qreal capLength) const;
    void ventScore(const QPointF &centre, qreal radius) const;
    void polarityStripe(const QPointF &centre, qreal radius) const;

    // Not owned: the painter must outlive this object, and m_shadow keeps a reference to the same
    // one.
    QPainter &m_painter;
    ShadowCaster m_shadow;
};
