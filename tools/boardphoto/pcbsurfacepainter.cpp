/*
 * Builds the bare board in two ways: solderMask() and photographicFinish() write image pixels
 * directly, while the methods between them paint through a QPainter that the caller opens on the
 * same image. The mask must come first, because it overwrites every pixel, and the finish last, so
 * that its noise and darkened corners also cover the parts. One random generator feeds the mottle
 * grid, grain, routes, vias and noise, so adding, removing or reordering a draw changes everything
 * random after it. Direct pixel access requires a 32-bit image format.
 */
#include "pcbsurfacepainter.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <algorithm>

namespace {
constexpr int mottleCell = 36;
const QColor maskGreen(24, 92, 50);
const QColor copperUnderMask(52, 128, 64);
} // namespace

// Fills a coarse grid with values from -1 to 1 for mottle() to interpolate. These are the first
// draws from the seed.
PcbSurfacePainter::PcbSurfacePainter(QImage &image, quint32 seed)
    : m_image(image)
    , m_random(seed)
{
    // One extra column closes the last partial cell and another gives it a right-hand neighbour. A
    // width of 400 gives 11 + 2 = 13 columns, and a height of 300 gives 10 rows.
    m_mottleColumns = width() / mottleCell + 2;
    const int rows = height() / mottleCell + 2;
    for (int i = 0; i < m_mottleColumns * rows; ++i)
        m_mottleGrid.append(random01() * 2.0 - 1.0);
}

int PcbSurfacePainter::width() const
{
    return qRound(m_image.deviceIndependentSize().width());
}

int PcbSurfacePainter::height() const
{
    return qRound(m_image.deviceIndependentSize().height());
}

double PcbSurfacePainter::random01()
{
    return m_random.generateDouble();
}

// Smooth noise from the four grid points around a position. Coordinates must be zero or more and
// lie within the photo, or the lookup leaves the grid.
double PcbSurfacePainter::mottle(double x, double y) const
{
    const double gx = x / mottleCell;
    const double gy = y / mottleCell;
    const int ix = int(gx);
    const int iy = int(gy);
    const double fx = gx - ix;
    const double fy = gy - iy;
    const auto at = [this](int cx, int cy) { return m_mottleGrid.at(cy * m_mottleColumns + cx); };
    // Easing the fractions flattens the slope at the cell borders, which would otherwise show as
    // creases. A fraction of 0.25 becomes 0.15625, while 0 and 1 stay as they are.
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * sx;
    const double bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

// The grain is drawn once per photo pixel, in the same order at every
// resolution, so that everything placed at random after it lands where it
// does at the photo's own size.
void PcbSurfacePainter::solderMask()
{
    // The ratio is rounded because each photo pixel becomes a block of scale by scale image
    // pixels; the loops fit a whole-number ratio.
    const int scale = qRound(m_image.devicePixelRatio());
    const double diagonal = width() + height();
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            const double grain = (random01() - 0.5) * 0.07;
            for (int sy = 0; sy < scale; ++sy) {
                auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y * scale + sy));
                for (int sx = 0; sx < scale; ++sx) {
                    // Centre of the image pixel in photo coordinates. At scale 1 this is x itself;
                    // at scale 2 the first one is -0.25, which is why the mottle arguments are
                    // held at zero or above.
                    const double fx = x + (sx + 0.5) / scale - 0.5;
                    const double fy = y + (sy + 0.5) / scale - 0.5;
                    // Brightness falls from 1.10 at the upper left to about 0.90 at the lower
                    // right, and the mottle adds up to 0.045 either way. Without the other terms,
                    // the mask's green of 92 starts at 101.
                    const double light = 1.10 - 0.2 * (fx + fy) / diagonal + 0.045 * mottle(qMax(0.0, fx), qMax(0.0, fy));
                    const double weave = 0.012 * std::sin(fx * 1.9) * std::sin(fy * 1.9);
                    const double f = light + weave + grain;
                    line[x * scale + sx] = qRgb(qBound(0, int(maskGreen.red() * f), 255),
                                                qBound(0, int(maskGreen.green() * f), 255),
                                                qBound(0, int(maskGreen.blue() * f), 255));
                }
            }
        }
    }
}

