/*
 * Draws connectors from above as layers of gradients and thin lines on one shared QPainter. A part
 * starts with its shadow, continues with its plastic body, and ends with the pins, holes or
 * windows that sit on top, so the order of calls decides what stays visible. Light comes from the
 * top left: raised shapes run from light to dark along that diagonal, and recesses run the other
 * way. The helpers leave their own pen and brush behind on the painter, so code that follows them
 * sets what it needs.
 */
#include "connectorpainter.h"

#include "shade.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {
const QColor blackPlastic(30, 30, 33);
// Shared by boxHeaderFloor and keyNotch, so that the notch looks like a continuation of the floor
// through the wall.
const QColor boxHeaderFloorColor(48, 48, 52);
const QColor ffcHousing(224, 214, 188);
const QColor ffcLatch(112, 78, 44);
const QColor nylonWhite(236, 233, 222);
} // namespace

// The shadow caster gets the same painter, so shadows and parts land on one surface in call order.
ConnectorPainter::ConnectorPainter(QPainter &painter)
    : m_painter(painter)
    , m_shadow(painter)
{
}

// Splits the area into equal cells and returns their centres row by row, left to right. An area 40
// wide and 20 high with 4 columns and 2 rows gives cells of 10 by 10, so the first centre lies 5
// in and 5 down, and the last 35 in and 15 down. A count of zero yields an empty list, because the
// loops never run.
QList<QPointF> ConnectorPainter::pinGrid(const QRectF &area, int columns, int rows)
{
    QList<QPointF> centres;
    const qreal dx = area.width() / columns;
    const qreal dy = area.height() / rows;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            centres.append(QPointF(area.left() + dx * (c + 0.5), area.top() + dy * (r + 0.5)));
    return centres;
}

void ConnectorPainter::plasticBlock(const QRectF &rect, const QColor &base, qreal cornerRadius) const
{
    // The positive offset sits at the top left and the negative one at the bottom right, which
    // makes the block look raised.
    QLinearGradient fill(rect.topLeft(), rect.bottomRight());
    fill.setColorAt(0.0, Shade::offset(base, 14));
    fill.setColorAt(0.5, base);
    fill.setColorAt(1.0, Shade::offset(base, -12));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(fill);
    m_painter.drawRoundedRect(rect, cornerRadius, cornerRadius);

    // A pen one unit wide straddles its line, so the half-unit inset keeps the strokes inside the
    // rectangle.
    const QRectF edge = rect.adjusted(0.5, 0.5, -0.5, -0.5);
    m_painter.setPen(QPen(Shade::offset(base, 45, 150), 1.0));
    m_painter.drawLine(edge.topLeft(), edge.topRight());
    m_painter.drawLine(edge.topLeft(), edge.bottomLeft());
    // The shaded edges are drawn after the lit ones and therefore win at the two corners where
    // both meet.
    m_painter.setPen(QPen(Shade::offset(base, -40, 160), 1.0));
    m_painter.drawLine(edge.bottomLeft(), edge.bottomRight());
    m_painter.drawLine(edge.topRight(), edge.bottomRight());
}

// Builds the pin from four layers: shadow, sloped sides, flat tip and glint. The size is the side
// of the outer square, and the shadow reaches beyond it.
void ConnectorPainter::goldPinTip(const QPointF &centre, qreal size) const
{
    const QRectF outer(centre.x() - size / 2, centre.y() - size / 2, size, size);
    m_painter.setPen(Qt::NoPen);
    // For a pin of size 10 the shadow moves 4.5 right and 6 down, so it shows past the right and
    // bottom sides once the body covers the rest.
    m_painter.setBrush(QColor(0, 0, 0, 90));
    m_painter.drawRect(outer.translated(size * 0.45, size * 0.6));

    QLinearGradient body(outer.topLeft(), outer.bottomRight());
    body.setColorAt(0.0, QColor(248, 220, 130));
    body.setColorAt(0.55, QColor(196, 152, 58));
    body.setColorAt(1.0, QColor(112, 78, 24));
    m_painter.setBrush(body);
    m_painter.drawRect(outer);

    const qreal inner = size * 0.5;
    const QRectF tip(centre.x() - inner / 2, centre.y() - inner / 2, inner, inner);
    QLinearGradient tipFill(tip.topLeft(), tip.bottomRight());
    tipFill.setColorAt(0.0, QColor(255, 244, 190));
    tipFill.setColorAt(1.0, QColor(214, 170, 72));
    m_painter.setBrush(tipFill);
    m_painter.drawRect(tip);

    // The glint is centred 30 percent in from the top left. Its last stop is fully transparent and
    // extends past the radius, so filling the whole outer square leaves no visible border.
    QRadialGradient glint(outer.topLeft() + QPointF(size * 0.3, size * 0.3), size * 0.35);
    glint.setColorAt(0.0, QColor(255, 255, 240, 200));
    glint.setColorAt(1.0, QColor(255, 255, 240, 0));
    m_painter.setBrush(glint);
    m_painter.drawRect(outer);
}

