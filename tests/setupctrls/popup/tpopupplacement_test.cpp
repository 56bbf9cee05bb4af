#include "tpopupplacement_p.h"

#include <gtest/gtest.h>

namespace {

const QRect Screen(0, 0, 1024, 768);
const QSize Popup(243, 255);

struct TPlaceRow {
    const char *Case;
    QPoint Wanted;
    QRect Circle;
    QPoint Expected;
};

void PrintTo(const TPlaceRow &row, std::ostream *out) { *out << row.Case; }

class TPopupPlacementPlace : public testing::TestWithParam<TPlaceRow> {};

TEST_P(TPopupPlacementPlace, KeepsOnScreenAndBesideTheCircle)
{
    const TPlaceRow &row = GetParam();
    const QPoint place = TPopupPlacement::Place(QRect(row.Wanted, Popup), row.Circle, Screen);
    EXPECT_EQ(place, row.Expected);
    const QRect placed(place, Popup);
    EXPECT_TRUE(Screen.contains(placed));
    EXPECT_FALSE(placed.intersects(row.Circle));
}

// The 1024 × 768 case is the mode popup under its jumper row: pushed up by
// the bottom edge it would cover the row, so it goes to the row's left.
INSTANTIATE_TEST_SUITE_P(
    Cases, TPopupPlacementPlace,
    testing::Values(
        TPlaceRow{"fits where laid out", {100, 100}, QRect(500, 500, 100, 26), {100, 100}},
        TPlaceRow{"off the bottom, circle beside the clamped place", {195, 543}, QRect(438, 513, 100, 26), {195, 513}},
        TPlaceRow{"off the bottom over its circle", {195, 543}, QRect(400, 513, 100, 26), {157, 513}},
        TPlaceRow{"over its circle, nearest side below", {300, 300}, QRect(320, 250, 100, 60), {300, 310}},
        TPlaceRow{"over its circle, nearest side above", {300, 300}, QRect(320, 500, 100, 60), {300, 245}},
        TPlaceRow{"over its circle, nearest side right", {300, 300}, QRect(200, 100, 120, 600), {320, 300}},
        TPlaceRow{"over its circle at the right edge, goes left", {700, 300}, QRect(790, 0, 60, 768), {547, 300}},
        TPlaceRow{"off the left edge, then over its circle's corner", {-88, 144}, QRect(240, 100, 282, 47), {0, 147}}));

TEST(TPopupPlacement, APopupThatCannotLieBesideTheCircleIsOnlyKeptOnScreen)
{
    // The circle spans the screen both ways.
    const QRect circle(10, 10, 1004, 748);
    EXPECT_EQ(TPopupPlacement::Place(QRect(QPoint(900, 700), Popup), circle, Screen), QPoint(781, 513));
}

TEST(TPopupPlacement, APopupLargerThanTheScreenStartsAtItsLeftAndTopEdges)
{
    const QRect huge(-50, -60, 1100, 800);
    EXPECT_EQ(TPopupPlacement::Place(huge, QRect(0, 0, 10, 10), Screen), QPoint(0, 0));
    EXPECT_EQ(TPopupPlacement::ClampToScreen(QRect(QPoint(900, 600), Popup), Screen), QPoint(781, 513));
}

// At a fractional ratio of device to program pixels a window's place, size
// and frame may each round outwards on the screen; at a whole ratio they
// do not.
TEST(TPopupPlacement, WholePixelAreaGivesUpAPixelAtFractionalScales)
{
    const QRect monitor(1536, 0, 1536, 864);
    EXPECT_EQ(TPopupPlacement::WholePixelArea(monitor, 1.0), monitor);
    EXPECT_EQ(TPopupPlacement::WholePixelArea(monitor, 2.0), monitor);
    for (const qreal ratio : {1.25, 1.5, 1.75})
        EXPECT_EQ(TPopupPlacement::WholePixelArea(monitor, ratio), QRect(1537, 1, 1534, 862))
            << ratio;
}

} // namespace
