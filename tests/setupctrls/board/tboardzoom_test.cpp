/*
 * Checks zooming and panning of the board picture, and the reduced-scale JPEG decoding that
 * supplies its pixels. The fixture shows a striped picture at a quarter of its size per side, with
 * one highlight circle on it. The tests then drive the zoom by direct calls, keys, wheel and
 * mouse, and compare levels, geometry and pixels. Picture, circle and panel must move together and
 * return exactly to their first state at 100 %. The decoding tests at the end need no window.
 */
#include "tboardzoom_p.h"
#include "thighlightfixture.h"
#include "tspokennotice_p.h"

#include <QBuffer>
#include <QPainter>
#include <QWheelEvent>

namespace {

// Columns one pixel wide, dark and light in turn: what a picture with four
// times the pixels it is shown with holds and a copy enlarged from its
// 100 % view cannot.
QImage Stripes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, x % 2 ? qRgb(230, 230, 230) : qRgb(20, 20, 20));
    return image;
}

// How far neighbouring pixels along a row differ, on average.
double Contrast(const QImage &image, QRect area)
{
    // Only the top row of the area is read. A row of n pixels has n - 1 neighbouring pairs, so the
    // area must be at least two wide. Untouched stripes give 230 - 20 = 210 and fully blended ones
    // 0; the limits of 40 and 120 used below lie between.
    double sum = 0;
    for (int x = area.left(); x < area.right(); ++x)
        sum += std::abs(qGray(image.pixel(x, area.top())) - qGray(image.pixel(x + 1, area.top())));
    return sum / (area.width() - 1);
}

class BoardZoom : public ::testing::Test, public THighlightFixture {
protected:
    BoardZoom()
    {
        // The panel shows a picture of four times its pixels at its own size.
        Image->SetStretch(true);
        // With automatic sizing left on, the picture's own size would compete with the
        // setGeometry() below, and nothing would be shrunk at 100 %.
        Image->SetAutoSize(false);
        Image->SetPicture(PictureOf(Stripes(ImagePlace.size() * 4)));
        Image->setGeometry(ImagePlace);
        Circle = AddHighlight("Jumpers", htSettings, QRect(40, 30, 50, 20));
        ShowAndPaint();
        // Looked up only after the window has been shown and painted; the first test asserts that
        // it was found.
        Zoom = TBoardZoom::Of(Image);
    }

    // Draws the picture alone into a fresh image. A grab() of the panel would also include the
    // circle, its child widget, and disturb the contrast measurement.
    QImage Picture() const
    {
        QImage shown(Image->size(), QImage::Format_RGB32);
        shown.fill(Qt::white);
        QPainter painter(&shown);
        Image->DrawPicture(painter);
        return shown;
    }

    void Wheel(QPoint at, int notches, Qt::KeyboardModifiers modifiers)
    {
        // Qt reports 120 units of angle for one wheel notch. The pixel delta is left null, so the
        // receiver has to work from the angle.
        QWheelEvent wheel(at, Image->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                          modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Image, &wheel);
    }

    TBoardHighlight *Circle = nullptr;
    TBoardZoom *Zoom = nullptr;
};

TEST_F(BoardZoom, ZoomedInTheViewShowsThePicturesOwnPixels)
{
    ASSERT_NE(Zoom, nullptr);
    const QRect middle(QPoint(20, 75), QSize(100, 1));
    EXPECT_LT(Contrast(Picture(), middle), 40) << "at 100 % the stripes blend";

    Zoom->ZoomTo(400, QRectF(Image->geometry()).center());
    ASSERT_EQ(Zoom->Level(), 400);
    EXPECT_EQ(Image->DrawRect().size(), ImagePlace.size() * 4);
    EXPECT_GT(Contrast(Picture(), middle), 120) << "an enlarged copy of the 100 % view";
}

