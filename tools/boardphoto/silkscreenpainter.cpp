/*
 * Draws text and thin line work in one shared ink through a borrowed QPainter. The methods set the
 * pen, font or brush they need and never restore them, so callers must set their own afterwards.
 */
#include "silkscreenpainter.h"

#include <QFont>
#include <QPainter>

SilkscreenPainter::SilkscreenPainter(QPainter &painter)
    : m_painter(painter)
{
}

QColor SilkscreenPainter::ink()
{
    // Alpha 235 of 255 is about 92% opaque, so the surface below shows through slightly.
    return QColor(234, 236, 226, 235);
}

void SilkscreenPainter::label(const QRectF &box, const QString &text, int pixelSize, Qt::Alignment alignment,
                              bool bold) const
{
    QFont font("DejaVu Sans Condensed");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    m_painter.setFont(font);
    m_painter.setPen(ink());
    m_painter.drawText(box, alignment, text);
}

void SilkscreenPainter::outline(const QRectF &rect, bool pinOneMark) const
{
    m_painter.setPen(QPen(ink(), 1.1));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(rect);
    if (!pinOneMark)
        return;
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(ink());
    // The dot sits outside the corner: for a top left of (10, 10) its centre is (7, 7) and it
    // spans 5.6 to 8.4 on both axes.
    m_painter.drawEllipse(rect.topLeft() - QPointF(3, 3), 1.4, 1.4);
}

void SilkscreenPainter::circle(const QPointF &centre, qreal radius) const
{
    m_painter.setPen(QPen(ink(), 1.1));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(centre, radius, radius);
}

void SilkscreenPainter::line(const QPointF &from, const QPointF &to) const
{
    m_painter.setPen(QPen(ink(), 1.1));
    m_painter.drawLine(from, to);
}

void SilkscreenPainter::bracket(qreal left, qreal right, qreal y) const
{
    m_painter.setPen(QPen(ink(), 1.0));
    m_painter.drawLine(QPointF(left, y), QPointF(right, y));
    // Both end ticks run towards larger y, which is downwards unless the painter is transformed.
    m_painter.drawLine(QPointF(left, y), QPointF(left, y + 3));
    m_painter.drawLine(QPointF(right, y), QPointF(right, y + 3));
}
