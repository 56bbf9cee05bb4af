/*
 * Checks how the board panel sizes, places and paints its picture. Each test sets the panel up
 * through its public setters, then reads back its size, position, DrawRect(), private state or
 * grabbed pixels. Painting is part of the behaviour under test: the panel centres itself on its
 * parent during a paint, so position checks come after a grab(). Most tests switch automatic
 * sizing off before giving the panel a fixed size, since the picture would otherwise dictate it.
 */
#include "tboardimage.h"
#include "tboardimage_p.h"
#include "testpictures.h"
#include "tstarttourevent_p.h"

#include <QMainWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Counts the paints that reach the panel, to tell a repaint from none.
class TCountingImage : public TBoardImage {
public:
    using TBoardImage::TBoardImage;
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++Paints;
        TBoardImage::paintEvent(event);
    }
};

TEST(TBoardImage, StartsSquareEmptyAndAutoSized)
{
    TBoardImage image;
    EXPECT_EQ(image.size(), QSize(105, 105));
    EXPECT_DOUBLE_EQ(TBoardImagePrivate::Of(image).FAspectRatio, 1.0);
    EXPECT_TRUE(image.AutoSize());
    EXPECT_TRUE(image.Scale());
    EXPECT_TRUE(image.IsCenteredOnForm());
    EXPECT_FALSE(image.Stretch());
    EXPECT_FALSE(TBoardImagePrivate::Of(image).FDesignRecorded);
    EXPECT_FALSE(image.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST(TBoardImage, AspectRatioFollowsThePicture)
{
    TBoardImage image;
    image.SetPicture(SolidPicture(600, 660));
    // The ratio is height over width: 660 / 600 = 1.1.
    EXPECT_DOUBLE_EQ(TBoardImagePrivate::Of(image).FAspectRatio, 1.1);
    image.Picture().Clear(); // an empty picture keeps the last ratio
    EXPECT_DOUBLE_EQ(TBoardImagePrivate::Of(image).FAspectRatio, 1.1);
}

TEST(TBoardImage, AutoSizeTakesThePictureSizeWithinConstraints)
{
    TBoardImage free;
    free.SetPicture(SolidPicture(600, 660));
    EXPECT_EQ(free.size(), QSize(600, 660));

    TBoardImage constrained;
    // The limit is in place before the picture arrives. Each side is then cut on its own, so 600 ×
    // 660 becomes 400 × 400 and the picture's ratio is not kept.
    constrained.setMaximumSize(400, 400);
    constrained.SetPicture(SolidPicture(600, 660));
    EXPECT_EQ(constrained.size(), QSize(400, 400));
}

TEST(TBoardImage, DrawRectByMode)
{
    TBoardImage image;
    image.SetAutoSize(false);
    image.resize(400, 400);
    image.SetPicture(SolidPicture(600, 660));
    EXPECT_EQ(image.DrawRect(), QRect(0, 0, 600, 660));
    image.SetCenter(true);
    // Half the difference on each axis: (400 - 600) / 2 = -100 and (400 - 660) / 2 = -130.
    // Negative offsets stand, so an oversized picture is cropped evenly on both sides.
    EXPECT_EQ(image.DrawRect(), QRect(-100, -130, 600, 660));
    image.SetStretch(true);
    // Stretching takes precedence over centring, which is still on here, and it ignores the
    // picture's ratio.
    EXPECT_EQ(image.DrawRect(), QRect(0, 0, 400, 400));
}

TEST(TBoardImage, StretchSqueezesThePhotographIntoThePanel)
{
    // Left half red, right half blue: after a 2/3 horizontal squeeze the
    // colour boundary moves from x = 300 to x = 200.
    QImage source(600, 660, QImage::Format_RGB32);
    source.fill(Qt::blue);
    for (int y = 0; y < 660; ++y)
        for (int x = 0; x < 300; ++x)
            source.setPixel(x, y, qRgb(255, 0, 0));
    const TPicture picture = PictureOf(source);

    TBoardImage image;
    image.SetAutoSize(false);
    image.setMaximumSize(400, 400);
    image.resize(400, 400);
    image.SetPicture(picture);
    image.SetStretch(true);
    image.setCenterOnForm(false);
    const QImage shown = image.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(400, 400));
    // The samples lie ten pixels either side of the boundary at x = 200, and the threshold is 200
    // instead of 255, which leaves room for JPEG loss and for blending in the scaling.
    EXPECT_GT(qRed(shown.pixel(190, 200)), 200);
    EXPECT_GT(qBlue(shown.pixel(210, 200)), 200);
    EXPECT_GT(qBlue(shown.pixel(399, 399)), 200); // the whole panel is covered
    EXPECT_TRUE(image.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST(TBoardImage, OpaqueOnlyWhenThePictureCoversThePanel)
{
    TBoardImage image;
    image.SetAutoSize(false);
    image.resize(400, 400);
    image.SetPicture(SolidPicture(300, 300));
    // A 300 × 300 picture leaves a strip of the 400 × 400 panel unpainted. With the opaque
    // attribute set, Qt would not clear that strip first and stale pixels could show there.
    EXPECT_FALSE(image.testAttribute(Qt::WA_OpaquePaintEvent));
    image.SetStretch(true);
    EXPECT_TRUE(image.testAttribute(Qt::WA_OpaquePaintEvent));
    // Transparency overrides coverage: the stretched picture still fills the panel, yet the
    // attribute has to go.
    image.SetTransparent(true);
    EXPECT_FALSE(image.testAttribute(Qt::WA_OpaquePaintEvent));
}

struct TCentringCase {
    QSize Parent;
    QPoint Expected;
};

class TBoardImageCentring : public testing::TestWithParam<TCentringCase> {};

TEST_P(TBoardImageCentring, CentresOnTheParentAtEachPaint)
{
    QWidget parent;
    parent.resize(GetParam().Parent);
    auto *image = new TBoardImage(&parent);
    image->SetAutoSize(false);
    image->setGeometry(195, 133, 400, 400);
    // Until this paint the panel still stands at the (195, 133) set above.
    image->grab(); // a paint
    EXPECT_EQ(image->pos(), GetParam().Expected);
    EXPECT_EQ(QPoint(image->DesignLeft(), image->DesignTop()), QPoint(195, 133));
}

// Each coordinate is (parent - 400) / 2, rounded towards zero: 1032 gives 316, and 1033 gives
// 316.5 and so 316 as well. A parent 300 wide gives -50, so a panel wider than its parent sticks
// out equally on both sides.
INSTANTIATE_TEST_SUITE_P(ParentSizes, TBoardImageCentring,
                         testing::Values(TCentringCase{{1032, 746}, {316, 173}},
                                         TCentringCase{{1033, 746}, {316, 173}},
                                         TCentringCase{{300, 746}, {-50, 173}}));

TEST(TBoardImage, CentresOnTheOuterSizeOfAForm)
{
    QMainWindow form;
    form.setCentralWidget(new QWidget(&form));
    form.resize(800, 600);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto *image = new TBoardImage(form.centralWidget());
    image->SetAutoSize(false);
    image->resize(400, 400);
    image->grab();
    // The reference is the frame of the top-level window, not the central widget that is the
    // panel's parent. It is read at run time because the decoration's size depends on the window
    // system.
    const QSize outer = form.frameGeometry().size();
    EXPECT_EQ(image->pos(), QPoint((outer.width() - 400) / 2, (outer.height() - 400) / 2));
}

TEST(TBoardImage, DesignPositionIsKeptAfterTheParentResizes)
{
    QWidget parent;
    parent.resize(1032, 746);
    auto *image = new TBoardImage(&parent);
    image->SetAutoSize(false);
    image->setGeometry(195, 133, 400, 400);
    image->grab();
    parent.resize(600, 500);
    // The second paint centres afresh: (600 - 400) / 2 = 100 and (500 - 400) / 2 = 50. The design
    // position must ignore the panel's own moves, or it would now hold a centred position instead
    // of (195, 133).
    image->grab();
    EXPECT_EQ(image->pos(), QPoint(100, 50));
    EXPECT_EQ(image->DesignLeft(), 195);
    EXPECT_EQ(image->DesignTop(), 133);
}

TEST(TBoardImage, EqualWritesDoNotRepaint)
{
    TCountingImage image;
    image.SetAutoSize(false);
    image.resize(100, 100);
    image.SetPicture(SolidPicture(100, 100));
    image.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&image));
    // Paints still pending from the show are drained first, otherwise they would be counted
    // against the setters below.
    QCoreApplication::processEvents();
    const int before = image.Paints;
    image.SetStretch(false);
    image.SetCenter(false);
    image.SetScale(true);
    image.SetTransparent(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(image.Paints, before);
    // A real change must raise the count, which proves that the counter would have noticed a
    // repaint above.
    image.SetStretch(true);
    QCoreApplication::processEvents();
    EXPECT_GT(image.Paints, before);
}

TEST(TBoardImage, UndecodableDataIsAClearError)
{
    try {
        TJpegImage::Decode(QByteArray("not a jpeg at all"));
        FAIL() << "no error raised";
    } catch (const std::runtime_error &error) {
        EXPECT_NE(std::string(error.what()).find("JPEG"), std::string::npos) << error.what();
    }
}

TEST(TBoardImage, StartTourWithoutFirstDoesNothing)
{
    TBoardImage image;
    TStartTourEvent tour;
    // sendEvent() passes on what the receiver's event handling returned, so true means the panel
    // accepts the event even though this test set nothing up to answer it.
    EXPECT_TRUE(QCoreApplication::sendEvent(&image, &tour));
}

} // namespace
