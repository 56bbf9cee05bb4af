#include "teventually.h"
#include "tleavegrace_p.h"

#include <QCursor>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// The pointer, as the grace sees it, on the offscreen platform's screen;
// the popup stands at 400, 100.
const QRect Popup(400, 100, 200, 150);

class TLeaveGraceTest : public testing::Test {
protected:
    void SetUp() override
    {
        QCursor::setPos(300, 175);
        Grace.Start([] { return Popup; }, [this] { ++Reached; }, [this] { ++Lost; });
        Started.start();
    }

    // Steps the pointer from its place toward `to` by 5 pixels every 16 ms,
    // about 300 pixels a second.
    static void Glide(QPoint to)
    {
        QPoint at = QCursor::pos();
        while (at != to) {
            const QPoint left = to - at;
            const int step = std::min(5, std::max(std::abs(left.x()), std::abs(left.y())));
            at += QPoint(left.x() == 0 ? 0 : (left.x() > 0 ? step : -step),
                         left.y() == 0 ? 0 : (left.y() > 0 ? step : -step));
            QCursor::setPos(at);
            QTest::qWait(16);
        }
    }

    TLeaveGrace Grace;
    int Reached = 0;
    int Lost = 0;
    QElapsedTimer Started;
};

TEST_F(TLeaveGraceTest, PointerGlidingIntoThePopupReachesIt)
{
    Glide({420, 175}); // 120 pixels, about 0.4 s: longer than the patience
    EXPECT_EVENTUALLY(Reached == 1);
    EXPECT_EQ(Lost, 0);
    EXPECT_FALSE(Grace.Active());
}

TEST_F(TLeaveGraceTest, PointerThatStaysPutIsLostAfterThePatience)
{
    EXPECT_EVENTUALLY(Lost == 1);
    EXPECT_GE(Started.elapsed(), TLeaveGrace::Patience);
    EXPECT_EQ(Reached, 0);
}

TEST_F(TLeaveGraceTest, PointerTurningAwayIsLostAtOnce)
{
    QTest::qWait(40);
    QCursor::setPos(300 - TLeaveGrace::Wobble - 20, 175);
    EXPECT_EVENTUALLY(Lost == 1);
    EXPECT_LT(Started.elapsed(), TLeaveGrace::Patience);
    EXPECT_EQ(Reached, 0);
}

TEST_F(TLeaveGraceTest, StoppedGraceGivesNoVerdict)
{
    Grace.Stop();
    QTest::qWait(TLeaveGrace::Patience + 100);
    QCursor::setPos(450, 175);
    QTest::qWait(60);
    EXPECT_EQ(Reached + Lost, 0);
}

// Natively on Wayland the popup's rectangle is only where the program
// asked for it; a pointer that keeps moving, whichever way, is on its way,
// and it has arrived when the popup says so, wherever the rectangle is.
class TLeaveGracePlacesUnknown : public TLeaveGraceTest {
protected:
    void SetUp() override
    {
        Grace.SetPlacesUnknown([this] { return Inside; });
        TLeaveGraceTest::SetUp();
    }

    bool Inside = false;
};

TEST_F(TLeaveGracePlacesUnknown, PointerMovingAwayFromTheAskedPlaceIsStillOnItsWay)
{
    Glide({150, 175}); // 150 pixels away from where the popup was asked for, 0.5 s
    EXPECT_EQ(Lost, 0);
    EXPECT_TRUE(Grace.Active());
    Glide({420, 175}); // into the rectangle: no verdict, the popup did not hear it
    EXPECT_EQ(Reached + Lost, 0);
    Inside = true;
    EXPECT_EVENTUALLY(Reached == 1);
    EXPECT_EQ(Lost, 0);
}

TEST_F(TLeaveGracePlacesUnknown, PointerThatStopsIsLostAfterThePatience)
{
    Glide({200, 175});
    QElapsedTimer stopped;
    stopped.start();
    EXPECT_EVENTUALLY(Lost == 1);
    EXPECT_GE(stopped.elapsed(), TLeaveGrace::Patience - 20); // the last move is seen at the next look
    EXPECT_EQ(Reached, 0);
}

} // namespace