TEST_F(BoardZoom, CirclesScaleWithThePictureAndComeBackExactly)
{
    const QImage before = Host.grab().toImage();
    const QRect panelBefore = Image->geometry();
    const QRect circleBefore = Circle->geometry();
    // A point of the picture under the anchor stays under it.
    const QPoint anchor = panelBefore.topLeft() + QPoint(100, 75);
    // The distance from the picture's corner to the anchor at 100 %. At 400 % it is four times as
    // long, so an offset of (100, 75) puts the corner (400, 300) to the left of and above the
    // anchor.
    const QPointF onPicture = QPointF(anchor - panelBefore.topLeft() - Image->DrawRect().topLeft());

    Zoom->ZoomTo(400, anchor);
    const QRect picture = Image->DrawRect().translated(Image->pos());
    EXPECT_EQ(picture.size(), ImagePlace.size() * 4);
    EXPECT_EQ(QPointF(picture.topLeft()) + onPicture * 4, QPointF(anchor));
    EXPECT_EQ(Circle->size(), circleBefore.size() * 4);
    EXPECT_EQ(Circle->pos(), Image->DrawRect().topLeft() + circleBefore.topLeft() * 4);
    EXPECT_EQ(Image->geometry().topLeft(), QPoint(0, 0)) << "the panel fills the client area";
    // The circle's geometry is relative to the panel, which itself moves when zooming. Both
    // centres are therefore brought into the coordinates of the panel's parent before they are
    // subtracted.
    EXPECT_EQ(TBoardZoom::ShiftOf(Circle),
              (Circle->geometry().center() + Image->pos()) - (circleBefore.center() + panelBefore.topLeft()));

    // The key goes to the window, not to the panel. The comparisons that follow are exact, so
    // coming back may leave no rounding error in any rectangle or pixel.
    QTest::keyClick(&Host, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(Zoom->Level(), 100);
    EXPECT_EQ(Image->geometry(), panelBefore);
    EXPECT_EQ(Circle->geometry(), circleBefore);
    EXPECT_EQ(TBoardZoom::ShiftOf(Circle), QPoint());
    EXPECT_EQ(Host.grab().toImage(), before);
}

TEST_F(BoardZoom, KeysWheelAndMenuStepThroughTheLevelsWithinBounds)
{
    ASSERT_TRUE(Menu("&View"));
    EXPECT_EQ(TopCaptions().indexOf("&View"), TopCaptions().indexOf("&File") + 1);
    EXPECT_EQ(EntryNames("&View"), QStringList({"ZoomIn", "ZoomOut", "ActualSize"}));

    QTest::keyClick(&Host, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Zoom->Level(), 125);
    Wheel(QPoint(50, 50), 2, Qt::ControlModifier);
    EXPECT_EQ(Zoom->Level(), 200);
    // Nine notches are more than the levels left, so the zoom stops at 400 and the action for
    // going further is disabled. The same holds downwards, where 100 is the floor.
    Wheel(QPoint(50, 50), 9, Qt::ControlModifier);
    EXPECT_EQ(Zoom->Level(), 400);
    EXPECT_FALSE(Zoom->ZoomInAction()->isEnabled());
    QTest::keyClick(&Host, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Zoom->Level(), 300);
    Wheel(QPoint(50, 50), -9, Qt::ControlModifier);
    EXPECT_EQ(Zoom->Level(), 100);
    EXPECT_FALSE(Zoom->ZoomOutAction()->isEnabled());

    const auto *notice = Host.findChild<TSpokenNotice *>();
    ASSERT_NE(notice, nullptr);
    // The notice holds the level reached last, after all the steps above.
    EXPECT_EQ(notice->accessibleName(), "Zoom 100 %");
}

TEST_F(BoardZoom, PanningByWheelArrowsAndDragStaysOnThePicture)
{
    Zoom->ZoomTo(400, QPointF(0, 0));
    ASSERT_EQ(Zoom->Pan(), QPoint(0, 0));
    Wheel(QPoint(50, 50), -1, Qt::NoModifier);
    // One notch towards the user moves the view 40 pixels down the picture; an arrow key below
    // moves it by the same amount.
    EXPECT_EQ(Zoom->Pan(), QPoint(0, 40));

    // On a circle the arrows are the circle's; on the panel they pan.
    Circle->setFocus();
    QTest::keyClick(Circle, Qt::Key_Right);
    EXPECT_EQ(Zoom->Pan(), QPoint(0, 40));
    Image->setFocus();
    QTest::keyClick(Image, Qt::Key_Right);
    EXPECT_EQ(Zoom->Pan(), QPoint(40, 40));

    QTest::mousePress(Image, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(Image, QPoint(90, 80));
    QTest::mouseMove(Image, QPoint(80, 60));
    QTest::mouseRelease(Image, Qt::LeftButton, {}, QPoint(80, 60));
    // The pointer travels (-20, -40) and the picture follows it, so the pan grows by the opposite:
    // (40 + 20, 40 + 40) = (60, 80).
    EXPECT_EQ(Zoom->Pan(), QPoint(60, 80));

    Zoom->PanTo(QPoint(100000, -5));
    // The largest possible pan is the drawn size less the panel's. The huge x is cut to that width
    // and the negative y to 0, so the picture's last column meets the panel's right edge without a
    // gap.
    const QSize room = Image->DrawRect().size() - Image->size();
    EXPECT_EQ(Zoom->Pan(), QPoint(room.width(), 0));
    EXPECT_EQ(Image->DrawRect().bottomRight(), QPoint(Image->width() - 1, Image->DrawRect().bottom()));
}

TEST(TJpegImageScale, DecodesAtTheCoarsestScaleThatCoversTheSizeShown)
{
    const TJpegImage photo = PictureOf(QImage(2400, 2640, QImage::Format_RGB32)).Graphic()[0];
    // At n eighths the photograph decodes to 2400n/8 × 2640n/8. For 400 × 400 one eighth gives 300
    // × 330, which is too small, so two are used. For 800 × 800 three eighths would already cover,
    // yet four are expected: the scale goes up in doublings. Beyond full size it stays at eight,
    // and nothing is enlarged.
    const struct {
        QSize Shown;
        int Eighths;
        QSize Decoded;
    } cases[] = {
        {{300, 330}, 1, {300, 330}},   {{400, 400}, 2, {600, 660}},     {{600, 660}, 2, {600, 660}},
        {{800, 800}, 4, {1200, 1320}}, {{1600, 1600}, 8, {2400, 2640}}, {{5000, 5000}, 8, {2400, 2640}},
    };
    for (const auto &each : cases) {
        EXPECT_EQ(photo.EighthsCovering(each.Shown), each.Eighths) << each.Shown.width();
        EXPECT_EQ(photo.ImageCovering(each.Shown).size(), each.Decoded) << each.Shown.width();
    }
    // The reported dimensions remain those of the full photograph, whatever scales were decoded
    // before.
    EXPECT_EQ(QSize(photo.Width(), photo.Height()), QSize(2400, 2640));
}

// The decoding that checks the file, made at the size likely shown, is the
// one drawn: the same pixels as a decoding made for the drawing, and a file
// cut short is refused all the same.
TEST(TJpegImageScale, CheckingDecodingMadeAtTheLikelySizeGivesTheDrawnPixels)
{
    QImage pattern(800, 880, QImage::Format_RGB32);
    // Colours that change from pixel to pixel make decodings at different scales differ visibly,
    // so equal images below mean equal scales.
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            pattern.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pattern.save(&buffer, "JPEG", 90);

    // These sizes call for one, two and eight eighths of 800 × 880; the middle one decodes to 200
    // × 220 to cover 200 × 200.
    for (const QSize shown : {QSize(100, 110), QSize(200, 200), QSize(800, 880)}) {
        const TJpegImage kept = TJpegImage::Decode(bytes, shown);
        const TJpegImage later = TJpegImage::Decode(bytes);
        EXPECT_EQ(kept.ImageCovering(shown), later.ImageCovering(shown)) << shown.width();
    }
    // Half the bytes end in the middle of the picture data. The size hint must not let a reduced
    // decoding pass over that.
    EXPECT_THROW(TJpegImage::Decode(bytes.left(bytes.size() / 2), QSize(200, 200)), std::runtime_error);
}

} // namespace