void ConnectorPainter::socketHole(const QPointF &centre, qreal size) const
{
    // The funnel walls are dark at the top left and light at the bottom right, the reverse of
    // plasticBlock, which makes the square read as sunken.
    const QRectF funnel(centre.x() - size / 2, centre.y() - size / 2, size, size);
    QLinearGradient walls(funnel.topLeft(), funnel.bottomRight());
    walls.setColorAt(0.0, QColor(4, 4, 5));
    walls.setColorAt(0.6, QColor(40, 40, 43));
    walls.setColorAt(1.0, QColor(96, 96, 100));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(walls);
    m_painter.drawRect(funnel);

    const qreal inner = size * 0.56;
    const QRectF hole(centre.x() - inner / 2, centre.y() - inner / 2, inner, inner);
    m_painter.setBrush(QColor(3, 3, 3));
    m_painter.drawRect(hole);
    // The spring contacts catch the light on the far side of the hole.
    QLinearGradient contact(hole.bottomLeft(), hole.topLeft());
    // The gradient spans the full hole but fills just its lower 45 percent. The strip therefore
    // fades from opaque at the bottom to about 55 percent opacity at its upper end, and does not
    // vanish completely.
    contact.setColorAt(0.0, QColor(236, 196, 96));
    contact.setColorAt(1.0, QColor(120, 86, 26, 0));
    m_painter.setBrush(contact);
    m_painter.drawRect(QRectF(hole.left(), hole.bottom() - inner * 0.45, inner, inner * 0.45));
}

// Both counts must be at least one, since the pitch divides by them. The grooves go on before the
// pins so that the tips stay on top.
void ConnectorPainter::pinHeader(const QRectF &body, int columns, int rows) const
{
    m_shadow.cast(body, 6);
    plasticBlock(body, blackPlastic);
    headerGrooves(body, columns, rows);
    // The tighter of the two spacings sets the pin size, so tips keep clear of their neighbours in
    // both directions. A body of 200 by 40 with 10 columns and 2 rows has a pitch of 20 and tips
    // of 8.4.
    const qreal pitch = qMin(body.width() / columns, body.height() / rows);
    for (const QPointF &centre : pinGrid(body, columns, rows))
        goldPinTip(centre, pitch * 0.42);
}

void ConnectorPainter::headerGrooves(const QRectF &body, int columns, int rows) const
{
    m_painter.setPen(QPen(QColor(8, 8, 9, 200), 1.0));
    // Grooves cross the longer run of pins. A grid with equal counts is treated as horizontal and
    // gets upright grooves.
    const bool vertical = rows > columns;
    const int cells = vertical ? rows : columns;
    // Starting at 1 and stopping before the count leaves the outer edges alone: 10 cells get 9
    // grooves.
    for (int i = 1; i < cells; ++i) {
        if (vertical) {
            const qreal y = body.top() + body.height() * i / cells;
            m_painter.drawLine(QPointF(body.left() + 1, y), QPointF(body.right() - 1, y));
        } else {
            const qreal x = body.left() + body.width() * i / cells;
            m_painter.drawLine(QPointF(x, body.top() + 1), QPointF(x, body.bottom() - 1));
        }
    }
}

// The pins are laid out on the floor inside the walls, not on the whole body, so thicker walls
// also bring the pins closer together.
void ConnectorPainter::boxHeader(const QRectF &body, int columns, int rows, Qt::Edge keyEdge) const
{
    m_shadow.cast(body, 9);
    plasticBlock(body, blackPlastic, 1.5);
    // Taking the shorter side gives the four walls one thickness. A body of 100 by 50 gets walls
    // of 8 and a floor of 84 by 34.
    const qreal wall = qMin(body.width(), body.height()) * 0.16;
    const QRectF floor = body.adjusted(wall, wall, -wall, -wall);
    boxHeaderFloor(floor);
    // The notch must follow plasticBlock, because it is painted over the wall.
    keyNotch(body, floor, keyEdge);
    const qreal pitch = qMin(floor.width() / columns, floor.height() / rows);
    for (const QPointF &centre : pinGrid(floor, columns, rows))
        goldPinTip(centre, pitch * 0.4);
}

