/*
 * Checks the three-pin jumper's drawing, its clicks and the rule that it may be barred from
 * standing open. The drawing tests set a state, take a TJumperShot and look for boxes and discs at
 * fixed pixels, both upright and turned. The click and repaint tests need an exposed window, so
 * they show the jumper or its parent first. Tables of cases feed the parameterised tests, and what
 * is shared with the two-pin jumper is tested apart.
 */
#include "tjumpershot.h"
#include "tjumperframe_p.h"
#include "tpaintcounter.h"
#include "tradiopanel.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <type_traits>
#include <vector>

namespace {

const QColor Black(0, 0, 0);
const QColor Grey(0x80, 0x80, 0x80);
const QColor Maroon(0x80, 0, 0);
const QColor Yellow(0xFF, 0xFF, 0);

QColor ButtonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// Right and bottom are given one past the last pixel: Box(15, 0, 43, 18) reaches the edge of the
// 43 × 18 drawing, and a pin such as Box(7, 6, 13, 12) is 6 × 6.
QRect Box(int left, int top, int right, int bottom)
{
    return TJumperShot::Box(left, top, right, bottom);
}

// The pin boxes of the 43 × 18 upright drawing.
const QRect UprightPins[] = {Box(7, 6, 13, 12), Box(18, 6, 24, 12), Box(30, 6, 36, 12)};
// The same pins on the board's 18 × 43 jumper lying otLeft, pin 1 first.
const QRect LeftPins[] = {Box(6, 30, 12, 36), Box(6, 19, 12, 25), Box(6, 7, 12, 13)};

// The frame's defaults, shared with the two-pin jumper, are in
// tjumperframe_test.cpp.
TEST(TThreeJumper, NewJumperIsOpenAndMayStayOpen)
{
    static_assert(!std::is_base_of_v<TTwoJumper, TThreeJumper>,
                  "option panels must not take three-pin jumpers for two-pin ones");
    TThreeJumper jumper;
    EXPECT_EQ(jumper.JumperState(), jsOpen);
    EXPECT_TRUE(jumper.AllowOpen());
}

TEST(TThreeJumper, OpenHeaderIsTheBodyWithThreePinsOnly)
{
    TThreeJumper jumper;
    const TJumperShot shot(jumper);
    ASSERT_EQ(shot.Size(), QSize(43, 18));
    EXPECT_TRUE(shot.HasBody(Box(1, 1, 42, 17), Black, Grey, ButtonFace()));
    for (const QRect pin : UprightPins)
        EXPECT_TRUE(shot.HasDisc(pin, Yellow));
    // Maroon is the colour of the fitted jumper, so no such pixel means that none is drawn.
    EXPECT_EQ(shot.Count(Maroon), 0);
    // Flipped top to bottom the picture must stay the same, which catches a pin or edge drawn one
    // row off.
    EXPECT_EQ(shot.Image(), shot.Image().mirrored(false, true));
}

struct TStateDrawing {
    TJumperState State;
    QRect Jumper;     // in the upright drawing
    QPoint BodyShows; // a point of the body beside the jumper
};

class TThreeJumperStates : public testing::TestWithParam<TStateDrawing> {};

// On the left the jumper spans columns 0 to 26 and so covers pins 1 and 2, which end at column 23,
// but not pin 3 from column 30. On the right it starts at column 15 and covers pins 2 and 3. The
// pins must show in both cases, covered or not.
TEST_P(TThreeJumperStates, JumperCoversOnePairOverTheBody)
{
    TThreeJumper jumper;
    jumper.SetJumperState(GetParam().State);
    const TJumperShot shot(jumper);
    EXPECT_TRUE(shot.HasRectangle(GetParam().Jumper, Black, Maroon));
    EXPECT_EQ(shot.At(GetParam().BodyShows.x(), GetParam().BodyShows.y()), TJumperShot::Name(Grey));
    for (const QRect pin : UprightPins)
        EXPECT_TRUE(shot.HasDisc(pin, Yellow));
}

INSTANTIATE_TEST_SUITE_P(States, TThreeJumperStates,
                         testing::Values(TStateDrawing{jsLeft, Box(0, 0, 27, 18), {38, 9}},
                                         TStateDrawing{jsRight, Box(15, 0, 43, 18), {4, 9}}),
                         [](const testing::TestParamInfo<TStateDrawing> &info) {
                             return std::string(info.param.State == jsLeft ? "Left" : "Right");
                         });

// Turned to otLeft, an upright column x becomes row 43 - x, with box edges swapped. The left
// jumper, 0 to 27, lands on 16 to 43, and the right one, 15 to 43, on 0 to 28. Pin 1, 7 to 13,
// lands on 30 to 36, near the bottom.
struct TBoardCase {
    TJumperState State;
    QRect UprightJumper;
    QRect ShownJumper;
};

class TThreeJumperOnTheBoard : public testing::TestWithParam<TBoardCase> {};

TEST_P(TThreeJumperOnTheBoard, LyingLeftPutsPinOneAtTheBottom)
{
    TThreeJumper jumper;
    // Sized and turned before its first paint, the jumper keeps the size it was given; the
    // assertion on the shot's size relies on that.
    jumper.resize(18, 43);
    jumper.SetOrientation(otLeft);
    jumper.SetJumperState(GetParam().State);
    const TJumperShot shot(jumper);
    ASSERT_EQ(shot.Size(), QSize(18, 43));

    // The frame's own drawing stays upright at 43 × 18 while the shown one is 18 × 43. Checking
    // both tells a fault in the drawing from one in the turning.
    const TJumperShot upright(TJumperFramePrivate::Of(jumper).FDrawing);
    ASSERT_EQ(upright.Size(), QSize(43, 18));
    EXPECT_TRUE(upright.HasRectangle(GetParam().UprightJumper, Black, Maroon));
    for (const QRect pin : UprightPins)
        EXPECT_TRUE(upright.HasDisc(pin, Yellow));

    EXPECT_TRUE(shot.HasRectangle(GetParam().ShownJumper, Black, Maroon));
    for (const QRect pin : LeftPins)
        EXPECT_TRUE(shot.HasDisc(pin, Yellow));
}

INSTANTIATE_TEST_SUITE_P(States, TThreeJumperOnTheBoard,
                         testing::Values(TBoardCase{jsLeft, Box(0, 0, 27, 18), Box(0, 16, 18, 43)},
                                         TBoardCase{jsRight, Box(15, 0, 43, 18), Box(0, 0, 18, 28)}),
                         [](const testing::TestParamInfo<TBoardCase> &info) {
                             return std::string(info.param.State == jsLeft ? "Left" : "Right");
                         });

TEST(TThreeJumper, WithoutBorderTheJumperIsStillOutlined)
{
    TThreeJumper jumper;
    jumper.SetBorderStyle(bsNone);
    // Without a border the body's outline takes the fill colour, hence Grey twice; the fitted
    // jumper below keeps its black outline.
    EXPECT_TRUE(TJumperShot(jumper).HasBody(Box(1, 1, 42, 17), Grey, Grey, ButtonFace()));
    jumper.SetJumperState(jsLeft);
    const TJumperShot shot(jumper);
    EXPECT_TRUE(shot.HasRectangle(Box(0, 0, 27, 18), Black, Maroon));
    // Column 41 is the last one of the body, whose box ends before 42, and lies clear of the
    // jumper.
    EXPECT_EQ(shot.At(41, 9), TJumperShot::Name(Grey)); // the body's right edge
}

struct TClickCase {
    const char *Name;
    bool AllowOpen;
    // Its length also sets the number of clicks. Four clicks go past the end of either cycle, so
    // the return to its start is covered.
    std::vector<TJumperState> States; // after each click
};

class TThreeJumperClicks : public testing::TestWithParam<TClickCase> {};

TEST_P(TThreeJumperClicks, StepThroughTheStatesAndReportEach)
{
    QWidget parent;
    parent.resize(80, 40);
    auto *jumper = new TThreeJumper(&parent);
    jumper->SetAllowOpen(GetParam().AllowOpen);
    std::vector<TJumperState> seen;
    // The state is read inside the slot, which proves that the jumper has already changed when
    // clicked is emitted.
    QObject::connect(jumper, &TJumperFrame::clicked, [&] { seen.push_back(jumper->JumperState()); });
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    for (size_t i = 0; i < GetParam().States.size(); ++i)
        QTest::mouseClick(jumper, Qt::LeftButton);
    EXPECT_EQ(seen, GetParam().States);
}

// A new jumper is open, so with open allowed the first click gives jsLeft. In the second case
// SetAllowOpen(false) has already moved it to jsLeft, so the first click gives jsRight. The names
// become part of the test names, where gtest takes no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cycles, TThreeJumperClicks,
    testing::Values(TClickCase{"WithOpen", true, {jsLeft, jsRight, jsOpen, jsLeft}},
                    TClickCase{"WithoutOpen", false, {jsRight, jsLeft, jsRight, jsLeft}}),
    [](const testing::TestParamInfo<TClickCase> &info) { return std::string(info.param.Name); });

