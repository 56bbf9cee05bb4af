#include "tjumpershot.h"
#include "tradiopanel.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

// What a jumper drawing may add for the maker: a mark at pin 1 that turns
// with the header, and its caption written beside it. Both are off until
// asked for, and then the drawing is the one it always was.
namespace {

const std::string White = "#ffffff";

// The mark is a 3 × 3 square left of pin 1 on the middle line of the 43 × 18
// upright drawing; where its middle pixel lands once turned, and where the
// middle pixel of the same square at the far end lands.
struct TRow {
    TOrientationType Orientation;
    QSize Size;
    QPoint Mark;
    QPoint FarEnd;
    const char *Where;
};
const TRow Rows[] = {
    {otUp, QSize(43, 18), QPoint(3, 9), QPoint(39, 8), "left"},
    {otDown, QSize(43, 18), QPoint(39, 8), QPoint(3, 9), "right"},
    {otLeft, QSize(18, 43), QPoint(9, 39), QPoint(8, 3), "bottom"},
    {otRight, QSize(18, 43), QPoint(8, 3), QPoint(9, 39), "top"},
};

template <typename T>
TJumperShot Shot(TOrientationType orientation, QSize size, bool mark, bool fitted = false)
{
    T jumper;
    jumper.SetOrientation(orientation);
    jumper.resize(size);
    jumper.setPinOneMark(mark);
    if constexpr (std::is_same_v<T, TTwoJumper>)
        jumper.SetClosed(fitted);
    else
        jumper.SetJumperState(fitted ? jsLeft : jsOpen);
    return TJumperShot(jumper);
}

int WhitePixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == Qt::white;
    return count;
}

TEST(PinOneMark, TurnsWithTheHeaderInEveryOrientation)
{
    for (const TRow &row : Rows)
        for (const bool fitted : {false, true}) {
            const TJumperShot shot = Shot<TThreeJumper>(row.Orientation, row.Size, true, fitted);
            ASSERT_EQ(shot.Size(), row.Size) << row.Where;
            EXPECT_EQ(shot.At(row.Mark.x(), row.Mark.y()), White) << "pin 1 at the " << row.Where;
            EXPECT_NE(shot.At(row.FarEnd.x(), row.FarEnd.y()), White) << "pin 1 at the " << row.Where;
            EXPECT_EQ(WhitePixels(shot.Image()), 9) << "pin 1 at the " << row.Where;
        }
}

TEST(PinOneMark, OffByDefaultAndOnlyTheMarkChanges)
{
    for (const TRow &row : Rows) {
        TThreeJumper fresh;
        EXPECT_FALSE(fresh.PinOneMark());
        const QImage plain = Shot<TThreeJumper>(row.Orientation, row.Size, false).Image();
        const QImage marked = Shot<TThreeJumper>(row.Orientation, row.Size, true).Image();
        EXPECT_EQ(WhitePixels(plain), 0);
        int changed = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < plain.width(); ++x)
                changed += plain.pixel(x, y) != marked.pixel(x, y);
        EXPECT_EQ(changed, 9) << row.Where;
    }
    // A two-pin header marks its pin 1 the same way.
    const TJumperShot two = Shot<TTwoJumper>(otUp, QSize(34, 18), true);
    EXPECT_EQ(two.At(3, 9), White);
    EXPECT_EQ(WhitePixels(two.Image()), 9);
}

TEST(ShowCaption, WritesTheCaptionBesideTheJumperAndFollowsIt)
{
    TRadioPanel panel;
    panel.resize(240, 100);
    auto *jumper = new TTwoJumper(&panel);
    jumper->setGeometry(8, 20, 34, 18);
    jumper->SetCaption(QStringLiteral("Termination"));
    EXPECT_EQ(panel.findChildren<QLabel *>().size(), 0);
    jumper->setShowCaption(true);
    panel.show();
    ASSERT_EQ(panel.findChildren<QLabel *>().size(), 1);
    const QLabel *label = panel.findChildren<QLabel *>().constFirst();
    EXPECT_EQ(label->text(), "Termination");
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(label->x(), 8 + 34 + 4);
    EXPECT_EQ(label->geometry().center().y(), jumper->geometry().center().y());
    jumper->move(100, 50);
    jumper->SetCaption(QStringLiteral("Bias"));
    EXPECT_EQ(label->text(), "Bias");
    EXPECT_EQ(label->x(), 100 + 34 + 4);
    jumper->setShowCaption(false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(panel.findChildren<QLabel *>().size(), 0);
}

} // namespace
