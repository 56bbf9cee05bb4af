#include "thighlightlooks_p.h"
#include "tboardhighlight.h"
#include "tboardhighlight_p.h"
#include "tboardimage.h"
#include "tjumperframe_p.h"
#include "tmainform.h"
#include "ttwojumper.h"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every window of this test program lies on a screen with two device
// pixels to the pixel. Set before the application object exists, which
// reads it.
const bool TwoDevicePixelsPerPixel = qputenv("QT_SCALE_FACTOR", "2");

class HighDpi : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(TwoDevicePixelsPerPixel);
        ASSERT_EQ(Form.devicePixelRatioF(), 2.0);
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        Form.BoardImage1->grab(); // the first paint builds the looks
        ASSERT_TRUE(TBoardHighlightPrivate::Of(*Form.ModeHighlight).FPrepared);
    }

    // The photograph as the picture panel paints it, in device pixels.
    QImage PanelPicture() const
    {
        QImage picture(Form.BoardImage1->size() * 2, QImage::Format_RGB32);
        picture.setDevicePixelRatio(2);
        QPainter painter(&picture);
        Form.BoardImage1->DrawPicture(painter);
        return picture;
    }

    TMainForm Form;
};

// The looks hold a device pixel for each pixel of the screen, and outside
// the ring they are the photograph exactly where the panel shows it, at its
// full resolution rather than a pixel-sized copy blown up.
TEST_F(HighDpi, CircleLooksAreBuiltAtDevicePixelsOverThePhotograph)
{
    const TBoardHighlight *mode = Form.ModeHighlight; // 100 x 26 at 126, 292
    const QImage &normal = TBoardHighlightPrivate::Of(*mode).FLooks.NormalBitmap();
    EXPECT_EQ(normal.size(), QSize(200, 52));
    EXPECT_EQ(normal.devicePixelRatio(), 2.0);
    const QImage under = PanelPicture().copy(QRect(mode->pos() * 2, normal.size()));
    for (const QPoint corner : {QPoint(0, 0), QPoint(1, 1), QPoint(199, 0), QPoint(0, 51), QPoint(198, 50)})
        EXPECT_EQ(normal.pixel(corner), under.pixel(corner)) << corner.x() << ", " << corner.y();
    // A blown-up copy would repeat each pixel in pairs along the top row.
    int pairs = 0;
    for (int x = 0; x < 40; x += 2)
        pairs += under.pixel(x, 0) == under.pixel(x + 1, 0);
    EXPECT_LT(pairs, 20);
}

// The bright look keeps its white core at device pixels, and the panel
// paints the look one to one, not scaled again.
TEST_F(HighDpi, BrightRingIsPaintedOneToOne)
{
    TBoardHighlight *mode = Form.ModeHighlight;
    const QImage &bright = TBoardHighlightPrivate::Of(*mode).FLooks.BrightBitmap();
    int nearWhite = 0;
    for (int x = 100; x < bright.width(); ++x) {
        const QColor colour = bright.pixelColor(x, 26);
        nearWhite += std::min({colour.red(), colour.green(), colour.blue()}) >= 231;
    }
    EXPECT_GE(nearWhite, 1);

    mode->MouseEnter();
    mode->SetPopupActive(true);
    const QImage painted = Form.BoardImage1->grab(mode->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted.size(), bright.size());
    EXPECT_EQ(painted, bright);
}

// Jumpers are pixel art laid out pixel by pixel: each drawing pixel becomes
// a 2 x 2 block of device pixels, never smoothed.
TEST_F(HighDpi, JumpersScaleUpPixelForPixel)
{
    for (TTwoJumper *jumper : {Form.RS232JumperA, Form.RS422JumperA}) {
        const QImage painted = jumper->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage turned = TJumperFramePrivate::Of(*jumper).FTurned;
        ASSERT_EQ(turned.size(), QSize(16, 32));
        QImage expected = turned.scaled(turned.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        expected.setDevicePixelRatio(2);
        EXPECT_EQ(painted, expected) << jumper->objectName().toStdString();
    }
}

} // namespace
