/*
 * Draws two-terminal parts in top view with plain QPainter shapes and gradients. Larger bodies
 * first get a blurred shadow from the ShadowCaster, which paints through the same painter, and are
 * then built up in layers from the board to the top surface. Gradients start bright at the upper
 * left, matching shadows that fall to the lower right. The methods change the painter's pen and
 * brush and do not restore them, so callers must set their own afterwards.
 */
#include "passivepainter.h"

#include "shade.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

PassivePainter::PassivePainter(QPainter &painter)
    : m_painter(painter)
    , m_shadow(painter)
{
}

// Size is given for a horizontal chip, length first, and is transposed for a vertical one: 5 by
// 2.6 becomes 2.6 by 5 around the same centre.
void PassivePainter::smdChip(const QPointF &centre, const QSizeF &size, Qt::Orientation orientation, ChipKind kind) const
{
    const QSizeF oriented = orientation == Qt::Horizontal ? size : size.transposed();
    const QRectF body(centre.x() - oriented.width() / 2, centre.y() - oriented.height() / 2,
                      oriented.width(), oriented.height());
    m_painter.setPen(Qt::NoPen);
    // A flat, slightly shifted rectangle serves as the shadow here, without the image and blur
    // passes that ShadowCaster needs for each shape.
    m_painter.setBrush(QColor(0, 0, 0, 90));
    m_painter.drawRect(body.translated(0.6, 0.8));
    const QColor top = kind == ChipKind::Resistor ? QColor(28, 28, 30) : QColor(168, 132, 92);
    QLinearGradient fill(body.topLeft(), body.bottomRight());
    fill.setColorAt(0.0, Shade::offset(top, 18));
    fill.setColorAt(1.0, Shade::offset(top, -14));
    m_painter.setBrush(fill);
    m_painter.drawRect(body);
    // Cap length follows the long side: a chip 5 long gets 1.2 of metal at either end, leaving 2.6
    // of the body visible.
    endCaps(body, orientation, (orientation == Qt::Horizontal ? body.width() : body.height()) * 0.24);
}

// Covers both ends of a body already painted. It relies on the caller having switched the pen off,
// or the caps would get outlines.
void PassivePainter::endCaps(const QRectF &body, Qt::Orientation orientation, qreal capLength) const
{
    const bool horizontal = orientation == Qt::Horizontal;
    const QRectF first = horizontal ? QRectF(body.left(), body.top(), capLength, body.height())
                                    : QRectF(body.left(), body.top(), body.width(), capLength);
    // The second cap is the first moved along the part until its far edge meets the body's, so the
    // two are always equal in size.
    const QRectF second = horizontal ? first.translated(body.width() - capLength, 0)
                                     : first.translated(0, body.height() - capLength);
    for (const QRectF &cap : {first, second}) {
        QLinearGradient tin(cap.topLeft(), cap.bottomRight());
        tin.setColorAt(0.0, QColor(238, 238, 234));
        tin.setColorAt(1.0, QColor(140, 140, 138));
        m_painter.setBrush(tin);
        m_painter.drawRect(cap);
    }
}

void PassivePainter::tantalum(const QRectF &body, Qt::Orientation orientation) const
{
    m_shadow.cast(body, 3);
    QLinearGradient fill(body.topLeft(), body.bottomRight());
    fill.setColorAt(0.0, QColor(236, 178, 52));
    fill.setColorAt(1.0, QColor(176, 116, 20));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(fill);
    m_painter.drawRect(body);
    const bool horizontal = orientation == Qt::Horizontal;
    // The marking band crosses the part 1 in from its left or top end and takes 14% of the length.
    const QRectF stripe = horizontal ? QRectF(body.left() + 1, body.top(), body.width() * 0.14, body.height())
                                     : QRectF(body.left(), body.top() + 1, body.width(), body.height() * 0.14);
    m_painter.setBrush(QColor(120, 70, 20, 200));
    m_painter.drawRect(stripe);
}

