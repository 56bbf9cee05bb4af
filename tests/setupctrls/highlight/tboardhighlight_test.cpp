#include "thighlightlooks_p.h"
#include "tboardhighlight_p.h"
#include "thighlightfixture.h"

#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

QRgb Rgb(int red, int green, int blue)
{
    return qRgb(red, green, blue);
}

QRgb At(const QImage &image, QPoint point)
{
    return image.pixel(point) | 0xFF000000u;
}

// ------------------------------------------------------------ type table

// How far a pixel has moved from the mid-grey under it.
int Distance(QRgb pixel)
{
    return std::abs(qRed(pixel) - 128) + std::abs(qGreen(pixel) - 128) + std::abs(qBlue(pixel) - 128);
}

// Each channel moves from the grey towards the channel of `colour`.
bool MovesTowards(QRgb pixel, QColor colour)
{
    auto towards = [](int value, int target) { return target > 128 ? value > 128 : value < 128; };
    return towards(qRed(pixel), colour.red()) && towards(qGreen(pixel), colour.green())
        && towards(qBlue(pixel), colour.blue());
}

struct TTypeRow {
    THighlightType Type;
    QColor Colour; // as the user sees the ring
    const char *Kind;
};

void PrintTo(const TTypeRow &row, std::ostream *os)
{
    *os << row.Kind;
}

class THighlightTypeTable : public testing::TestWithParam<TTypeRow> {};

// On the ring, away from the bright look's white core, every look tints the
// picture towards the type's colour, more strongly from normal to hover to
// bright.
TEST_P(THighlightTypeTable, TypeTintsTheRingInItsColourAtRisingStrengths)
{
    const TTypeRow row = GetParam();
    THighlightFixture board;
    TBoardHighlight *highlight = board.AddHighlight("Grey", row.Type, QRect(40, 30, 65, 65));
    board.Paint();
    EXPECT_EQ(highlight->accessibleDescription(), row.Kind);
    const THighlightLooks &looks = TBoardHighlightPrivate::Of(*highlight).FLooks;
    const QPoint ring(58, 32);
    for (const QImage *look : {&looks.NormalBitmap(), &looks.HoverBitmap(), &looks.BrightBitmap()})
        EXPECT_TRUE(MovesTowards(At(*look, ring), row.Colour)) << QColor(At(*look, ring)).name().toStdString();
    EXPECT_LT(Distance(At(looks.NormalBitmap(), ring)), Distance(At(looks.HoverBitmap(), ring)));
    EXPECT_LT(Distance(At(looks.HoverBitmap(), ring)), Distance(At(looks.BrightBitmap(), ring)));
}

INSTANTIATE_TEST_SUITE_P(Rows, THighlightTypeTable,
                         testing::Values(TTypeRow{htOptions, Qt::blue, "Information"},
                                         TTypeRow{htSettings, Qt::yellow, "Setting"},
                                         TTypeRow{htCalibration, Qt::red, "Calibration"}));

// An information circle lies fainter on the picture than a setting's until
// it is hovered.
TEST(TBoardHighlight, InformationRestsFainterThanSettings)
{
    THighlightFixture board;
    TBoardHighlight *information = board.AddHighlight("Info", htOptions, QRect(20, 20, 65, 65));
    TBoardHighlight *setting = board.AddHighlight("Set", htSettings, QRect(120, 20, 65, 65));
    board.Paint();
    const QPoint ring(58, 32);
    EXPECT_LT(Distance(At(TBoardHighlightPrivate::Of(*information).FLooks.NormalBitmap(), ring)),
              Distance(At(TBoardHighlightPrivate::Of(*setting).FLooks.NormalBitmap(), ring)));
}

TEST(TBoardHighlight, StartsAsA65PixelSettingsHighlight)
{
    TBoardHighlight highlight;
    EXPECT_EQ(highlight.size(), QSize(65, 65));
    EXPECT_EQ(highlight.HighlightType(), htSettings);
    EXPECT_EQ(highlight.TintColor(), 0x00FFFFu);
    EXPECT_TRUE(highlight.CreatePopup());
    EXPECT_FALSE(highlight.Hovered());
    EXPECT_FALSE(TBoardHighlightPrivate::Of(highlight).FPrepared);
    EXPECT_EQ(TBoardHighlightPrivate::Of(highlight).Popup(), nullptr);
    EXPECT_TRUE(TBoardHighlightPrivate::Of(highlight).FLooks.IsEmpty());
}

// ----------------------------------------------------------- pixel table

struct TPixelRow {
    THighlightType Type;
    QPoint Point;
    QRgb Normal, Hover, Bright;
};

void PrintTo(const TPixelRow &row, std::ostream *os)
{
    *os << "type " << int(row.Type) << " at (" << row.Point.x() << ", " << row.Point.y() << ")";
}