void ConnectorPainter::boxHeaderFloor(const QRectF &floor) const
{
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(boxHeaderFloorColor);
    m_painter.drawRect(floor);
    // The walls on the lit side shade the floor next to them.
    QLinearGradient fromTop(floor.topLeft(), floor.topLeft() + QPointF(0, qMin(6.0, floor.height() / 3)));
    // The shadow band is 6 units deep, or a third of the floor when that is less, so a floor 12
    // high gets a band of 4. Past the band the gradient stays transparent, which is why the whole
    // floor can be filled.
    fromTop.setColorAt(0.0, QColor(0, 0, 0, 150));
    fromTop.setColorAt(1.0, QColor(0, 0, 0, 0));
    m_painter.setBrush(fromTop);
    m_painter.drawRect(floor);
    QLinearGradient fromLeft(floor.topLeft(), floor.topLeft() + QPointF(qMin(6.0, floor.width() / 3), 0));
    fromLeft.setColorAt(0.0, QColor(0, 0, 0, 130));
    fromLeft.setColorAt(1.0, QColor(0, 0, 0, 0));
    m_painter.setBrush(fromLeft);
    m_painter.drawRect(floor);
}

// Fills the stretch of wall between body and floor, centred on the chosen edge. The depth is the
// wall thickness. The length is 22 percent of the floor's width on the top or bottom edge, and 12
// percent of its height on the left or right.
void ConnectorPainter::keyNotch(const QRectF &body, const QRectF &floor, Qt::Edge keyEdge) const
{
    // Starts empty, so a value outside the four edges draws nothing.
    QRectF notch;
    const qreal alongX = floor.width() * 0.22;
    const qreal alongY = floor.height() * 0.12;
    const QPointF c = floor.center();
    switch (keyEdge) {
    case Qt::TopEdge: notch = QRectF(c.x() - alongX / 2, body.top(), alongX, floor.top() - body.top()); break;
    case Qt::BottomEdge: notch = QRectF(c.x() - alongX / 2, floor.bottom(), alongX, body.bottom() - floor.bottom()); break;
    case Qt::LeftEdge: notch = QRectF(body.left(), c.y() - alongY / 2, floor.left() - body.left(), alongY); break;
    case Qt::RightEdge: notch = QRectF(floor.right(), c.y() - alongY / 2, body.right() - floor.right(), alongY); break;
    }
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(Shade::offset(boxHeaderFloorColor, -6));
    m_painter.drawRect(notch);
}

// The top face keeps the given rectangle and the visible side wall is added outside it, so the
// part covers wallDepth more than the rectangle passed in.
void ConnectorPainter::stackThroughSocket(const QRectF &top, int columns, int rows, qreal wallDepth, Qt::Edge wallEdge) const
{
    // Edges other than the bottom one, including left and right, put the wall above the top face.
    const bool wallBelow = wallEdge == Qt::BottomEdge;
    const QRectF wall = wallBelow ? QRectF(top.left(), top.bottom(), top.width(), wallDepth)
                                  : QRectF(top.left(), top.top() - wallDepth, top.width(), wallDepth);
    // One shadow for the joined outline keeps the wall from casting a separate shadow onto the top
    // face.
    m_shadow.cast(top.united(wall), 12, 1.5);
    sideWall(wall, columns, Qt::Vertical, wallBelow);
    plasticBlock(top, blackPlastic, 1.5);
    // The pitch is measured on the full top face, while the holes are spaced on the slightly
    // smaller grid below.
    const qreal pitch = qMin(top.width() / columns, top.height() / rows);
    const QRectF grid = top.adjusted(2, 3, -2, -3);
    // Collars come before the holes, which would otherwise be covered.
    socketRowCollars(grid, rows);
    for (const QPointF &centre : pinGrid(grid, columns, rows))
        socketHole(centre, pitch * 0.74);
}