void PcbSurfacePainter::copperPours(QPainter &painter, const QList<QRectF> &areas)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(copperUnderMask.red(), copperUnderMask.green(), copperUnderMask.blue(), 38));
    for (const QRectF &area : areas)
        painter.drawRoundedRect(area, 3, 3);
}

// Eighths of a turn: even numbers are horizontal or vertical, odd ones diagonal. The mask wraps
// values outside 0 to 7, so -1 becomes 7, which randomRoute() needs when it turns back from 0.
QPointF PcbSurfacePainter::directionVector(int direction)
{
    const double angle = (direction & 7) * M_PI / 4;
    return QPointF(std::cos(angle), std::sin(angle));
}

// Real routing runs in long horizontal or vertical stretches joined by short
// 45 degree chamfers, so a route alternates between the two.
QList<QPointF> PcbSurfacePainter::randomRoute()
{
    QPointF point(random01() * width(), random01() * height());
    // Doubling keeps the starting direction even, so the first stretch is never diagonal.
    int cardinal = 2 * int(m_random.bounded(4));
    QList<QPointF> route{point};
    const int stretches = 2 + int(m_random.bounded(3));
    for (int i = 0; i < stretches; ++i) {
        point += directionVector(cardinal) * (30 + random01() * 130);
        route.append(point);
        // Stops before the chamfer so that the route ends on a straight stretch. Two to four
        // stretches therefore give 4 to 8 points.
        if (i + 1 == stretches)
            break;
        const int turn = m_random.bounded(2) ? 1 : -1;
        point += directionVector(cardinal + turn) * (8 + random01() * 24);
        route.append(point);
        // Half the chamfers complete a right-angle turn; after the others the route carries on in
        // its old direction, shifted sideways.
        if (m_random.bounded(2))
            cardinal += 2 * turn;
    }
    return route;
}

// Shifts a route sideways by a fixed distance so that the traces of a bundle stay parallel through
// bends. Neighbouring points must differ, since a segment of length zero has no normal.
QList<QPointF> PcbSurfacePainter::offsetPolyline(const QList<QPointF> &points, qreal distance)
{
    const auto normal = [&](int segment) {
        const QPointF d = points.at(segment + 1) - points.at(segment);
        const qreal length = std::hypot(d.x(), d.y());
        return QPointF(-d.y() / length, d.x() / length);
    };
    QList<QPointF> shifted;
    const int last = int(points.size()) - 1;
    for (int i = 0; i <= last; ++i) {
        QPointF n;
        if (i == 0 || i == last) {
            // End points have a single segment, so its normal is used as it is.
            n = normal(i == 0 ? 0 : last - 1);
        } else {
            const QPointF a = normal(i - 1);
            const QPointF b = normal(i);
            const QPointF sum = a + b;
            // Stretches the summed normals until their projection on one segment's normal is 1,
            // which keeps the full distance from both segments. At a 45 degree bend the result is
            // about 1.08 long. A complete reversal would make the divisor zero, but randomRoute()
            // bends by just 45 degrees at a time.
            const qreal scale = 1.0 / QPointF::dotProduct(sum, b);
            n = sum * scale;
        }
        shifted.append(points.at(i) + n * distance);
    }
    return shifted;
}