class THighlightPixels : public testing::TestWithParam<TPixelRow> {};

// A 65 x 65 highlight over mid-grey: every look must come out exact.
TEST_P(THighlightPixels, LooksOverMidGrey)
{
    const TPixelRow row = GetParam();
    THighlightFixture board;
    ASSERT_EQ(At(board.Image->Picture().Graphic()->Image(), {5, 5}), Rgb(128, 128, 128));
    TBoardHighlight *highlight = board.AddHighlight("Grey", row.Type, QRect(40, 30, 65, 65));
    board.Paint();
    ASSERT_TRUE(TBoardHighlightPrivate::Of(*highlight).FPrepared);
    const THighlightLooks &looks = TBoardHighlightPrivate::Of(*highlight).FLooks;
    EXPECT_EQ(At(looks.NormalBitmap(), row.Point), row.Normal);
    EXPECT_EQ(At(looks.HoverBitmap(), row.Point), row.Hover);
    EXPECT_EQ(At(looks.BrightBitmap(), row.Point), row.Bright);
}

const QRgb Grey = qRgb(128, 128, 128);

INSTANTIATE_TEST_SUITE_P(
    Settings, THighlightPixels,
    testing::Values(
        TPixelRow{htSettings, {0, 0}, Grey, Grey, Grey},
        TPixelRow{htSettings, {64, 32}, Grey, Grey, Grey},
        TPixelRow{htSettings, {32, 32}, Rgb(138, 138, 118), Rgb(143, 143, 113), Rgb(148, 148, 108)},
        TPixelRow{htSettings, {56, 32}, Rgb(138, 138, 118), Rgb(143, 143, 113), Rgb(148, 148, 108)},
        TPixelRow{htSettings, {58, 32}, Rgb(160, 160, 96), Rgb(176, 176, 80), Rgb(255, 255, 0)},
        TPixelRow{htSettings, {60, 32}, Rgb(192, 192, 64), Rgb(223, 223, 32), Rgb(255, 255, 255)},
        TPixelRow{htSettings, {63, 32}, Rgb(144, 144, 112), Rgb(152, 152, 104), Rgb(192, 192, 64)}));

// The hover values of the blue type are worked out by hand (strength 0.5);
// the ring peak 191.5 must round to the even 192.
INSTANTIATE_TEST_SUITE_P(
    Options, THighlightPixels,
    testing::Values(
        TPixelRow{htOptions, {32, 32}, Rgb(123, 123, 133), Rgb(118, 118, 138), Rgb(108, 108, 148)},
        TPixelRow{htOptions, {60, 32}, Rgb(96, 96, 160), Rgb(64, 64, 192), Rgb(255, 255, 255)}));

// ------------------------------------------------------------- painting

struct TLookRow {
    bool Hovered, Active;
    const char *Expected;
};

class THighlightLookChoice : public testing::TestWithParam<TLookRow> {};

// Each paint is a copy of one look, chosen by hover and popup activation.
TEST_P(THighlightLookChoice, PaintCopiesTheChosenLook)
{
    const TLookRow row = GetParam();
    THighlightFixture board;
    TBoardHighlight *highlight = board.AddHighlight("Look", htSettings, QRect(40, 30, 65, 45));
    highlight->setCreatePopup(false);
    board.Paint();
    if (row.Hovered)
        highlight->MouseEnter();
    if (row.Active)
        highlight->SetPopupActive(true);

    const THighlightLooks &looks = TBoardHighlightPrivate::Of(*highlight).FLooks;
    const QImage &expected = QString(row.Expected) == "bright" ? looks.BrightBitmap()
        : QString(row.Expected) == "hover"                     ? looks.HoverBitmap()
                                                               : looks.NormalBitmap();
    EXPECT_EQ(TBoardHighlightPrivate::Of(*highlight).CurrentLook(), expected);
    const QImage painted = board.Image->grab(highlight->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted, expected);
}

INSTANTIATE_TEST_SUITE_P(States, THighlightLookChoice,
                         testing::Values(TLookRow{false, false, "normal"},
                                         TLookRow{true, false, "hover"},
                                         TLookRow{false, true, "hover"},
                                         TLookRow{true, true, "bright"}));

TEST(TBoardHighlight, LooksAreBuiltOnceAndKeptThroughTypeAndSizeChanges)
{
    THighlightFixture board;
    TBoardHighlight *highlight = board.AddHighlight("Once", htSettings, QRect(40, 30, 65, 65));
    board.Paint();
    const QImage before = TBoardHighlightPrivate::Of(*highlight).FLooks.NormalBitmap();
    highlight->SetHighlightType(htOptions);
    highlight->resize(30, 30);
    board.Paint();
    EXPECT_EQ(highlight->TintColor(), 0xFF0000u);
    EXPECT_EQ(TBoardHighlightPrivate::Of(*highlight).FLooks.NormalBitmap(), before);
}

