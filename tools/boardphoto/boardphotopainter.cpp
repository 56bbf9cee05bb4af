/*
 * Paints the board from back to front onto one image: the bare surface first, then the printing,
 * the small passives, the chips and the connectors, and a finishing pass over the whole. The
 * rectangles below are shared by the code that draws a part, the code that outlines it and
 * occupiedAreas(), so these follow when a part is moved. Coordinates are photo pixels whatever the
 * scale, and fixed seeds make the random details come out alike in each render.
 */
#include "boardphotopainter.h"

#include "chippainter.h"
#include "connectorpainter.h"
#include "passivepainter.h"
#include "pcbsurfacepainter.h"
#include "silkscreenpainter.h"

#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>

namespace {

constexpr quint32 surfaceSeed = 0x4b39a7u;
constexpr quint32 passiveSeed = 0x51d3c2u;
constexpr quint32 stickerSeed = 0x0921u;

// Places the settings program highlights; parts must fill them.
const QRectF busConnectorArea(78, 10, 423, 77);
const QRectF ideHeaderArea(570, 15, 24, 226);
const QRectF resetPowerArea(566, 262, 32, 55);
const QRectF flatCableArea(564, 320, 36, 135);
const QRectF pciBusArea(118, 391, 332, 78);
const QRectF voltageJumperArea(506, 416, 30, 54);
const QRectF serialJumperArea(189, 482, 150, 43);
const QRectF com2Area(448, 474, 72, 39);
const QRectF powerConnectorArea(555, 495, 45, 120);

// Bodies of the highlighted parts.
const QRectF j1Top(80, 13, 246, 46);
const QRectF j2Top(345, 13, 154, 46);
// Depth of the visible wall below the J1 and J2 tops. The tops end at y 13 + 46 = 59 and the walls
// at 83, which must stay inside busConnectorArea, ending at 87.
constexpr qreal busWallDepth = 24;
const QRectF pciTop(120, 405, 328, 62);
// This wall lies above pciTop, not below it: it starts at y 405 - 12 = 393, just inside
// pciBusArea, which starts at 391.
constexpr qreal pciWallDepth = 12;
const QRectF ideHeader(571, 16, 23, 224);
const QRectF resetHeader(570, 266, 26, 17);
const QRectF powerSwitchHeader(570, 296, 26, 17);
const QRectF flatCable(566, 322, 32, 131);
const QRectF voltageJumper(512, 418, 18, 50);
const QRectF com2Header(450, 476, 68, 35);
const QRectF powerConnector(558, 498, 40, 114);
// Count times pitch must equal the width of serialJumperArea: 12 * 12.5 = 150. The captions and
// the factory caps also rely on positions in this row.
constexpr int serialJumperCount = 12;
constexpr qreal serialJumperPitch = 12.5;
constexpr qreal serialJumperTop = 486;
constexpr qreal serialJumperHeight = 38;

// Everything else.
const QRectF cpuHeatsink(205, 120, 160, 160);
const QRectF southBridge(392, 110, 84, 84);
const QRectF superIo(402, 232, 62, 62);
// paintSmdPassives() picks entries 0, 1 and 3 by index, so the list needs at least four entries
// and their order matters.
const QList<QRectF> memoryChips{{38, 108, 28, 70}, {96, 108, 28, 70}, {38, 198, 28, 70}, {96, 198, 28, 70}};
const QRectF clockChip(150, 140, 16, 34);
const QRectF biosFlash(70, 300, 30, 22);
const QRectF busBuffer(228, 312, 58, 22);
const QRectF lpcBridge(132, 332, 44, 18);
const QList<QRectF> ideBuffers{{492, 105, 18, 52}, {522, 105, 18, 52}, {522, 175, 18, 52}};
const QList<QRectF> serialDrivers{{360, 542, 50, 22}, {360, 578, 50, 22}};
const QRectF eeprom(430, 545, 22, 16);
const QRectF mainCrystal(372, 312, 14, 40);
const QRectF rtcCrystal(196, 548, 18, 7);
const QRectF inductor(495, 250, 36, 36);
const QRectF regulator(496, 300, 34, 40);
const QPointF batteryCentre(150, 585);
constexpr qreal batteryRadius = 34;
const QList<QPointF> mountingHoles{{30, 30}, {537, 32}, {30, 630}, {530, 632}};
const QRectF boardName(214, 546, 136, 40);
const QRectF serialSticker(222, 598, 112, 30);

struct Electrolytic {
    QPointF centre;
    qreal radius;
    QColor sleeve;
};
const QList<Electrolytic> electrolytics{{{470, 590}, 20, QColor(30, 30, 34)},
                                        {{60, 440}, 18, QColor(24, 40, 92)},
                                        {{60, 500}, 18, QColor(24, 40, 92)},
                                        {{430, 625}, 15, QColor(30, 30, 34)},
                                        {{188, 300}, 13, QColor(30, 30, 34)}};
// The longer side decides the direction a body is drawn in: 16 x 9 is horizontal, 9 x 16 vertical.
// A square one would count as vertical.
const QList<QRectF> tantalums{{500, 350, 16, 9}, {500, 366, 16, 9}, {20, 345, 9, 16}, {176, 190, 16, 9}};

// The margin is added on each side, so a margin of 4 makes the rectangle 8 wider and 8 higher.
QRectF around(const QRectF &rect, qreal margin)
{
    return rect.adjusted(-margin, -margin, margin, margin);
}

// Body of one header in the serial jumper row, for an index from 0 to serialJumperCount - 1. It
// leaves one pixel free at both ends of its pitch: index 0 spans x 190 to 200.5 and index 1 spans
// 202.5 to 213, so neighbours stand two pixels apart.
QRectF serialJumper(int index)
{
    return QRectF(serialJumperArea.left() + serialJumperPitch * index + 1, serialJumperTop,
                  serialJumperPitch - 2, serialJumperHeight);
}

// Only for J1 and J2, whose wall is seen below the top. The wall of pciTop is on the other side
// and is added where it is outlined.
QRectF withBusWall(const QRectF &top)
{
    return top.adjusted(0, 0, 0, busWallDepth);
}

} // namespace

