/*
 * Checks which sizes a panel accepts while its picture dictates its size. Each row shows a panel
 * with a 300 × 200 picture in a window, asks for 250 × 120 and compares what remains. The
 * alignment decides which sides the picture still controls, and the maximum size caps the result.
 * The last test switches automatic sizing off and gets exactly what it asks for.
 */
#include "tboardimage.h"
#include "testpictures.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

struct TAutoSizeRow {
    const char *Case;
    TBoardImage::TAlign Align;
    QSize Maximum;
    QSize Expected; // after asking for 250 × 120
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the row
// type.
void PrintTo(const TAutoSizeRow &row, std::ostream *out) { *out << row.Case; }

class TBoardImageAutoSize : public testing::TestWithParam<TAutoSizeRow> {};

TEST_P(TBoardImageAutoSize, RefusesASizeItsPictureDoesNotAskFor)
{
    const TAutoSizeRow &row = GetParam();
    QWidget window;
    auto *image = new TBoardImage(&window);
    image->SetAlign(row.Align);
    image->setMaximumSize(row.Maximum);
    image->SetPicture(SolidPicture(300, 200));
    window.resize(600, 600);
    // Qt holds back the resize event of a hidden widget, so the window must be visible before the
    // resize under test.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    image->resize(250, 120);
    EXPECT_EQ(image->size(), row.Expected);
}

// Top alignment gives up the width (250 × 200), left alignment the height (300 × 120), and filling
// the parent both. Under the 280 × 150 maximum the picture's size is clamped, and the request is
// still refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, TBoardImageAutoSize,
    testing::Values(TAutoSizeRow{"free", TBoardImage::alNone, QSize(1000, 1000), QSize(300, 200)},
                    TAutoSizeRow{"aligned to the top", TBoardImage::alTop, QSize(1000, 1000), QSize(250, 200)},
                    TAutoSizeRow{"aligned to the left", TBoardImage::alLeft, QSize(1000, 1000), QSize(300, 120)},
                    TAutoSizeRow{"filling its parent", TBoardImage::alClient, QSize(1000, 1000), QSize(250, 120)},
                    TAutoSizeRow{"within constraints", TBoardImage::alNone, QSize(280, 150), QSize(280, 150)}));

TEST(TBoardImageAutoSize, WithoutAutoSizeAnySizeGoes)
{
    QWidget window;
    auto *image = new TBoardImage(&window);
    image->SetAutoSize(false);
    image->SetPicture(SolidPicture(300, 200));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    image->resize(250, 120);
    EXPECT_EQ(image->size(), QSize(250, 120));
}

} // namespace
