/*
 * Declares a thin drawing helper that holds just a reference to a QPainter, so its const methods
 * still change that painter's pen, brush and font.
 */
#pragma once

#include <QColor>
#include <QRectF>
#include <QString>

class QPainter;

// White legend ink: reference designators, captions and part outlines.
class SilkscreenPainter
{
public:
    explicit SilkscreenPainter(QPainter &painter);

    static QColor ink();

    void label(const QRectF &box, const QString &text, int pixelSize, Qt::Alignment alignment = Qt::AlignCenter,
               bool bold = false) const;
    void outline(const QRectF &rect, bool pinOneMark = true) const;
    void circle(const QPointF &centre, qreal radius) const;
    void line(const QPointF &from, const QPointF &to) const;
    void bracket(qreal left, qreal right, qreal y) const;

private:
    // Not owned; the painter must outlive this object.
    QPainter &m_painter;
};
