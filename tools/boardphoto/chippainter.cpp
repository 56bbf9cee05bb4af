/*
 * Draws chips, crystals, a heatsink and power parts as seen from above, lit from the top left.
 * Parts are built up in layers, with the shadow under the body and the marking on top, so the
 * order of calls decides what covers what. The leaded packages draw their leads before the shadow
 * and share the helpers for leads, body, dimple and text. The methods pass nothing on but the
 * state of the common painter: pen, brush and font stay as the last call left them.
 */
#include "chippainter.h"

#include "shade.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {
const QColor mouldCompound(36, 36, 39);
const QColor tinnedLead(196, 198, 200);

QFont markingFont(qreal pixelSize)
{
    QFont font("DejaVu Sans Condensed");
    // Text never gets smaller than 5 pixels, whatever the space: the 1.28 worked out for a can 14
    // wide becomes 5. Rounding is needed because Qt takes whole pixel sizes only.
    font.setPixelSize(qMax(5, qRound(pixelSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}
} // namespace

ChipPainter::ChipPainter(QPainter &painter)
    : m_painter(painter)
    , m_shadow(painter)
{
}

void ChipPainter::quadFlatPack(const QRectF &body, int leadsPerSide, const QStringList &marking) const
{
    // Seven percent of the width, but at least 3, which applies below a width of about 43. A body
    // of 62 gets leads of 4.34. All four sides use this length and the same count, which suits
    // square bodies.
    const qreal leadLength = qMax(3.0, body.width() * 0.07);
    for (Qt::Edge edge : {Qt::TopEdge, Qt::BottomEdge, Qt::LeftEdge, Qt::RightEdge})
        leadsAlong(body, edge, leadsPerSide, leadLength);
    m_shadow.cast(body, 2.5);
    mouldedBody(body);
    pinOneDimple(body);
    laserMarking(body.adjusted(4, 4, -4, -4), marking, QColor(170, 170, 168));
}

void ChipPainter::smallOutline(const QRectF &body, int leadsPerSide, const QStringList &marking) const
{
    // The leads go on the two longer sides; a square body counts as wide and gets them at the top
    // and bottom. Their length comes from the shorter side: a 30 x 22 body has leads of 22 * 0.16
    // = 3.52.
    const bool wide = body.width() >= body.height();
    const qreal leadLength = qMax(2.5, qMin(body.width(), body.height()) * 0.16);
    leadsAlong(body, wide ? Qt::TopEdge : Qt::LeftEdge, leadsPerSide, leadLength);
    leadsAlong(body, wide ? Qt::BottomEdge : Qt::RightEdge, leadsPerSide, leadLength);
    m_shadow.cast(body, 2);
    mouldedBody(body);
    pinOneDimple(body);
    laserMarking(body.adjusted(2, 2, -2, -2), marking, QColor(165, 165, 162));
}

void ChipPainter::leadsAlong(const QRectF &body, Qt::Edge edge, int count, qreal length) const
{
    const bool horizontalEdge = edge == Qt::TopEdge || edge == Qt::BottomEdge;
    const qreal span = horizontalEdge ? body.width() : body.height();
    // The leads share the middle 90 percent of the side, leaving 5 percent free at both corners.
    // With 25 leads on a side of 62 the pitch is 55.8 / 25 = 2.232 and a lead is 1.116 wide. The
    // count must be above zero.
    const qreal pitch = span * 0.9 / count;
    const qreal start = (horizontalEdge ? body.left() : body.top()) + span * 0.05;
    const qreal leadWidth = qMax(0.8, pitch * 0.5);
    m_painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // The half step puts each lead in the middle of its slot, so the row is centred on the
        // side.
        const qreal along = start + pitch * (i + 0.5) - leadWidth / 2;
        QRectF lead;
        switch (edge) {
        case Qt::TopEdge: lead = QRectF(along, body.top() - length, leadWidth, length); break;
        case Qt::BottomEdge: lead = QRectF(along, body.bottom(), leadWidth, length); break;
        case Qt::LeftEdge: lead = QRectF(body.left() - length, along, length, leadWidth); break;
        case Qt::RightEdge: lead = QRectF(body.right(), along, length, leadWidth); break;
        }
        m_painter.setBrush(QColor(0, 0, 0, 70));
        m_painter.drawRect(lead.translated(0.5, 0.7));
        // The gradient runs along the length of the lead, bright at its upper or left end, on
        // whichever side of the body it sits.
        QLinearGradient shine(lead.topLeft(), horizontalEdge ? lead.bottomLeft() : lead.topRight());
        shine.setColorAt(0.0, Shade::offset(tinnedLead, 30));
        shine.setColorAt(1.0, Shade::offset(tinnedLead, -50));
        m_painter.setBrush(shine);
        m_painter.drawRect(lead);
    }
}

void ChipPainter::mouldedBody(const QRectF &body) const
{
    QLinearGradient fill(body.topLeft(), body.bottomRight());
    fill.setColorAt(0.0, Shade::offset(mouldCompound, 12));
    fill.setColorAt(1.0, Shade::offset(mouldCompound, -10));
    m_painter.setPen(QPen(Shade::offset(mouldCompound, 22), 0.8));
    m_painter.setBrush(fill);
    // The inset is half the pen width of 0.8, so the outer rim of the stroke ends on the body's
    // edge and doesn't widen the chip.
    m_painter.drawRect(body.adjusted(0.4, 0.4, -0.4, -0.4));
}

void ChipPainter::pinOneDimple(const QRectF &body) const
{
    const qreal r = qMax(1.2, qMin(body.width(), body.height()) * 0.07);
    // The centre lies 2.2 radii from both sides, which leaves 1.2 radii free to the edge. On a 62
    // x 62 body the radius is 4.34 and the centre 9.55 in from the corner.
    const QPointF centre = body.topLeft() + QPointF(r * 2.2, r * 2.2);
    QRadialGradient dimple(centre + QPointF(r * 0.3, r * 0.3), r);
    dimple.setColorAt(0.0, QColor(20, 20, 22));
    dimple.setColorAt(1.0, QColor(58, 58, 62));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(dimple);
    m_painter.drawEllipse(centre, r, r);
}

void ChipPainter::laserMarking(const QRectF &area, const QStringList &lines, const QColor &color) const
{
    if (lines.isEmpty())
        return;
    // The height is limited by the number of lines and by the width, as text isn't measured. Three
    // lines in 54 x 54 could be 54 / 3.6 = 15 high, but the width allows 54 / 5 = 10.8, which
    // gives a font of 9 pixels.
    const qreal lineHeight = qMin(area.height() / (lines.size() + 0.6), area.width() / 5.0);
    m_painter.setFont(markingFont(lineHeight * 0.8));
    m_painter.setPen(color);
    const qreal blockTop = area.center().y() - lineHeight * lines.size() / 2;
    for (int i = 0; i < lines.size(); ++i) {
        const QRectF line(area.left(), blockTop + lineHeight * i, area.width(), lineHeight);
        m_painter.drawText(line, Qt::AlignCenter, lines.at(i));
    }
}

void ChipPainter::ballGridArray(const QRectF &substrate, const QStringList &marking) const
{
    m_shadow.cast(substrate, 3);
    QLinearGradient board(substrate.topLeft(), substrate.bottomRight());
    board.setColorAt(0.0, QColor(70, 78, 52));
    board.setColorAt(1.0, QColor(44, 50, 32));
    m_painter.setPen(QPen(QColor(96, 104, 70), 0.8));
    m_painter.setBrush(board);
    m_painter.drawRect(substrate);

    // The lid leaves 12 percent of the substrate bare on each side, about 10 pixels at a size of
    // 84. The gold dot drawn last needs that margin: it reaches 5.6 in from the corner.
    const QRectF lid = substrate.adjusted(substrate.width() * 0.12, substrate.height() * 0.12,
                                          -substrate.width() * 0.12, -substrate.height() * 0.12);
    QLinearGradient metal(lid.topLeft(), lid.bottomRight());
    metal.setColorAt(0.0, QColor(214, 214, 212));
    metal.setColorAt(0.45, QColor(172, 172, 172));
    metal.setColorAt(0.55, QColor(190, 190, 190));
    metal.setColorAt(1.0, QColor(120, 120, 122));
    m_painter.setPen(QPen(QColor(90, 90, 92), 0.8));
    m_painter.setBrush(metal);
    m_painter.drawRoundedRect(lid, 2, 2);
    laserMarking(lid.adjusted(6, 6, -6, -6), marking, QColor(98, 98, 100));

    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(214, 176, 80));
    m_painter.drawEllipse(substrate.topLeft() + QPointF(4, 4), 1.6, 1.6);
}

