/*
 * Paints a small icon with whole-pixel rectangles on a 32-bit canvas, then converts it to an
 * indexed image. The painting and the palette share the colour constants below, so a colour
 * changed there stays an exact match in both.
 */
#include "iconpainter.h"

#include <QPainter>

namespace {
const QColor boardDark(18, 84, 40);
const QColor board(34, 130, 62);
const QColor boardLight(80, 176, 96);
const QColor plastic(24, 24, 26);
const QColor gold(232, 196, 80);
const QColor jumperYellow(250, 214, 32);
const QColor jumperShade(190, 150, 10);
const QColor chip(52, 52, 58);
const QColor silver(200, 200, 204);
const QColor ink(240, 240, 232);
const QColor hole(70, 70, 70);
} // namespace

QList<QRgb> IconPainter::palette()
{
    // The position in this list is the pixel index in the finished image; index 0 is the
    // transparent background.
    return {qRgba(0, 0, 0, 0),       boardDark.rgb(), board.rgb(),         boardLight.rgb(),
            plastic.rgb(),           gold.rgb(),      jumperYellow.rgb(),  jumperShade.rgb(),
            chip.rgb(),              silver.rgb(),    ink.rgb(),           hole.rgb(),
            qRgb(120, 120, 124),     qRgb(0, 0, 0),   qRgb(255, 255, 255), qRgb(150, 96, 40)};
}

QImage IconPainter::render()
{
    QImage canvas(size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the canvas must be cleared before painting.
    canvas.fill(Qt::transparent);
    paintBoard(canvas);
    return canvas.convertToFormat(QImage::Format_Indexed8, palette(), Qt::ThresholdDither | Qt::AvoidDither);
}

// Drawn without antialiasing on the pixel grid so the palette reduction keeps
// every edge crisp.
void IconPainter::paintBoard(QImage &image)
{
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    p.fillRect(1, 3, 30, 27, boardDark);
    p.fillRect(2, 4, 28, 25, board);
    p.fillRect(2, 4, 28, 1, boardLight);
    p.fillRect(2, 4, 1, 25, boardLight);
    for (const QPoint corner : {QPoint(3, 5), QPoint(27, 5), QPoint(3, 26), QPoint(27, 26)})
        p.fillRect(corner.x(), corner.y(), 2, 2, hole);

    p.fillRect(6, 6, 20, 5, plastic);
    // Steps of two leave a dark pixel between pins: x runs from 7 to 23, giving nine columns in
    // two rows.
    for (int x = 7; x < 25; x += 2) {
        p.fillRect(x, 7, 1, 1, gold);
        p.fillRect(x, 9, 1, 1, gold);
    }

    p.fillRect(6, 14, 9, 9, chip);
    p.fillRect(5, 15, 1, 7, silver);
    p.fillRect(15, 15, 1, 7, silver);
    p.fillRect(7, 15, 1, 1, silver);

    p.fillRect(19, 13, 8, 14, plastic);
    p.fillRect(21, 15, 4, 1, gold);
    p.fillRect(21, 24, 4, 1, gold);
    // The cap covers rows 16 to 23, so the gold pins at 15 and 24 stay visible.
    p.fillRect(20, 16, 6, 8, jumperYellow);
    p.fillRect(20, 16, 6, 1, ink);
    p.fillRect(25, 17, 1, 7, jumperShade);
    p.fillRect(20, 23, 6, 1, jumperShade);
}
