/*
 * Paints soft shadows under shapes. A shape is drawn in black on a padded transparent image, its
 * alpha is blurred, and the result is placed back at the shape's position with an offset and an
 * opacity. The rectangle overload builds a path and hands it to the path overload.
 */
#include "shadowcaster.h"

#include <QPainter>
#include <QtMath>

#include <vector>

ShadowCaster::ShadowCaster(QPainter &painter)
    : m_painter(painter)
{
}

// Combines a tight contact shadow with a wider one whose blur, offset and strength grow with
// height. Height 3 gives blur 2, an offset of (1.35, 1.8) and opacity 0.375; from height 16 the
// opacity stays at 0.7.
void ShadowCaster::cast(const QPainterPath &shape, qreal height) const
{
    paintBlurred(shape, 1, QPointF(0.3, 0.5), 0.55);
    const int blur = qMax(1, qRound(height * 0.7));
    const qreal opacity = qMin(0.7, 0.3 + height * 0.025);
    paintBlurred(shape, blur, QPointF(height * 0.45, height * 0.6), opacity);
}

void ShadowCaster::cast(const QRectF &rect, qreal height, qreal cornerRadius) const
{
    QPainterPath shape;
    shape.addRoundedRect(rect, cornerRadius, cornerRadius);
    cast(shape, height);
}

void ShadowCaster::paintBlurred(const QPainterPath &shape, int blurRadius, const QPointF &offset, qreal opacity) const
{
    // Three box passes can each spread the edge by blurRadius, so a smaller margin would cut the
    // shadow off.
    const int padding = blurRadius * 3 + 2;
    const QPointF origin = shape.boundingRect().topLeft() - QPointF(padding, padding);
    // The path is moved so that its bounds start at (padding, padding). silhouette() relies on
    // this and adds space at the right and bottom only.
    QImage image = silhouette(shape.translated(-origin), padding);
    boxBlurAlpha(image, blurRadius);
    m_painter.save();
    m_painter.setOpacity(opacity);
    m_painter.drawImage(origin + offset, image);
    m_painter.restore();
}

QImage ShadowCaster::silhouette(const QPainterPath &shape, int padding)
{
    const QRectF bounds = shape.boundingRect();
    const QSize size(qCeil(bounds.right()) + padding, qCeil(bounds.bottom()) + padding);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape, Qt::black);
    return image;
}

// Three box passes approximate a Gaussian. The image holds only black, so in
// premultiplied ARGB the alpha byte is the whole pixel.
void ShadowCaster::boxBlurAlpha(QImage &image, int radius)
{
    const int width = image.width();
    const int height = image.height();
    std::vector<int> alpha(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            alpha[size_t(y) * width + x] = qAlpha(line[x]);
    }

    std::vector<int> scratch(alpha.size());
    const auto pass = [&](int count, int stride, int lines, int lineStride) {
        const int window = radius * 2 + 1;
        for (int l = 0; l < lines; ++l) {
            const size_t base = size_t(l) * lineStride;
            int sum = 0;
            // Starts the running sum for the first pixel. Positions outside the line repeat its
            // edge pixel, which the padding keeps transparent.
            for (int i = -radius; i <= radius; ++i)
                sum += alpha[base + size_t(qBound(0, i, count - 1)) * stride];
            for (int i = 0; i < count; ++i) {
                scratch[base + size_t(i) * stride] = sum / window;
                // Slides the window by one: with radius 2, moving on from pixel 4 adds pixel 7 and
                // removes pixel 2. The cost per pixel is thus the same for any radius.
                sum += alpha[base + size_t(qMin(i + radius + 1, count - 1)) * stride];
                sum -= alpha[base + size_t(qMax(i - radius, 0)) * stride];
            }
        }
        // The swap makes this pass's result the next one's input and leaves the final result in
        // alpha.
        alpha.swap(scratch);
    };
    for (int round = 0; round < 3; ++round) {
        pass(width, 1, height, width);
        // Same code for columns: the stride is now a full row and the lines lie one pixel apart.
        pass(height, width, width, 1);
    }

    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = qRgba(0, 0, 0, alpha[size_t(y) * width + x]);
    }
}