// Layers the can as shadow, sleeve, polarity wedge and lid. The order matters because the lid
// hides the middle of the wedge.
void PassivePainter::electrolytic(const QPointF &centre, qreal radius, const QColor &sleeve) const
{
    QPainterPath outline;
    outline.addEllipse(centre, radius, radius);
    // Height grows with the radius, so a wider can throws a longer and softer shadow.
    m_shadow.cast(outline, radius * 0.9);

    QRadialGradient sleeveFill(centre - QPointF(radius * 0.3, radius * 0.3), radius * 1.3);
    sleeveFill.setColorAt(0.0, Shade::offset(sleeve, 40));
    sleeveFill.setColorAt(1.0, Shade::offset(sleeve, -20));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(sleeveFill);
    m_painter.drawEllipse(centre, radius, radius);
    polarityStripe(centre, radius);

    // The lid leaves a fifth of the radius as visible sleeve: a radius of 16 gives a lid of 12.8
    // and a rim of 3.2.
    const qreal lid = radius * 0.8;
    QRadialGradient aluminium(centre - QPointF(lid * 0.35, lid * 0.4), lid * 1.4);
    aluminium.setColorAt(0.0, QColor(250, 250, 250));
    aluminium.setColorAt(0.35, QColor(204, 206, 208));
    aluminium.setColorAt(1.0, QColor(120, 122, 126));
    m_painter.setBrush(aluminium);
    m_painter.drawEllipse(centre, lid, lid);
    // The translucent ring marks the lid's edge; the brush is off so that it does not paint over
    // the metal.
    m_painter.setPen(QPen(QColor(90, 92, 96, 160), 1.0));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawEllipse(centre, lid, lid);
    ventScore(centre, lid);
}

// Fills a pie slice from the centre. What remains visible once the lid is on is a short band along
// the rim.
void PassivePainter::polarityStripe(const QPointF &centre, qreal radius) const
{
    const QRectF box(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2);
    QPainterPath stripe;
    stripe.moveTo(centre);
    // Qt measures arc angles anticlockwise from three o'clock, so 200 to 250 degrees lies at the
    // lower left.
    stripe.arcTo(box, 200, 50);
    stripe.closeSubpath();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(190, 192, 196, 200));
    m_painter.drawPath(stripe);
}

// Scores a cross that ends at 62% of the radius passed in, which is the lid's radius and not the
// can's.
void PassivePainter::ventScore(const QPointF &centre, qreal radius) const
{
    const qreal r = radius * 0.62;
    m_painter.setPen(QPen(QColor(110, 112, 116), 1.1));
    m_painter.drawLine(centre - QPointF(r, 0), centre + QPointF(r, 0));
    m_painter.drawLine(centre - QPointF(0, r), centre + QPointF(0, r));
    // The same two strokes again in faint white, one moved down by 1 and the other right by 1,
    // make the dark grooves look pressed in.
    m_painter.setPen(QPen(QColor(255, 255, 255, 120), 0.8));
    m_painter.drawLine(centre - QPointF(r, -1), centre + QPointF(r, 1));
    m_painter.drawLine(centre - QPointF(-1, r), centre + QPointF(1, r));
}

// Paints holder, cell, lettering and clip in that order. The radius is the cell's own and the
// holder extends 4 beyond it on every side.
void PassivePainter::coinCell(const QPointF &centre, qreal radius) const
{
    const QRectF holder(centre.x() - radius - 4, centre.y() - radius - 4, radius * 2 + 8, radius * 2 + 8);
    // The shadow gets the same corner radius as the holder drawn next, so no square corners show
    // behind it.
    m_shadow.cast(holder, 5, radius * 0.4);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(34, 34, 36));
    m_painter.drawRoundedRect(holder, radius * 0.4, radius * 0.4);

    QRadialGradient steel(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
    steel.setColorAt(0.0, QColor(246, 246, 244));
    steel.setColorAt(0.5, QColor(190, 190, 190));
    steel.setColorAt(1.0, QColor(110, 110, 112));
    m_painter.setBrush(steel);
    m_painter.drawEllipse(centre, radius, radius);
    m_painter.setPen(QPen(QColor(140, 140, 140), 1.0));
    m_painter.setBrush(Qt::NoBrush);
    // The inner rim sits a fixed 3 inside the edge, so the radius has to be larger than 3.
    m_painter.drawEllipse(centre, radius - 3, radius - 3);

    QFont font("DejaVu Sans Condensed");
    // Pixel sizes must be above zero, which also rules out a very small radius.
    font.setPixelSize(qRound(radius * 0.28));
    font.setBold(true);
    m_painter.setFont(font);
    m_painter.setPen(QColor(120, 120, 122));
    m_painter.drawText(QRectF(centre.x() - radius, centre.y() - radius * 0.6, radius * 2, radius * 0.5),
                       Qt::AlignCenter, QStringLiteral("+"));
    m_painter.drawText(QRectF(centre.x() - radius, centre.y() - radius * 0.1, radius * 2, radius * 0.4),
                       Qt::AlignCenter, QStringLiteral("CR2032 3V"));

    // The retaining spring clip crosses the cell.
    const QRectF clip(centre.x() - radius * 0.22, holder.top() - 2, radius * 0.44, radius * 0.9);
    // The gradient runs across the clip, from left to right, and is painted last so that the clip
    // covers cell and holder.
    QLinearGradient metal(clip.topLeft(), clip.topRight());
    metal.setColorAt(0.0, QColor(232, 232, 230));
    metal.setColorAt(1.0, QColor(130, 130, 128));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(metal);
    m_painter.drawRect(clip);
}