// Each row of contacts sits in its own raised moulding.
void ConnectorPainter::socketRowCollars(const QRectF &grid, int rows) const
{
    // Each collar leaves 12 percent of the row free above and below. With a row pitch of 20 it
    // starts 2.4 down and is 15.2 high, so its middle at 10 matches the centre pinGrid returns for
    // that row.
    const qreal rowPitch = grid.height() / rows;
    for (int r = 0; r < rows; ++r) {
        const QRectF collar(grid.left(), grid.top() + rowPitch * (r + 0.12), grid.width(), rowPitch * 0.76);
        plasticBlock(collar, QColor(42, 42, 46), 1.0);
    }
}

// Shades from a light rim to a dark foot. The flag tells which way is down: when set, the rim is
// the wall's top edge, otherwise its bottom edge. In stackThroughSocket the rim thus always
// touches the top face.
void ConnectorPainter::sideWall(const QRectF &wall, int ribs, Qt::Orientation ribDirection, bool darkTowardsBoard) const
{
    const QPointF start = darkTowardsBoard ? wall.topLeft() : wall.bottomLeft();
    const QPointF end = darkTowardsBoard ? wall.bottomLeft() : wall.topLeft();
    QLinearGradient fill(start, end);
    fill.setColorAt(0.0, QColor(52, 52, 56));
    fill.setColorAt(0.15, QColor(34, 34, 37));
    fill.setColorAt(1.0, QColor(14, 14, 15));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(fill);
    m_painter.drawRect(wall);

    m_painter.setPen(QPen(QColor(70, 70, 76, 90), 1.0));
    for (int i = 1; i < ribs; ++i) {
        if (ribDirection == Qt::Vertical) {
            const qreal x = wall.left() + wall.width() * i / ribs;
            m_painter.drawLine(QPointF(x, wall.top() + 2), QPointF(x, wall.bottom() - 2));
        } else {
            const qreal y = wall.top() + wall.height() * i / ribs;
            m_painter.drawLine(QPointF(wall.left() + 1, y), QPointF(wall.right() - 1, y));
        }
    }
}

void ConnectorPainter::jumperCap(const QRectF &rect, const QColor &color) const
{
    m_shadow.cast(rect, 7, 1.5);
    plasticBlock(rect, color, 1.5);
    const QRectF top = rect.adjusted(1.5, 1.5, -1.5, -1.5);
    // The sheen runs straight across from left to right and is fully transparent from 60 percent
    // onwards.
    QLinearGradient sheen(top.topLeft(), top.topRight());
    sheen.setColorAt(0.0, QColor(255, 255, 255, 10));
    sheen.setColorAt(0.3, QColor(255, 255, 255, 45));
    sheen.setColorAt(0.6, QColor(255, 255, 255, 0));
    // plasticBlock leaves its edge pen active, which would outline the sheen and the window.
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(sheen);
    m_painter.drawRect(top);

    // Open-top caps show the end of one pin through a small window.
    const bool vertical = rect.height() > rect.width();
    // The window sits a quarter of the way along the longer side, towards the top or the left; a
    // square cap counts as horizontal. A cap of 20 by 40 gets a window of 8 centred 10 across and
    // 10 down, with a contact of 3.2 inside.
    const qreal w = qMin(rect.width(), rect.height()) * 0.4;
    const QPointF windowCentre = vertical ? QPointF(rect.center().x(), rect.top() + rect.height() * 0.25)
                                          : QPointF(rect.left() + rect.width() * 0.25, rect.center().y());
    const QRectF window(windowCentre.x() - w / 2, windowCentre.y() - w / 2, w, w);
    m_painter.setBrush(QColor(8, 8, 8));
    m_painter.drawRect(window);
    m_painter.setBrush(QColor(200, 160, 70, 170));
    m_painter.drawRect(window.adjusted(w * 0.3, w * 0.3, -w * 0.3, -w * 0.3));
}

