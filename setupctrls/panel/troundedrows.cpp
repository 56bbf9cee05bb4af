/*
 * Paints a rounded rectangle row by row: Draw works out the span of each row that lies in the
 * shape, asks InnerSpan which part has the shape on all four sides, and fills the rest as outline.
 * Spans include both ends, and an empty one has Last below First, which FillSpan skips. Nothing is
 * kept between rows, and the painter's pen and brush are only read.
 */
#include "troundedrows_p.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

void TRoundedRows::Draw(QPainter &canvas, QRect box, QSize corner)
{
    // The corner is a full width and height, so a corner of 6 gives a radius of 3. Capping it at
    // the box keeps opposite corners from overlapping.
    const QSizeF radii(std::min(corner.width(), box.width()) / 2.0,
                       std::min(corner.height(), box.height()) / 2.0);
    const bool outlined = canvas.pen().style() != Qt::NoPen;
    const QBrush outline = canvas.pen().brush();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const TSpan row = RowSpan(box, radii, y);
        const TSpan inner = outlined ? InnerSpan(row, RowSpan(box, radii, y - 1),
                                                 RowSpan(box, radii, y + 1))
                                     : row;
        // A row with no interior, such as the top or bottom one, is all outline. Without a pen,
        // inner equals row, so this case then has nothing to paint.
        if (inner.Empty()) {
            FillSpan(canvas, y, row.First, row.Last, outline);
            continue;
        }
        FillSpan(canvas, y, inner.First, inner.Last, canvas.brush());
        if (outlined) {
            FillSpan(canvas, y, row.First, inner.First - 1, outline);
            FillSpan(canvas, y, inner.Last + 1, row.Last, outline);
        }
    }
}

TRoundedRows::TSpan TRoundedRows::RowSpan(QRect box, QSizeF radii, int y)
{
    if (y < box.top() || y > box.bottom())
        return {};
    const double centreY = y + 0.5;
    const double top = box.top() + radii.height();
    const double bottom = box.top() + box.height() - radii.height();
    // How far the pixel centre lies inside the top or bottom corner band. With a zero radius there
    // is no band, so the division below is never reached.
    const double intoCorner = centreY < top ? top - centreY : centreY > bottom ? centreY - bottom : 0;
    double inset = 0;
    if (intoCorner > 0) {
        const double ratio = intoCorner / radii.height();
        inset = radii.width() * (1 - std::sqrt(std::max(0.0, 1 - ratio * ratio)));
    }
    const double left = box.left() + inset;
    const double right = box.left() + box.width() - inset;
    // Keeps pixels whose centre is inside: a left edge of 2.3 gives ceil(1.8) = 2, and a right
    // edge of 10 gives floor(9.5) = 9.
    return {int(std::ceil(left - 0.5)), int(std::floor(right - 0.5))};
}

TRoundedRows::TSpan TRoundedRows::InnerSpan(TSpan row, TSpan above, TSpan below)
{
    if (row.Empty() || above.Empty() || below.Empty())
        return {};
    // For a row 0 to 9 between an upper row 2 to 7 and a lower row 0 to 9, this gives 2 to 7,
    // leaving two outline pixels at each end.
    return {std::max({row.First + 1, above.First, below.First}),
            std::min({row.Last - 1, above.Last, below.Last})};
}

void TRoundedRows::FillSpan(QPainter &canvas, int y, int first, int last, const QBrush &brush)
{
    if (first <= last)
        canvas.fillRect(QRect(first, y, last - first + 1, 1), brush);
}
