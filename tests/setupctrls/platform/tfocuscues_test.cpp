#include "tfocuscues_p.h"
#include "ttwojumper.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A check box and two jumper drawings in a window, as on the mode panel,
// where picking a jumper hides the focused check box.
class TFocusCuesTest : public testing::Test {
protected:
    void SetUp() override
    {
        Check = new QCheckBox("RS-485 Termination", &Window);
        Check->setGeometry(10, 10, 150, 20);
        First = new TTwoJumper(&Window);
        First->move(10, 40);
        Second = new TTwoJumper(&Window);
        Second->move(60, 40);
        Window.resize(200, 100);
        Window.show();
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    // A jumper's look without a ring: both jumpers are drawn alike.
    static bool Ringed(TTwoJumper *jumper, TTwoJumper *other)
    {
        return jumper->grab().toImage() != other->grab().toImage();
    }

    QWidget Window;
    QCheckBox *Check = nullptr;
    TTwoJumper *First = nullptr;
    TTwoJumper *Second = nullptr;
};

TEST_F(TFocusCuesTest, FocusPassedOnAfterMouseUseDrawsNoRing)
{
    QTest::mouseClick(Check, Qt::LeftButton);
    ASSERT_TRUE(Check->hasFocus());
    Check->hide(); // Qt moves the focus on, with a Tab reason
    ASSERT_TRUE(First->hasFocus());
    EXPECT_FALSE(TFocusCues::Visible());
    EXPECT_FALSE(Ringed(First, Second));
}

TEST_F(TFocusCuesTest, TabShowsTheRingAndAClickHidesItAgain)
{
    QTest::mouseClick(Check, Qt::LeftButton);
    QTest::keyClick(Check, Qt::Key_Tab);
    ASSERT_TRUE(First->hasFocus());
    EXPECT_TRUE(TFocusCues::Visible());
    EXPECT_TRUE(Ringed(First, Second));

    QTest::mouseClick(&Window, Qt::LeftButton, {}, QPoint(190, 90));
    EXPECT_FALSE(TFocusCues::Visible());
    EXPECT_FALSE(Ringed(First, Second));

    QTest::keyClick(First, Qt::Key_A); // any key on the jumper itself
    EXPECT_TRUE(Ringed(First, Second));
}

} // namespace
