#pragma once

#include <QImage>
#include <QPainterPath>

class QPainter;

// Soft shadows for parts standing on the board. The light comes from the
// top left, so taller parts throw longer, blurrier shadows to the bottom right;
// every part also gets a tight contact shadow where it meets the mask.
class ShadowCaster
{
public:
    explicit ShadowCaster(QPainter &painter);

    void cast(const QPainterPath &shape, qreal height) const;
    void cast(const QRectF &rect, qreal height, qreal cornerRadius = 1.0) const;

private:
    void paintBlurred(const QPainterPath &shape, int blurRadius, const QPointF &offset, qreal opacity) const;
    static QImage silhouette(const QPainterPath &shape, int padding);
    static void boxBlurAlpha(QImage &image, int radius);

    QPainter &m_painter;
};
