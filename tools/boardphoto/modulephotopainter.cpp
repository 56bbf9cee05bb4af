/*
 * Paints the module photo from back to front: bare board, silkscreen, parts, connectors, jumpers,
 * and last the lens and sensor finish. The rectangles at the top are shared by the painting
 * methods and by occupiedAreas(), so a moved part takes its outline and reserved space along,
 * while most label positions are plain numbers that must be moved by hand. Vias and small chips
 * are scattered at random but kept off the reserved areas. Fixed seeds make the layout repeatable.
 */
#include "modulephotopainter.h"

#include "chippainter.h"
#include "connectorpainter.h"
#include "passivepainter.h"
#include "pcbsurfacepainter.h"
#include "silkscreenpainter.h"

#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>

namespace {

// Separate seeds give the board surface and the small chips independent random streams, so extra
// draws in one do not shift the other.
constexpr quint32 surfaceSeed = 0x7e1a4u;
constexpr quint32 passiveSeed = 0x2c0ffu;

// Where the example form's circles lie; the parts fill them.
const QRectF busTop(60, 12, 246, 40);
// Extends busTop downwards in its outline and its reserved area as well as in the socket itself,
// so all three change together.
constexpr qreal busWallDepth = 18;
const QRectF inputHeader(352, 70, 26, 130);
constexpr int irqJumperCount = 4;
constexpr qreal irqLeft = 98;
constexpr qreal irqPitch = 15;
const QRectF irqRow(irqLeft, 198, irqPitch * irqJumperCount, 36);
const QRectF rangeJumper(250, 190, 18, 50);

// Everything else.
const QRectF converter(150, 92, 74, 40);
const QList<QRectF> amplifiers{{112, 150, 26, 18}, {160, 150, 26, 18}, {208, 150, 26, 18}};
const QRectF reference(262, 104, 22, 14);
const QRectF busBuffer(80, 96, 48, 20);
const QRectF decoder(300, 150, 30, 16);
const QRectF crystal(272, 138, 12, 30);
const QList<QPointF> mountingHoles{{20, 20}, {380, 20}, {20, 280}, {380, 280}};
const QRectF boardName(200, 252, 150, 34);

struct Electrolytic {
    QPointF centre;
    qreal radius;
    QColor sleeve;
};
const QList<Electrolytic> electrolytics{{{60, 248}, 16, QColor(24, 40, 92)}, {{320, 212}, 12, QColor(30, 30, 34)}};

QRectF around(const QRectF &rect, qreal margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

// Centres an 11 wide body in its 15 wide slot, leaving 2 on either side. Index 2 starts at 98 + 30
// + 2 = 130 and is centred at 135.5, the same centre as the number printed above it.
QRectF irqJumper(int index)
{
    return QRectF(irqLeft + irqPitch * index + 2, irqRow.top(), irqPitch - 4, irqRow.height());
}

} // namespace

QImage ModulePhotoPainter::render() const
{
    // The pixels start uninitialised; solderMask() fills every one before anything is painted over
    // them.
    QImage photo(photoSize, QImage::Format_RGB32);
    PcbSurfacePainter surface(photo, surfaceSeed);
    surface.solderMask();
    {
        // The painter lives in its own block so that it has finished with the image before
        // photographicFinish() rewrites the scan lines directly.
        QPainter painter(&photo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        surface.copperPours(painter, {{100, 80, 200, 100}, {30, 190, 60, 80}});
        surface.traceBundles(painter, 30);
        // Traces may run under anything painted later, but vias are kept out of the occupied
        // areas. The calls on surface share one random stream, so reordering those that draw from
        // it changes the layout.
        surface.scatteredVias(painter, 90, occupiedAreas());
        for (const QPointF &hole : mountingHoles)
            surface.mountingHole(painter, hole);
        paintSilkscreen(painter);
        paintParts(painter);
        paintConnectors(painter);
        paintJumpers(painter);
    }
    surface.photographicFinish();
    return photo;
}

// Areas closed to scattered vias and small chips: the parts widened by a margin, plus room for
// some of the printing beside them.
QList<QRectF> ModulePhotoPainter::occupiedAreas()
{
    // The jumper areas grow further to take in their labels. The range jumper's area reaches left
    // to 250 - 4 - 40 = 206, which covers the range labels starting at 208, and the IRQ area
    // reaches up to 180, above the line numbers at 186.
    QList<QRectF> areas{around(busTop.adjusted(0, 0, 0, busWallDepth), 4), around(inputHeader, 4),
                        around(irqRow, 6).adjusted(0, -12, 0, 0), around(rangeJumper, 4).adjusted(-40, -12, 0, 0),
                        around(converter, 6), around(reference, 4), around(busBuffer, 5), around(decoder, 4),
                        around(crystal, 3), around(boardName, 2)};
    for (const QRectF &chip : amplifiers)
        areas.append(around(chip, 5));
    // A square around the round can, 3 beyond its radius: radius 16 gives a side of 38, which also
    // clears the silkscreen circle drawn 2 outside the can.
    for (const Electrolytic &cap : electrolytics)
        areas.append(QRectF(cap.centre.x() - cap.radius - 3, cap.centre.y() - cap.radius - 3,
                            cap.radius * 2 + 6, cap.radius * 2 + 6));
    // Half the side is 15, one more than the plated ring radius of 14 in
    // PcbSurfacePainter::mountingHole().
    for (const QPointF &hole : mountingHoles)
        areas.append(QRectF(hole.x() - 15, hole.y() - 15, 30, 30));
    return areas;
}

// Runs before the parts are painted, so bodies cover whatever printing lies beneath them.
void ModulePhotoPainter::paintSilkscreen(QPainter &painter) const
{
    const SilkscreenPainter silk(painter);
    silk.outline(around(busTop.adjusted(0, 0, 0, busWallDepth), 2));
    silk.outline(around(inputHeader, 2), false);
    silk.outline(around(rangeJumper, 2));
    silk.outline(around(converter, 6));
    silk.outline(QRectF(irqRow.left(), irqRow.top() - 1, irqRow.width(), irqRow.height() + 2), false);
    for (const Electrolytic &cap : electrolytics)
        silk.circle(cap.centre, cap.radius + 2);
    silk.label(QRectF(62, 70, 30, 10), QStringLiteral("J1"), 8, Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.label(QRectF(326, 70, 22, 10), QStringLiteral("P1"), 8, Qt::AlignRight | Qt::AlignVCenter, true);
    silk.label(QRectF(326, 82, 22, 8), QStringLiteral("1"), 7, Qt::AlignRight | Qt::AlignVCenter);
    silk.label(QRectF(326, 186, 22, 10), QStringLiteral("AGND"), 6, Qt::AlignRight | Qt::AlignVCenter);
    silk.label(QRectF(150, 134, 40, 10), QStringLiteral("U1"), 8, Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.label(QRectF(irqRow.left(), 240, irqRow.width(), 10), QStringLiteral("IRQ JP2"), 8, Qt::AlignCenter, true);
    // Needs one entry per IRQ jumper, because the loop indexes it up to irqJumperCount.
    const QStringList lines{QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("7")};
    for (int i = 0; i < irqJumperCount; ++i)
        silk.label(QRectF(irqLeft + irqPitch * i, 186, irqPitch, 10), lines.at(i), 8, Qt::AlignCenter, true);
    silk.label(QRectF(244, 178, 30, 10), QStringLiteral("JP1"), 8, Qt::AlignCenter, true);
    // The three label centres, 198, 215 and 232, line up with the middles of the jumper's thirds
    // at about 198.3, 215 and 231.7.
    silk.label(QRectF(208, 193, 38, 10), QStringLiteral("\u00b110V"), 7, Qt::AlignRight | Qt::AlignVCenter);
    silk.label(QRectF(208, 210, 38, 10), QStringLiteral("RNG"), 7, Qt::AlignRight | Qt::AlignVCenter);
    silk.label(QRectF(208, 227, 38, 10), QStringLiteral("\u00b15V"), 7, Qt::AlignRight | Qt::AlignVCenter);
    // The name lines stay inside boardName, which occupiedAreas() reserves: the large one spans
    // 263 to 285 and the rectangle ends at 286.
    silk.label(QRectF(boardName.left(), boardName.top(), boardName.width(), 12), QStringLiteral("BRAVIK"), 10,
               Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.label(QRectF(boardName.left(), boardName.top() + 11, boardName.width(), 22), QStringLiteral("VELTA-4"), 20,
               Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.label(QRectF(boardName.right() - 44, boardName.top(), 44, 12), QStringLiteral("REV A"), 8,
               Qt::AlignRight | Qt::AlignVCenter);
}

// The converter with its amplifiers, reference and clock, and small parts
// around them.
void ModulePhotoPainter::paintParts(QPainter &painter) const
{
    ChipPainter chips(painter);
    chips.smallOutline(converter, 14, {QStringLiteral("BRAVIK"), QStringLiteral("BV1674"), QStringLiteral("2307")});
    for (const QRectF &chip : amplifiers)
        chips.smallOutline(chip, 4, {QStringLiteral("OP4")});
    chips.smallOutline(reference, 3, {});
    chips.smallOutline(busBuffer, 10, {QStringLiteral("LV245A")});
    chips.smallOutline(decoder, 8, {});
    chips.crystalCan(crystal, QStringLiteral("8.00"));
    const PassivePainter passives(painter);
    for (const Electrolytic &cap : electrolytics)
        passives.electrolytic(cap.centre, cap.radius, cap.sleeve);
    const QList<QRectF> blocked = occupiedAreas();
    // Seeded afresh on each call, so repeated renders place the chips identically.
    QRandomGenerator random(passiveSeed);
    const QRectF board(6, 6, photoSize.width() - 12, photoSize.height() - 12);
    // The attempt limit ends the loop even when free space runs out, in which case fewer than 90
    // chips are placed.
    for (int placed = 0, attempts = 0; placed < 90 && attempts < 3000; ++attempts) {
        // Two draws in three aim near the converter: its union with the last amplifier, (150, 92,
        // 84, 76), grows by 24 to (126, 68, 132, 124). The others use the whole board grown by 24,
        // so some centres fall outside and are rejected below.
        const QRectF near = around(random.bounded(3) ? converter.united(amplifiers.last()) : board, 24);
        const QPointF centre(near.left() + random.generateDouble() * near.width(),
                             near.top() + random.generateDouble() * near.height());
        // A 10 by 10 square leaves room around the 5 by 2.6 chip whichever way it is turned.
        const QRectF footprint(centre.x() - 5, centre.y() - 5, 10, 10);
        if (!board.contains(footprint)
            || std::any_of(blocked.cbegin(), blocked.cend(), [&](const QRectF &r) { return r.intersects(footprint); }))
            continue;
        // Orientation and kind are drawn just for accepted spots, so changing an occupied area can
        // alter the chips that follow.
        passives.smdChip(centre, QSizeF(5, 2.6), random.bounded(2) ? Qt::Horizontal : Qt::Vertical,
                         random.bounded(2) ? PassivePainter::ChipKind::Capacitor : PassivePainter::ChipKind::Resistor);
        ++placed;
    }
}

void ModulePhotoPainter::paintConnectors(QPainter &painter) const
{
    const ConnectorPainter connectors(painter);
    connectors.stackThroughSocket(busTop, 32, 2, busWallDepth, Qt::BottomEdge);
    connectors.boxHeader(inputHeader, 2, 10, Qt::LeftEdge);
}

// The factory settings: IRQ 5 and the ±10 V range (pins 1 and 2).
void ModulePhotoPainter::paintJumpers(QPainter &painter) const
{
    const ConnectorPainter connectors(painter);
    const QColor cap(30, 30, 34);
    for (int i = 0; i < irqJumperCount; ++i) {
        const QRectF body = irqJumper(i);
        connectors.pinHeader(body, 1, 2);
        // Index 2 is the jumper labelled 5. The cap is painted after its pins and therefore covers
        // them.
        if (i == 2)
            connectors.jumperCap(body.adjusted(-0.5, 1, 0.5, -1), cap);
    }
    connectors.pinHeader(rangeJumper, 1, 3);
    const qreal pinPitch = rangeJumper.height() / 3;
    // The pitch is 50 / 3, about 16.7, so the cap runs from 191 to about 223.3. That covers the
    // middles of the first two thirds and leaves the third pin bare.
    connectors.jumperCap(QRectF(rangeJumper.left() - 1, rangeJumper.top() + 1, rangeJumper.width() + 2, pinPitch * 2 - 1),
                         cap);
}