// The looks start from what the user sees there: a highlight above another
// tints the lower one's look where they overlap.
TEST(TBoardHighlight, LooksIncludeLowerOverlappingHighlights)
{
    THighlightFixture board;
    board.AddHighlight("Lower", htOptions, QRect(20, 20, 60, 60));
    TBoardHighlight *upper = board.AddHighlight("Upper", htSettings, QRect(50, 40, 60, 50));
    board.Paint();

    // Worked out by hand. The lower (information, strength 0.25) tints the
    // grey inside its ring by 0.04 towards blue: 128 * 0.96 = 122.88 and
    // 122.88 + 255 * 0.04 = 133.08 give (123, 123, 133). The upper (setting,
    // strength 0.5) tints by 0.08 towards yellow: over that, 123 * 0.92 +
    // 255 * 0.08 = 133.56 and 133 * 0.92 = 122.36 give (134, 134, 122);
    // over the bare grey, 128 * 0.92 + 20.4 = 138.16 and 117.76 give
    // (138, 138, 118).
    const QImage &look = TBoardHighlightPrivate::Of(*upper).FLooks.NormalBitmap();
    EXPECT_EQ(At(look, {5, 5}), Rgb(123, 123, 133));    // outside its ellipse, over the lower's inside
    EXPECT_EQ(At(look, {15, 20}), Rgb(134, 134, 122));  // inside both
    EXPECT_EQ(At(look, {45, 25}), Rgb(138, 138, 118));  // inside its own over the bare picture
}

// A narrow, tall control gives an ellipse: its ring is thick at the top and
// bottom and thin at the left and right.
TEST(TBoardHighlight, NonSquareControlGivesAnEllipse)
{
    THighlightFixture board;
    TBoardHighlight *highlight = board.AddHighlight("Tall", htSettings, QRect(40, 5, 16, 137));
    board.Paint();
    const QImage &normal = TBoardHighlightPrivate::Of(*highlight).FLooks.NormalBitmap();
    const QRgb inside = At(normal, {7, 68});
    auto ringPixels = [&](QPoint from, QPoint step, int count) {
        int ring = 0;
        for (QPoint p = from; count-- > 0; p += step)
            ring += At(normal, p) != Grey && At(normal, p) != inside;
        return ring;
    };
    EXPECT_NE(inside, Grey);
    EXPECT_EQ(At(normal, {0, 0}), Grey);
    const int acrossLeft = ringPixels({0, 68}, {1, 0}, 8);
    const int downTop = ringPixels({7, 0}, {0, 1}, 68);
    EXPECT_GE(acrossLeft, 1);
    EXPECT_LE(acrossLeft, 3);
    EXPECT_GE(downTop, 14);
    EXPECT_LE(downTop, 17);
}

class THighlightTinySizes : public testing::TestWithParam<QSize> {};

// Below 2 pixels no ring fits: such a highlight shows the picture unchanged.
TEST_P(THighlightTinySizes, ShowThePictureUnchanged)
{
    const QSize size = GetParam();
    THighlightFixture board;
    TBoardHighlight *highlight = board.AddHighlight("Tiny", htSettings, QRect(QPoint(40, 30), size));
    board.Paint();
    highlight->MouseEnter();
    highlight->SetPopupActive(true);
    board.Paint();
    const QImage &bright = TBoardHighlightPrivate::Of(*highlight).FLooks.BrightBitmap();
    for (int y = 0; y < bright.height(); ++y)
        for (int x = 0; x < bright.width(); ++x)
            EXPECT_EQ(At(bright, {x, y}), Grey) << x << ", " << y;
}

INSTANTIATE_TEST_SUITE_P(Sizes, THighlightTinySizes,
                         testing::Values(QSize(1, 1), QSize(1, 40), QSize(40, 1), QSize(0, 0),
                                         QSize(0, 20)));

// Without a picture panel there is no picture to tint and no menu to fill,
// but a highlight still paints.
TEST(TBoardHighlight, PaintsWithoutAPicturePanel)
{
    TBoardHighlight alone;
    alone.SetTitle("Alone");
    alone.grab();
    EXPECT_TRUE(TBoardHighlightPrivate::Of(alone).FPrepared);
    EXPECT_EQ(alone.BoardMenu(), nullptr);
    EXPECT_EQ(TBoardHighlightPrivate::Of(alone).FLooks.NormalBitmap().size(), QSize(65, 65));
    EXPECT_EQ(At(TBoardHighlightPrivate::Of(alone).FLooks.NormalBitmap(), {0, 0}),
              alone.palette().color(QPalette::Window).rgb());
}

} // namespace