void PcbSurfacePainter::traceBundles(QPainter &painter, int bundles)
{
    for (int b = 0; b < bundles; ++b) {
        const QList<QPointF> route = randomRoute();
        const int traces = 1 + int(m_random.bounded(7));
        const qreal width = 1.4 + random01() * 1.4;
        // Leaves a gap of 2.2 between neighbouring traces whatever their width.
        const qreal spacing = width + 2.2;
        for (int t = 0; t < traces; ++t) {
            const QList<QPointF> trace = offsetPolyline(route, spacing * (t - traces / 2.0));
            QPainterPath path(trace.first());
            for (int i = 1; i < trace.size(); ++i)
                path.lineTo(trace.at(i));
            painter.setBrush(Qt::NoBrush);
            // A wider, fainter stroke goes under the main one and gives the copper a soft edge.
            painter.setPen(QPen(QColor(copperUnderMask.red(), copperUnderMask.green(), copperUnderMask.blue(), 60),
                                width + 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(path);
            painter.setPen(QPen(QColor(copperUnderMask.red(), copperUnderMask.green(), copperUnderMask.blue(), 115),
                                width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawPath(path);
            // About one trace in three ends in a via.
            if (m_random.bounded(3) == 0)
                via(painter, trace.last(), true);
        }
    }
}

void PcbSurfacePainter::scatteredVias(QPainter &painter, int count, const QList<QRectF> &keepOut)
{
    for (int i = 0; i < count; ++i) {
        const QPointF centre(random01() * width(), random01() * height());
        // Position and type are drawn before the test, so changing the keep-out list does not move
        // the other vias.
        const bool tented = m_random.bounded(5) != 0;
        // Just the centre is tested, so a via, with its radius of 2.7, can still reach slightly
        // into an area. Blocked vias are dropped and not retried, which makes count an upper
        // limit.
        const bool blocked = std::any_of(keepOut.cbegin(), keepOut.cend(),
                                         [&](const QRectF &r) { return r.contains(centre); });
        if (!blocked)
            via(painter, centre, tented);
    }
}

void PcbSurfacePainter::via(QPainter &painter, const QPointF &centre, bool tented) const
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(tented ? QColor(60, 134, 70) : QColor(196, 196, 188));
    painter.drawEllipse(centre, 2.7, 2.7);
    painter.setBrush(tented ? QColor(16, 54, 30) : QColor(26, 26, 24));
    painter.drawEllipse(centre, 1.1, 1.1);
}

void PcbSurfacePainter::mountingHole(QPainter &painter, const QPointF &centre) const
{
    const qreal ring = 14;
    const qreal hole = 7.5;
    QRadialGradient tin(centre - QPointF(4, 4), ring * 1.6);
    tin.setColorAt(0.0, QColor(236, 236, 230));
    tin.setColorAt(1.0, QColor(132, 132, 126));
    painter.setPen(QPen(QColor(16, 60, 32), 1.0));
    painter.setBrush(tin);
    painter.drawEllipse(centre, ring, ring);

    // The lighter centre of the gradient sits to the lower right, so the hole seems lit from the
    // upper left like the ring around it.
    QRadialGradient depth(centre + QPointF(2, 2), hole);
    depth.setColorAt(0.0, QColor(54, 52, 50));
    depth.setColorAt(0.8, QColor(22, 22, 22));
    depth.setColorAt(1.0, QColor(8, 8, 8));
    painter.setPen(QPen(QColor(90, 90, 86), 1.0));
    painter.setBrush(depth);
    painter.drawEllipse(centre, hole, hole);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 38));
    for (int i = 0; i < 8; ++i) {
        // Eight dots at 45 degree steps, 11.25 from the centre, fall on the metal between the
        // hole's edge at 7.5 and the ring's at 14.
        const QPointF at = centre + directionVector(i) * ((ring + hole) / 2 + 0.5);
        painter.drawEllipse(at, 1.0, 1.0);
    }
}

// Works in image pixels and not photo pixels, so at a higher pixel ratio each image pixel gets its
// own noise.
void PcbSurfacePainter::photographicFinish()
{
    const double cx = m_image.width() / 2.0;
    const double cy = m_image.height() / 2.0;
    const double farthest = cx * cx + cy * cy;
    for (int y = 0; y < m_image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(m_image.scanLine(y));
        for (int x = 0; x < m_image.width(); ++x) {
            // Squared distance from the centre relative to the corner's: 0 in the middle and 1 at
            // the upper left pixel, where the vignette factor becomes 0.8 and a value of 100 drops
            // to 80 before noise.
            const double r2 = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / farthest;
            const double vignette = 1.0 - 0.2 * r2;
            // One shift of up to 3 is shared by the three channels as brightness noise, and
            // channel() adds up to 1 of its own as colour noise.
            const double luma = (random01() - 0.5) * 6.0;
            const auto channel = [&](int value) {
                return qBound(0, int(value * vignette + luma + (random01() - 0.5) * 2.0), 255);
            };
            // Separate statements fix the order of the random draws; as arguments of one call
            // their order would be unspecified.
            const int red = channel(qRed(line[x]));
            const int green = channel(qGreen(line[x]));
            const int blue = channel(qBlue(line[x]));
            line[x] = qRgb(red, green, blue);
        }
    }
}