// Even with the radio group enabled, the three-pin jumper steps on from open to left as under any
// parent, and the panel reports nothing.
TEST(TThreeJumper, ClickIgnoresARadioPanelParent)
{
    TRadioPanel panel;
    panel.setRadioEnabled(true);
    int radioChanges = 0;
    QObject::connect(&panel, &TRadioPanel::radioChanged, [&] { ++radioChanges; });
    auto *jumper = new TThreeJumper(&panel);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QTest::mouseClick(jumper, Qt::LeftButton);
    EXPECT_EQ(jumper->JumperState(), jsLeft);
    EXPECT_EQ(radioChanges, 0);
}

struct TAllowOpenCase {
    const char *Name;
    TJumperState Before;
    bool AllowOpen;
    TJumperState After;
};

class TThreeJumperAllowOpen : public testing::TestWithParam<TAllowOpenCase> {};

TEST_P(TThreeJumperAllowOpen, KeepsTheJumperFittedWhileOpenIsNotAllowed)
{
    TThreeJumper jumper;
    jumper.SetJumperState(GetParam().Before);
    // Open is barred first in each case, then the case's value is written. An open jumper goes to
    // jsLeft here and stays there when open is allowed again, while a jumper on the right is not
    // moved.
    jumper.SetAllowOpen(false);
    jumper.SetAllowOpen(GetParam().AllowOpen);
    EXPECT_EQ(jumper.JumperState(), GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TThreeJumperAllowOpen,
    testing::Values(TAllowOpenCase{"ClearedWhenOpenMovesLeft", jsOpen, false, jsLeft},
                    TAllowOpenCase{"ClearedWhenRightStays", jsRight, false, jsRight},
                    TAllowOpenCase{"SetAgainKeepsTheState", jsOpen, true, jsLeft}),
    [](const testing::TestParamInfo<TAllowOpenCase> &info) { return std::string(info.param.Name); });

// A shown jumper whose paints are counted.
class TThreeJumperPaints : public testing::Test {
protected:
    void SetUp() override
    {
        Jumper.show();
        // A fatal failure in SetUp keeps gtest from running the test body, so no paints are
        // counted on a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Jumper));
        Counter.Settle();
    }

    TThreeJumper Jumper;
    // Declared after Jumper because it is built from it and must be destroyed before it.
    TPaintCounter Counter{Jumper};
};

TEST_F(TThreeJumperPaints, OpenIsRefusedSilentlyWhileNotAllowed)
{
    Jumper.SetJumperState(jsRight);
    Jumper.SetAllowOpen(false);
    // Lets the paints of the two writes above pass, so that the count covers the refused write
    // alone.
    Counter.Settle();
    Jumper.SetJumperState(jsOpen);
    EXPECT_EQ(Jumper.JumperState(), jsRight);
    EXPECT_EQ(Counter.PaintsAfterEvents(), 0);
}

struct TWriteCase {
    const char *Property;
    // Has to match the state of a new jumper, which is open and allowed to be open; otherwise the
    // write would count as a change.
    std::function<void(TThreeJumper &)> WriteCurrent;
    std::function<void(TThreeJumper &)> WriteOther;
};

class TThreeJumperWriters : public testing::TestWithParam<TWriteCase> {};

TEST_P(TThreeJumperWriters, RepaintOnlyForANewValue)
{
    TThreeJumper jumper;
    jumper.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&jumper));
    TPaintCounter counter(jumper);
    counter.Settle();
    GetParam().WriteCurrent(jumper);
    EXPECT_EQ(counter.PaintsAfterEvents(), 0);
    GetParam().WriteOther(jumper);
    EXPECT_GE(counter.PaintsAfterEvents(), 1);
}

// Clearing AllowOpen repaints because the new jumper is open and has to move to the left pair.
INSTANTIATE_TEST_SUITE_P(
    Properties, TThreeJumperWriters,
    testing::Values(
        TWriteCase{"JumperState", [](TThreeJumper &j) { j.SetJumperState(jsOpen); },
                   [](TThreeJumper &j) { j.SetJumperState(jsRight); }},
        TWriteCase{"AllowOpen", [](TThreeJumper &j) { j.SetAllowOpen(true); },
                   [](TThreeJumper &j) { j.SetAllowOpen(false); }}),
    [](const testing::TestParamInfo<TWriteCase> &info) { return std::string(info.param.Property); });

} // namespace
