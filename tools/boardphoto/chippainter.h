/*
 * Declares a painter for chips, heatsinks and similar parts that draws through a QPainter supplied
 * by its caller. The public calls take a part's outline plus its lead count, fin count or text.
 */
#pragma once

#include "shadowcaster.h"

#include <QRectF>
#include <QStringList>

class QPainter;

// Integrated circuits, their heatsinks and other moulded or metal-can parts.
class ChipPainter
{
public:
    // The painter is kept by reference, so it must outlive this object.
    explicit ChipPainter(QPainter &painter);

    void quadFlatPack(const QRectF &body, int leadsPerSide, const QStringList &marking) const;
    void smallOutline(const QRectF &body, int leadsPerSide, const QStringList &marking) const;
    void ballGridArray(const QRectF &substrate, const QStringList &marking) const;
    void finnedHeatsink(const QRectF &rect, int fins) const;
    void crystalCan(const QRectF &rect, const QString &frequency) const;
    void powerInductor(const QRectF &rect, const QString &value) const;
    void regulatorPackage(const QRectF &rect) const;

private:
    void leadsAlong(const QRectF &body, Qt::Edge edge, int count, qreal length) const;
    void mouldedBody(const QRectF &body) const;
    void pinOneDimple(const QRectF &body) const;
    void laserMarking(const QRectF &area, const QStringList &lines, const QColor &color) const;
    void heatsinkFin(const QRectF &fin) const;

    // Drawing through this reference changes the QPainter's state even though the methods are
    // const.
    QPainter &m_painter;
    ShadowCaster m_shadow;
};