QImage BoardPhotoPainter::render() const
{
    QImage photo(photoSize * scale, QImage::Format_RGB32);
    // With the ratio set before a painter is opened, drawing code keeps using 600 x 660
    // coordinates. At scale 2 the image has 1200 x 1320 pixels, and a line one unit wide covers
    // two of them.
    photo.setDevicePixelRatio(scale);
    PcbSurfacePainter surface(photo, surfaceSeed);
    surface.solderMask();
    {
        // The painter lives only in this block, so it has let go of the image before
        // photographicFinish() runs and before the ratio is changed.
        QPainter painter(&photo);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        surface.copperPours(painter, {{140, 100, 250, 200}, {20, 380, 90, 160}, {470, 240, 80, 150}});
        surface.traceBundles(painter, 70);
        surface.scatteredVias(painter, 220, occupiedAreas());
        for (const QPointF &hole : mountingHoles)
            surface.mountingHole(painter, hole);
        // The printing goes on before any part, so a part that overlaps an outline or a legend
        // covers it, as on a real board.
        paintSilkscreen(painter);
        paintSmdPassives(painter);
        paintProcessorArea(painter);
        paintLogicChips(painter);
        paintPowerParts(painter);
        paintBusConnectors(painter);
        paintEdgeConnectors(painter);
        paintJumperBlocks(painter);
    }
    surface.photographicFinish();
    // The caller gets a plain image whose size in pixels is also its logical size. With the ratio
    // left at the scale, Qt would show the enlarged photograph at 600 x 660 again.
    photo.setDevicePixelRatio(1);
    return photo;
}

