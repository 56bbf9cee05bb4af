/*
 * Declares a painter that draws whole connectors and also offers the pieces they are built from.
 * The block, pin and hole helpers work on the same painter as the full parts, so callers can
 * combine them in the order they should stack.
 */
#pragma once

#include "shadowcaster.h"

#include <QColor>
#include <QList>
#include <QRectF>

class QPainter;

// Headers, sockets, jumper caps and edge connectors seen from above.
class ConnectorPainter
{
public:
    explicit ConnectorPainter(QPainter &painter);

    // Needs no painter, so the layout can be computed without creating an object.
    static QList<QPointF> pinGrid(const QRectF &area, int columns, int rows);

    void plasticBlock(const QRectF &rect, const QColor &base, qreal cornerRadius = 1.0) const;
    void goldPinTip(const QPointF &centre, qreal size) const;
    void socketHole(const QPointF &centre, qreal size) const;

    void pinHeader(const QRectF &body, int columns, int rows) const;
    void boxHeader(const QRectF &body, int columns, int rows, Qt::Edge keyEdge) const;
    // The wall lies outside the given top rectangle, on the side named by wallEdge.
    void stackThroughSocket(const QRectF &top, int columns, int rows, qreal wallDepth, Qt::Edge wallEdge) const;
    void jumperCap(const QRectF &rect, const QColor &color) const;
    void flatCableConnector(const QRectF &rect, int contacts) const;
    void powerHeader(const QRectF &rect, int pins) const;

private:
    void socketRowCollars(const QRectF &grid, int rows) const;
    void sideWall(const QRectF &wall, int ribs, Qt::Orientation ribDirection, bool darkTowardsBoard) const;
    void boxHeaderFloor(const QRectF &floor) const;
    void keyNotch(const QRectF &body, const QRectF &floor, Qt::Edge keyEdge) const;
    void headerGrooves(const QRectF &body, int columns, int rows) const;
    void powerHeaderCell(const QRectF &cell) const;
    void metalTab(const QRectF &rect) const;

    // Held by reference and not owned: the QPainter must stay alive as long as this object.
    QPainter &m_painter;
    ShadowCaster m_shadow;
};
