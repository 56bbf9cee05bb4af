#pragma once

#include <QImage>
#include <QList>

// The 32 x 32 application icon: a green board with a header and a yellow
// jumper cap, reduced to a fixed 16-colour palette with one transparent entry.
class IconPainter
{
public:
    static constexpr int size = 32;

    static QImage render();
    static QList<QRgb> palette();

private:
    static void paintBoard(QImage &image);
};
