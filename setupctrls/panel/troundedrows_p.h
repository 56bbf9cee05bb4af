#pragma once

#include <QRect>
#include <QSizeF>

class QBrush;
class QPainter;

// Draws a rounded rectangle row by row rather than with QPainter's own
// shapes: those outline one pixel past the right and bottom edges, and
// their small curves come out lopsided without antialiasing. The outline is
// one pixel in the pen's colour (none for Qt::NoPen), the rest the brush.
class TRoundedRows {
public:
    static void Draw(QPainter &canvas, QRect box, QSize corner);

private:
    // The pixels of one row that a shape covers, First to Last inclusive.
    struct TSpan {
        int First = 0;
        int Last = -1;
        bool Empty() const { return Last < First; }
    };
    // A pixel belongs to a shape when its centre lies inside it.
    static TSpan RowSpan(QRect box, QSizeF radii, int y);
    // The part of a row that is not outline: pixels with inside neighbours
    // left, right, above and below.
    static TSpan InnerSpan(TSpan row, TSpan above, TSpan below);
    static void FillSpan(QPainter &canvas, int y, int first, int last, const QBrush &brush);
};