void ChipPainter::finnedHeatsink(const QRectF &rect, int fins) const
{
    m_shadow.cast(rect, 20, 3);
    QLinearGradient base(rect.topLeft(), rect.bottomRight());
    base.setColorAt(0.0, QColor(120, 124, 128));
    base.setColorAt(1.0, QColor(62, 64, 68));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(base);
    m_painter.drawRoundedRect(rect, 3, 3);

    // Each fin takes 45 percent of its pitch, after a gap of 20. Its shadow ends at 1.055 pitches,
    // before the next fin starts at 1.2. The fin count must be above zero.
    const qreal pitch = rect.width() / fins;
    for (int i = 0; i < fins; ++i)
        heatsinkFin(QRectF(rect.left() + pitch * i + pitch * 0.2, rect.top() + 2, pitch * 0.45, rect.height() - 4));

    // Broad specular band from the lamp over the brushed aluminium.
    QLinearGradient sheen(rect.topLeft(), rect.bottomRight());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.35, QColor(255, 255, 255, 40));
    sheen.setColorAt(0.5, QColor(255, 255, 255, 0));
    // The sheen is mostly transparent and goes over the finished fins, so base and fins share one
    // reflection.
    m_painter.setBrush(sheen);
    m_painter.drawRoundedRect(rect, 3, 3);
}

