#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>

// A control as it paints itself, with the pixel checks that the jumper
// drawings need. Colours are compared as "#rrggbb" names so that a failure
// reads as the colour found.
class TJumperShot {
public:
    explicit TJumperShot(QWidget &control)
        : FImage(control.grab().toImage().convertToFormat(QImage::Format_RGB32))
    {
    }
    explicit TJumperShot(const QImage &image)
        : FImage(image.convertToFormat(QImage::Format_RGB32))
    {
    }

    static std::string Name(QColor colour) { return colour.name().toStdString(); }

    const QImage &Image() const { return FImage; }
    QSize Size() const { return FImage.size(); }
    std::string At(int x, int y) const { return Name(QColor(FImage.pixel(x, y))); }

    // A box (left, top, right, bottom) with right and bottom excluded.
    static QRect Box(int left, int top, int right, int bottom)
    {
        return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    }

    // A disc that fills `box` exactly: the middle pixel of each edge of the
    // box is the colour, the pixel beyond it and the box's corners are not.
    testing::AssertionResult HasDisc(QRect box, QColor colour) const
    {
        const QPoint middle = Middle(box);
        for (const QPoint inside : {QPoint(box.left(), middle.y()), QPoint(box.right(), middle.y()),
                                    QPoint(middle.x(), box.top()), QPoint(middle.x(), box.bottom())})
            if (At(inside.x(), inside.y()) != Name(colour))
                return Failure("disc pixel", inside, colour);
        for (const QPoint outside :
             {QPoint(box.left() - 1, middle.y()), QPoint(box.right() + 1, middle.y()),
              QPoint(middle.x(), box.top() - 1), QPoint(middle.x(), box.bottom() + 1),
              box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            if (At(outside.x(), outside.y()) == Name(colour))
                return Failure("pixel outside the disc", outside, colour, false);
        return testing::AssertionSuccess();
    }

    // A rectangle on `box`: every pixel of its edge is `outline`, every pixel
    // of the ring just inside the edge is `fill`.
    testing::AssertionResult HasRectangle(QRect box, QColor outline, QColor fill) const
    {
        if (auto result = RingIs(box, outline); !result)
            return result;
        return RingIs(box.adjusted(1, 1, -1, -1), fill);
    }

    // A rounded body on `box`: the middle of each edge is `outline` with
    // `fill` inside it and the background beyond it; the box's corner pixels
    // are background, cut away by the rounding.
    testing::AssertionResult HasBody(QRect box, QColor outline, QColor fill, QColor background) const
    {
        const QPoint middle = Middle(box);
        const QPoint edges[] = {{box.left(), middle.y()}, {box.right(), middle.y()},
                                {middle.x(), box.top()}, {middle.x(), box.bottom()}};
        const QPoint inward[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (int i = 0; i < 4; ++i) {
            if (At(edges[i].x(), edges[i].y()) != Name(outline))
                return Failure("body edge", edges[i], outline);
            const QPoint in = edges[i] + inward[i];
            if (At(in.x(), in.y()) != Name(fill))
                return Failure("inside the body edge", in, fill);
            const QPoint out = edges[i] - inward[i];
            if (At(out.x(), out.y()) != Name(background))
                return Failure("outside the body edge", out, background);
        }
        for (const QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            if (At(corner.x(), corner.y()) != Name(background))
                return Failure("rounded corner", corner, background);
        return testing::AssertionSuccess();
    }

    int Count(QColor colour) const
    {
        int count = 0;
        for (int y = 0; y < FImage.height(); ++y)
            for (int x = 0; x < FImage.width(); ++x)
                count += FImage.pixel(x, y) == colour.rgb();
        return count;
    }

private:
    static QPoint Middle(QRect box) { return {box.left() + box.width() / 2, box.top() + box.height() / 2}; }

    testing::AssertionResult RingIs(QRect box, QColor colour) const
    {
        for (int x = box.left(); x <= box.right(); ++x)
            for (const int y : {box.top(), box.bottom()})
                if (At(x, y) != Name(colour))
                    return Failure("rectangle ring", {x, y}, colour);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (const int x : {box.left(), box.right()})
                if (At(x, y) != Name(colour))
                    return Failure("rectangle ring", {x, y}, colour);
        return testing::AssertionSuccess();
    }

    testing::AssertionResult Failure(const char *what, QPoint at, QColor colour, bool expected = true) const
    {
        return testing::AssertionFailure() << what << " at (" << at.x() << ", " << at.y() << ") is "
                                           << At(at.x(), at.y()) << (expected ? ", expected " : ", must not be ")
                                           << Name(colour);
    }

    QImage FImage;
};
