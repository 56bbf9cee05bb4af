#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>

class QPainter;

// Renders the top-view photograph of the VELTA-4, the small analog input
// module of the example board. The parts its form circles sit at fixed
// rectangles of the 400 x 300 photo, which the form shows unscaled.
class ModulePhotoPainter
{
public:
    static constexpr QSize photoSize{400, 300};

    QImage render() const;

private:
    void paintSilkscreen(QPainter &painter) const;
    void paintParts(QPainter &painter) const;
    void paintConnectors(QPainter &painter) const;
    void paintJumpers(QPainter &painter) const;

    static QList<QRectF> occupiedAreas();
};