void ConnectorPainter::flatCableConnector(const QRectF &rect, int contacts) const
{
    m_shadow.cast(rect, 5);
    // The tabs are 6 deep and the housing starts 5 in, so the housing, drawn later, overlaps them
    // by one unit and leaves no gap.
    const QRectF tabTop(rect.left() + rect.width() * 0.25, rect.top(), rect.width() * 0.5, 6);
    const QRectF tabBottom(tabTop.left(), rect.bottom() - 6, tabTop.width(), 6);
    metalTab(tabTop);
    metalTab(tabBottom);

    const QRectF housing = rect.adjusted(0, 5, 0, -5);
    plasticBlock(housing, ffcHousing, 1.0);

    const QRectF slot(housing.left() + housing.width() * 0.42, housing.top() + 6,
                      housing.width() * 0.22, housing.height() - 12);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(58, 46, 32));
    m_painter.drawRect(slot);
    m_painter.setPen(QPen(QColor(220, 180, 90), 1.0));
    for (int i = 0; i < contacts; ++i) {
        // Contacts spread from end to end with a margin of 2. With 5 contacts in a slot 44 high
        // they lie at 2, 12, 22, 32 and 42. The lower bound of 1 avoids dividing by zero for a
        // single contact, which then sits at the top.
        const qreal y = slot.top() + 2 + (slot.height() - 4) * i / qMax(1, contacts - 1);
        m_painter.drawLine(QPointF(slot.left() + 1, y), QPointF(slot.right() - 1, y));
    }

    const QRectF latch(housing.left() + 2, housing.top() + 3, housing.width() * 0.34, housing.height() - 6);
    plasticBlock(latch, ffcLatch, 1.0);
    m_painter.setPen(QPen(QColor(150, 112, 70, 160), 1.0));
    m_painter.drawLine(QPointF(latch.right() - 2, latch.top() + 3), QPointF(latch.right() - 2, latch.bottom() - 3));
}

void ConnectorPainter::metalTab(const QRectF &rect) const
{
    QLinearGradient metal(rect.topLeft(), rect.bottomRight());
    metal.setColorAt(0.0, QColor(232, 232, 228));
    metal.setColorAt(1.0, QColor(140, 140, 138));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(metal);
    m_painter.drawRect(rect);
}

// Pins form one column, each in an equal share of the height, so the pin count must be at least
// one.
void ConnectorPainter::powerHeader(const QRectF &rect, int pins) const
{
    m_shadow.cast(rect, 12, 2);
    plasticBlock(rect, nylonWhite, 2);
    const qreal pitch = rect.height() / pins;
    for (int i = 0; i < pins; ++i) {
        // With a pitch of 30 the cell starts 3.6 down and is 22.8 high, while the ramp starts 9
        // down and is 12 high. Both are centred on 15, which keeps each ramp level with its pin.
        const QRectF cell(rect.left() + rect.width() * 0.22, rect.top() + pitch * i + pitch * 0.12,
                          rect.width() * 0.64, pitch * 0.76);
        powerHeaderCell(cell);
    }
    // Friction ramps on the mating side.
    m_painter.setPen(Qt::NoPen);
    for (int i = 0; i < pins; ++i) {
        const QRectF ramp(rect.left() + 2, rect.top() + pitch * (i + 0.3), rect.width() * 0.13, pitch * 0.4);
        QLinearGradient shade(ramp.topLeft(), ramp.topRight());
        shade.setColorAt(0.0, QColor(250, 248, 240));
        shade.setColorAt(1.0, QColor(190, 186, 172));
        m_painter.setBrush(shade);
        m_painter.drawRect(ramp);
    }
}

void ConnectorPainter::powerHeaderCell(const QRectF &cell) const
{
    // The dark corner at the top left makes the cell look hollow; the tip below is shaded the
    // other way and appears to stand up from it.
    QLinearGradient inside(cell.topLeft(), cell.bottomRight());
    inside.setColorAt(0.0, QColor(120, 116, 104));
    inside.setColorAt(0.4, QColor(176, 172, 160));
    inside.setColorAt(1.0, QColor(214, 210, 198));
    m_painter.setPen(QPen(QColor(150, 146, 134), 1.0));
    m_painter.setBrush(inside);
    m_painter.drawRect(cell);
    const qreal pin = qMin(cell.width(), cell.height()) * 0.32;
    const QPointF c = cell.center();
    const QRectF tip(c.x() - pin / 2, c.y() - pin / 2, pin, pin);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(0, 0, 0, 80));
    m_painter.drawRect(tip.translated(pin * 0.4, pin * 0.5));
    QLinearGradient tin(tip.topLeft(), tip.bottomRight());
    tin.setColorAt(0.0, QColor(250, 250, 246));
    tin.setColorAt(1.0, QColor(150, 150, 148));
    m_painter.setBrush(tin);
    m_painter.drawRect(tip);
}
