#pragma once

#include <QList>
#include <QPointF>
#include <QRandomGenerator>
#include <QRectF>

class QImage;
class QPainter;

// The bare board: textured solder mask, copper showing through it, vias,
// plated mounting holes, and the lens and sensor character of the photograph.
// All randomness comes from one fixed seed so every run yields the same image.
class PcbSurfacePainter
{
public:
    PcbSurfacePainter(QImage &image, quint32 seed);

    void solderMask();
    void copperPours(QPainter &painter, const QList<QRectF> &areas);
    void traceBundles(QPainter &painter, int bundles);
    void scatteredVias(QPainter &painter, int count, const QList<QRectF> &keepOut);
    void mountingHole(QPainter &painter, const QPointF &centre) const;
    void photographicFinish();

private:
    QList<QPointF> randomRoute();
    static QList<QPointF> offsetPolyline(const QList<QPointF> &points, qreal distance);
    static QPointF directionVector(int direction);
    void via(QPainter &painter, const QPointF &centre, bool tented) const;
    // The photo's size in its own pixels; the image may hold several
    // pixels per photo pixel (its device pixel ratio).
    int width() const;
    int height() const;
    double random01();
    double mottle(double x, double y) const;

    QImage &m_image;
    QRandomGenerator m_random;
    QList<double> m_mottleGrid;
    int m_mottleColumns = 0;
};