// Rectangles that the randomly spread details have to respect: the highlighted areas, the other
// parts with a margin, and strips for printed legends. A new part or legend must be entered here
// too, or the random chips may land on it.
QList<QRectF> BoardPhotoPainter::occupiedAreas()
{
    // Margins leave room for what surrounds a body: superIo gets 8, which takes in its leads of
    // about 4.3 and its outline. The plain rectangles at the end mostly cover printing; the one at
    // 448, 512 of 72 x 14 holds the COM2 label at 448, 513 of 72 x 11.
    QList<QRectF> areas{busConnectorArea, ideHeaderArea, resetPowerArea, flatCableArea, pciBusArea,
                        voltageJumperArea, serialJumperArea, com2Area, powerConnectorArea,
                        around(cpuHeatsink, 4), around(southBridge, 3), around(superIo, 8),
                        around(clockChip, 4), around(biosFlash, 5), around(busBuffer, 5),
                        around(lpcBridge, 5), around(eeprom, 5), around(mainCrystal, 3),
                        around(rtcCrystal, 3), around(inductor, 3), around(regulator, 3),
                        around(boardName, 2), around(serialSticker, 3),
                        QRectF(batteryCentre.x() - batteryRadius - 6, batteryCentre.y() - batteryRadius - 8,
                               batteryRadius * 2 + 12, batteryRadius * 2 + 14),
                        QRectF(78, 84, 290, 14), QRectF(540, 260, 26, 58), QRectF(470, 406, 38, 64),
                        QRectF(524, 496, 32, 120), QRectF(420, 474, 28, 18), QRectF(160, 470, 180, 14),
                        QRectF(448, 512, 72, 14), QRectF(542, 318, 22, 14)};
    // Six pixels clear the leads as well as the outline: a memory chip 28 wide has leads of 28 *
    // 0.16 = 4.48 on both long sides.
    for (const QList<QRectF> *group : {&memoryChips, &ideBuffers, &serialDrivers, &tantalums})
        for (const QRectF &chip : *group)
            areas.append(around(chip, 6));
    // One pixel more than the printed circle, whose radius is the capacitor's plus 2. A radius of
    // 20 gives a square of 46.
    for (const Electrolytic &cap : electrolytics)
        areas.append(QRectF(cap.centre.x() - cap.radius - 3, cap.centre.y() - cap.radius - 3,
                            cap.radius * 2 + 6, cap.radius * 2 + 6));
    for (const QPointF &hole : mountingHoles)
        areas.append(QRectF(hole.x() - 17, hole.y() - 17, 34, 34));
    return areas;
}

void BoardPhotoPainter::paintSilkscreen(QPainter &painter) const
{
    paintSilkscreenOutlines(painter);
    paintSilkscreenLegends(painter);
    paintJumperCaptions(painter);
    paintBoardName(painter);
}

void BoardPhotoPainter::paintSilkscreenOutlines(QPainter &painter) const
{
    const SilkscreenPainter silk(painter);
    silk.outline(around(withBusWall(j1Top), 2));
    silk.outline(around(withBusWall(j2Top), 2));
    // The wall is above the top here, so the outline grows upwards. It runs from y 405 - 12 - 2 =
    // 391 to 469 and from x 118 to 450, which is exactly pciBusArea.
    silk.outline(around(pciTop.adjusted(0, -pciWallDepth, 0, 0), 2));
    silk.outline(around(ideHeader, 2), false);
    silk.outline(around(com2Header, 2));
    silk.outline(around(voltageJumper, 2));
    silk.outline(around(powerConnector, 2), false);
    silk.outline(around(cpuHeatsink, 4), false);
    silk.outline(around(superIo, 8));
    silk.outline(around(biosFlash, 5));
    silk.outline(around(busBuffer, 5));
    silk.outline(around(regulator, 2), false);
    silk.outline(around(inductor, 2), false);
    // One common frame around all twelve headers, a pixel above and below them and as wide as the
    // whole area.
    silk.outline(QRectF(serialJumperArea.left(), serialJumperTop - 1, serialJumperArea.width(), serialJumperHeight + 2),
                 false);
    for (const QRectF &chip : memoryChips)
        silk.outline(around(chip, 6));
    for (const Electrolytic &cap : electrolytics)
        silk.circle(cap.centre, cap.radius + 2);
    silk.circle(batteryCentre, batteryRadius + 7);
}