// Sets no pen and relies on finnedHeatsink() having switched it off; otherwise each fin and its
// shadow would get an outline.
void ChipPainter::heatsinkFin(const QRectF &fin) const
{
    m_painter.setBrush(QColor(30, 32, 34, 110));
    m_painter.drawRect(fin.translated(fin.width() * 0.9, 1));
    QLinearGradient metal(fin.topLeft(), fin.topRight());
    metal.setColorAt(0.0, QColor(236, 238, 240));
    metal.setColorAt(0.5, QColor(196, 200, 204));
    metal.setColorAt(1.0, QColor(146, 150, 154));
    m_painter.setBrush(metal);
    m_painter.drawRect(fin);
}

void ChipPainter::crystalCan(const QRectF &rect, const QString &frequency) const
{
    // Half the shorter side makes the ends full half circles: a 14 x 40 can gets a radius of 7.
    const qreal radius = qMin(rect.width(), rect.height()) / 2;
    m_shadow.cast(rect, 6, radius);
    QLinearGradient metal(rect.topLeft(), rect.bottomRight());
    metal.setColorAt(0.0, QColor(240, 240, 238));
    metal.setColorAt(0.4, QColor(178, 178, 176));
    metal.setColorAt(0.6, QColor(206, 206, 204));
    metal.setColorAt(1.0, QColor(112, 112, 110));
    m_painter.setPen(QPen(QColor(100, 100, 98), 0.8));
    m_painter.setBrush(metal);
    m_painter.drawRoundedRect(rect, radius, radius);
    m_painter.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
    m_painter.setBrush(Qt::NoBrush);
    // Inset and radius shrink by the same 2 pixels, which keeps the highlight parallel to the rim.
    // The shorter side must be above 4 for a radius to remain; 7 leaves 1.5.
    m_painter.drawRoundedRect(rect.adjusted(2, 2, -2, -2), radius - 2, radius - 2);
    laserMarking(rect.adjusted(3, 2, -3, -2), {frequency}, QColor(80, 80, 82));
}

void ChipPainter::powerInductor(const QRectF &rect, const QString &value) const
{
    m_shadow.cast(rect, 8, 4);
    QRadialGradient ferrite(rect.topLeft() + QPointF(rect.width() * 0.3, rect.height() * 0.3), rect.width());
    ferrite.setColorAt(0.0, QColor(92, 92, 94));
    ferrite.setColorAt(1.0, QColor(40, 40, 42));
    m_painter.setPen(QPen(QColor(110, 110, 112), 0.8));
    m_painter.setBrush(ferrite);
    m_painter.drawRoundedRect(rect, 4, 4);
    laserMarking(rect.adjusted(4, 4, -4, -4), {value}, QColor(200, 200, 196));
}

void ChipPainter::regulatorPackage(const QRectF &rect) const
{
    const QRectF tab(rect.left(), rect.top(), rect.width(), rect.height() * 0.38);
    // The body starts 2 pixels above the lower end of the tab and is drawn later, so it hides the
    // seam.
    const QRectF body(rect.left() + 1, tab.bottom() - 2, rect.width() - 2, rect.height() * 0.5);
    QLinearGradient tin(tab.topLeft(), tab.bottomRight());
    tin.setColorAt(0.0, QColor(226, 226, 224));
    tin.setColorAt(1.0, QColor(150, 150, 150));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(tin);
    m_painter.drawRect(tab);
    // The leads fill what is left below the body, so they end at the bottom of rect: for a height
    // of 40 that is 40 - 33.2 = 6.8. The narrowed rectangle keeps them away from the body's
    // corners.
    leadsAlong(QRectF(body.left() + body.width() * 0.1, body.top(), body.width() * 0.8, body.height()),
               Qt::BottomEdge, 2, rect.bottom() - body.bottom());
    m_shadow.cast(body, 3);
    mouldedBody(body);
    laserMarking(body.adjusted(2, 2, -2, -2), {"BV1117", "3.3"}, QColor(160, 160, 158));
}
