#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QSize>

class QPainter;

// Renders the top-view photograph of the KORVA-9 board. The connectors and
// jumpers the settings program highlights sit at fixed rectangles of the
// 600 x 660 photo; everything else is placed around them.
class BoardPhotoPainter
{
public:
    static constexpr QSize photoSize{600, 660};

    // Whether the jumper blocks wear their factory caps. The fitting sheet
    // shows the bare headers, so that the photograph never contradicts the
    // fitting drawn beside it.
    enum class Caps { Factory, None };

    // scale: image pixels per photo pixel, for a photograph that shows its
    // detail when zoomed into.
    explicit BoardPhotoPainter(Caps caps = Caps::Factory, int scale = 1) : caps(caps), scale(scale) {}

    // The photograph at photoSize times the scale, drawn in photo pixels.
    QImage render() const;

private:
    void paintSilkscreen(QPainter &painter) const;
    void paintSilkscreenOutlines(QPainter &painter) const;
    void paintSilkscreenLegends(QPainter &painter) const;
    void paintJumperCaptions(QPainter &painter) const;
    void paintBoardName(QPainter &painter) const;
    void paintSerialSticker(QPainter &painter) const;
    void paintSmdPassives(QPainter &painter) const;
    void paintProcessorArea(QPainter &painter) const;
    void paintLogicChips(QPainter &painter) const;
    void paintPowerParts(QPainter &painter) const;
    void paintBusConnectors(QPainter &painter) const;
    void paintEdgeConnectors(QPainter &painter) const;
    void paintJumperBlocks(QPainter &painter) const;

    static QList<QRectF> occupiedAreas();

    Caps caps;
    int scale;
};