// The legend boxes are plain numbers chosen to sit beside their parts. They don't follow when a
// rectangle at the top changes, and most need a matching change by hand.
void BoardPhotoPainter::paintSilkscreenLegends(QPainter &painter) const
{
    const SilkscreenPainter silk(painter);
    silk.label(QRectF(82, 86, 30, 10), QStringLiteral("J1"), 8, Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.label(QRectF(347, 86, 30, 10), QStringLiteral("J2"), 8, Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.label(QRectF(95, 424, 22, 12), QStringLiteral("J7"), 8, Qt::AlignCenter, true);
    silk.label(QRectF(548, 18, 20, 10), QStringLiteral("P3"), 8, Qt::AlignRight | Qt::AlignVCenter, true);
    silk.label(QRectF(548, 30, 20, 8), QStringLiteral("1"), 7, Qt::AlignRight | Qt::AlignVCenter);
    silk.label(QRectF(540, 268, 26, 12), QStringLiteral("RST"), 8, Qt::AlignRight | Qt::AlignVCenter, true);
    silk.label(QRectF(540, 298, 26, 12), QStringLiteral("PWR"), 8, Qt::AlignRight | Qt::AlignVCenter, true);
    silk.label(QRectF(542, 320, 22, 12), QStringLiteral("J9"), 8, Qt::AlignRight | Qt::AlignVCenter, true);
    silk.label(QRectF(506, 404, 30, 11), QStringLiteral("JP5"), 8, Qt::AlignCenter, true);
    // These three labels stand beside the thirds of voltageJumper, which are 50 / 3 or about 16.7
    // high. Their tops therefore step by 17 and then 16.
    silk.label(QRectF(468, 421, 41, 11), QStringLiteral("3.3V"), 7, Qt::AlignRight | Qt::AlignVCenter);
    silk.label(QRectF(468, 438, 41, 11), QStringLiteral("VI/O"), 7, Qt::AlignRight | Qt::AlignVCenter);
    silk.label(QRectF(468, 454, 41, 11), QStringLiteral("5V"), 7, Qt::AlignRight | Qt::AlignVCenter);
    silk.label(QRectF(422, 476, 24, 12), QStringLiteral("P2"), 8, Qt::AlignRight | Qt::AlignVCenter, true);
    silk.label(QRectF(448, 513, 72, 11), QStringLiteral("COM2"), 8, Qt::AlignCenter, true);
    silk.label(QRectF(160, 498, 27, 12), QStringLiteral("JP2"), 8, Qt::AlignRight | Qt::AlignVCenter, true);
    silk.label(QRectF(526, 498, 28, 10), QStringLiteral("J8"), 8, Qt::AlignRight | Qt::AlignVCenter, true);
    const QStringList rails{QStringLiteral("+5V"), QStringLiteral("GND"), QStringLiteral("GND"), QStringLiteral("+12V")};
    // 28.5 is a quarter of the height of powerConnector, 114 / 4, so each quarter gets one label.
    // The tops come out at 513, 541.5, 570 and 598.5.
    for (int i = 0; i < rails.size(); ++i)
        silk.label(QRectF(524, 505 + 28.5 * i + 8, 30, 9), rails.at(i), 7, Qt::AlignRight | Qt::AlignVCenter);
    silk.label(QRectF(205, 283, 30, 10), QStringLiteral("U1"), 8, Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.label(QRectF(392, 196, 30, 10), QStringLiteral("U2"), 8, Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.label(QRectF(440, 204, 30, 10), QStringLiteral("U9"), 8, Qt::AlignRight | Qt::AlignVCenter, true);
    silk.label(QRectF(32, 284, 30, 10), QStringLiteral("U3"), 8, Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.label(QRectF(102, 330, 30, 10), QStringLiteral("U12"), 8, Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.label(QRectF(361, 356, 30, 10), QStringLiteral("Y1"), 8, Qt::AlignCenter, true);
    silk.label(QRectF(110, 620, 30, 10), QStringLiteral("BT1"), 8, Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.label(QRectF(498, 288, 30, 10), QStringLiteral("L1"), 8, Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.label(QRectF(30, 462, 30, 10), QStringLiteral("C41"), 8, Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.label(QRectF(364, 528, 30, 10), QStringLiteral("U15"), 8, Qt::AlignLeft | Qt::AlignVCenter, true);
}

void BoardPhotoPainter::paintJumperCaptions(QPainter &painter) const
{
    const SilkscreenPainter silk(painter);
    struct Group {
        QString caption;
        int first;
        int count;
    };
    // The groups must follow each other without a gap and add up to serialJumperCount: positions 0
    // to 2, 3 to 4 and 5 to 11, that is 3 + 2 + 7 = 12.
    const QList<Group> groups{{QStringLiteral("232"), 0, 3}, {QStringLiteral("422"), 3, 2}, {QStringLiteral("485"), 5, 7}};
    for (const Group &group : groups) {
        const qreal left = serialJumper(group.first).left();
        const qreal right = serialJumper(group.first + group.count - 1).right();
        // The label box reaches 4 pixels past the bracket on both sides, to give a short group
        // room for its caption. For "422" the bracket runs from 227.5 to 250.5 and the box from
        // 223.5 to 254.5.
        silk.label(QRectF(left - 4, 471, right - left + 8, 10), group.caption, 9, Qt::AlignCenter, true);
        silk.bracket(left, right, 482);
    }
}

void BoardPhotoPainter::paintBoardName(QPainter &painter) const
{
    const SilkscreenPainter silk(painter);
    silk.label(QRectF(boardName.left(), boardName.top(), boardName.width(), 13), QStringLiteral("BRAVIK"), 11,
               Qt::AlignLeft | Qt::AlignVCenter, true);
    silk.label(QRectF(boardName.left(), boardName.top() + 12, boardName.width(), 24), QStringLiteral("KORVA-9"), 22,
               Qt::AlignLeft | Qt::AlignVCenter, true);
    // Shares the top row with the first label: that one is aligned left, this one right within the
    // last 48 of the 136 pixels.
    silk.label(QRectF(boardName.right() - 48, boardName.top(), 48, 13), QStringLiteral("REV 1.2"), 8,
               Qt::AlignRight | Qt::AlignVCenter);
}

void BoardPhotoPainter::paintSerialSticker(QPainter &painter) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    // The shadow goes first and is shifted by 1 and 1.5, so just a thin rim of it shows to the
    // right and below the sticker.
    painter.drawRect(serialSticker.translated(1, 1.5));
    painter.setBrush(QColor(244, 243, 236));
    painter.drawRect(serialSticker);
    QRandomGenerator bars(stickerSeed);
    qreal x = serialSticker.left() + 6;
    painter.setBrush(QColor(20, 20, 22));
    // Bars and gaps are each 0.8, 1.5 or 2.2 wide. A bar starts more than 8 before the right edge
    // and so ends at least 5.8 before it. The bars are decoration from the seed and don't encode
    // the number printed below.
    while (x < serialSticker.right() - 8) {
        const qreal width = 0.8 + bars.bounded(3) * 0.7;
        painter.drawRect(QRectF(x, serialSticker.top() + 3, width, 15));
        x += width + 0.8 + bars.bounded(3) * 0.7;
    }
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(8);
    painter.setFont(font);
    painter.setPen(QColor(30, 30, 32));
    // The bars take the upper 3 + 15 = 18 pixels of the sticker, so the text is centred in the
    // strip below them.
    painter.drawText(serialSticker.adjusted(0, 18, 0, -1), Qt::AlignCenter, QStringLiteral("S/N K9-0921-00417"));
}

// Decoupling capacitors and pull-ups crowd around the chips; a few more are
// spread over the rest of the board.
void BoardPhotoPainter::paintSmdPassives(QPainter &painter) const
{
    const PassivePainter passives(painter);
    const QList<QRectF> blocked = occupiedAreas();
    const QList<QRectF> clusters{cpuHeatsink, southBridge, superIo, memoryChips.at(0), memoryChips.at(1),
                                 memoryChips.at(3), ideBuffers.at(0), busBuffer, serialDrivers.at(0),
                                 regulator, biosFlash, QRectF(60, 360, 60, 20)};
    // All numbers for a candidate are drawn before it is tested, so a rejected one uses up as many
    // as an accepted one. Blocking another area thus drops some chips without reshuffling the
    // candidates that follow.
    QRandomGenerator random(passiveSeed);
    const QRectF board(6, 6, photoSize.width() - 12, photoSize.height() - 12);
    // Stops at 300 chips or after 6000 tries, whichever comes first, so a crowded board ends with
    // fewer chips and not with an endless loop.
    for (int placed = 0, attempts = 0; placed < 300 && attempts < 6000; ++attempts) {
        QPointF centre;
        // Seven tries in ten aim at a band around a cluster, the others at the whole photo. A
        // chip's own rectangle is part of the band, but it is also blocked, so chips gather around
        // it and not on it.
        if (random.bounded(10) < 7) {
            const QRectF near = around(clusters.at(int(random.bounded(qsizetype(clusters.size())))), 16);
            centre = QPointF(near.left() + random.generateDouble() * near.width(),
                             near.top() + random.generateDouble() * near.height());
        } else {
            centre = QPointF(random.generateDouble() * photoSize.width(), random.generateDouble() * photoSize.height());
        }
        const bool large = random.bounded(4) == 0;
        const QSizeF size = large ? QSizeF(7, 3.6) : QSizeF(5, 2.6);
        const auto orientation = random.bounded(2) ? Qt::Horizontal : Qt::Vertical;
        const auto kind = random.bounded(5) < 3 ? PassivePainter::ChipKind::Capacitor : PassivePainter::ChipKind::Resistor;
        // The footprint is 10 x 10 for either size and direction. The larger chip, 7 x 3.6, fits
        // into it both ways, so the test needs no case for a turned chip.
        const QRectF footprint(centre.x() - 5, centre.y() - 5, 10, 10);
        // The whole footprint has to lie inside the board rectangle, which keeps a chip at least 6
        // pixels from the edge of the photo.
        const bool free = board.contains(footprint)
                          && std::none_of(blocked.cbegin(), blocked.cend(),
                                          [&](const QRectF &r) { return r.intersects(footprint); });
        if (!free)
            continue;
        passives.smdChip(centre, size, orientation, kind);
        ++placed;
    }
    // A regular row below the bus connectors, at fixed places and not tested against the blocked
    // areas. The centres run from x 92 to 92 + 23 * 11.8 = 363.4.
    for (int i = 0; i < 24; ++i)
        passives.smdChip(QPointF(92 + i * 11.8, 103), QSizeF(6, 3.2), Qt::Vertical, PassivePainter::ChipKind::Resistor);
}

void BoardPhotoPainter::paintProcessorArea(QPainter &painter) const
{
    ChipPainter chips(painter);
    chips.ballGridArray(southBridge, {QStringLiteral("BRAVIK"), QStringLiteral("BVK-SB2"), QStringLiteral("2238")});
    for (const QRectF &chip : memoryChips)
        chips.smallOutline(chip, 22, {QStringLiteral("BVD"), QStringLiteral("4G16"), QStringLiteral("AFR")});
    chips.smallOutline(clockChip, 12, {});
    chips.crystalCan(mainCrystal, QStringLiteral("14.31"));
    // Drawn after its neighbours, so where its shadow reaches them it falls on top of them.
    chips.finnedHeatsink(cpuHeatsink, 13);
}

void BoardPhotoPainter::paintLogicChips(QPainter &painter) const
{
    ChipPainter chips(painter);
    chips.quadFlatPack(superIo, 25, {QStringLiteral("BRAVIK"), QStringLiteral("BV83627"), QStringLiteral("2241A")});
    chips.smallOutline(biosFlash, 4, {QStringLiteral("25Q64"), QStringLiteral("BIOS")});
    chips.smallOutline(busBuffer, 10, {QStringLiteral("LV245A")});
    chips.smallOutline(lpcBridge, 8, {QStringLiteral("BV8705")});
    chips.smallOutline(eeprom, 4, {});
    for (const QRectF &chip : ideBuffers)
        chips.smallOutline(chip, 10, {QStringLiteral("16244")});
    for (const QRectF &chip : serialDrivers)
        chips.smallOutline(chip, 8, {QStringLiteral("BV3243"), QStringLiteral("E")});
    chips.crystalCan(rtcCrystal, QString());
    paintSerialSticker(painter);
}

void BoardPhotoPainter::paintPowerParts(QPainter &painter) const
{
    ChipPainter chips(painter);
    chips.powerInductor(inductor, QStringLiteral("4R7"));
    chips.regulatorPackage(regulator);
    const PassivePainter passives(painter);
    for (const QRectF &body : tantalums)
        passives.tantalum(body, body.width() > body.height() ? Qt::Horizontal : Qt::Vertical);
    for (const Electrolytic &cap : electrolytics)
        passives.electrolytic(cap.centre, cap.radius, cap.sleeve);
    passives.coinCell(batteryCentre, batteryRadius);
}

void BoardPhotoPainter::paintBusConnectors(QPainter &painter) const
{
    const ConnectorPainter connectors(painter);
    // The edge names the side on which the wall is seen and must agree with the outlines: below J1
    // and J2 as in withBusWall(), above pciTop as in paintSilkscreenOutlines().
    connectors.stackThroughSocket(j1Top, 32, 2, busWallDepth, Qt::BottomEdge);
    connectors.stackThroughSocket(j2Top, 20, 2, busWallDepth, Qt::BottomEdge);
    connectors.stackThroughSocket(pciTop, 30, 4, pciWallDepth, Qt::TopEdge);
}

void BoardPhotoPainter::paintEdgeConnectors(QPainter &painter) const
{
    const ConnectorPainter connectors(painter);
    connectors.boxHeader(ideHeader, 2, 22, Qt::RightEdge);
    connectors.pinHeader(resetHeader, 2, 1);
    connectors.pinHeader(powerSwitchHeader, 2, 1);
    connectors.flatCableConnector(flatCable, 26);
    // The 4 goes with the four rail labels that paintSilkscreenLegends() prints beside this
    // connector.
    connectors.powerHeader(powerConnector, 4);
}

void BoardPhotoPainter::paintJumperBlocks(QPainter &painter) const
{
    const ConnectorPainter connectors(painter);
    const bool factoryCaps = caps == Caps::Factory;
    connectors.pinHeader(voltageJumper, 1, 3);
    const qreal pinPitch = voltageJumper.height() / 3;
    // The cap covers the lower two of the three pins, beside the VI/O and 5V labels. It starts at
    // y 418 + 16.67 + 1 = 435.67 and ends at 468, the lower end of the header.
    if (factoryCaps)
        connectors.jumperCap(QRectF(voltageJumper.left() - 1, voltageJumper.top() + pinPitch + 1,
                                    voltageJumper.width() + 2, pinPitch * 2 - 1),
                             QColor(30, 30, 34));
    connectors.boxHeader(com2Header, 5, 2, Qt::BottomEdge);
    for (int i = 0; i < serialJumperCount; ++i) {
        const QRectF body = serialJumper(i);
        connectors.pinHeader(body, 1, 2);
        // The first three positions are the "232" group of paintJumperCaptions(), so the factory
        // setting is RS-232. Each cap is half a pixel wider than its header on both sides, which
        // still leaves one pixel between neighbouring caps.
        if (factoryCaps && i < 3)
            connectors.jumperCap(body.adjusted(-0.5, 1, 0.5, -1), QColor(30, 30, 34));
    }
}
