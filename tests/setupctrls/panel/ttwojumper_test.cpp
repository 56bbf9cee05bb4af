/*
 * Paints a two-pin jumper into an image and checks exact pixels, discs and rectangles, then drives
 * the control with simulated clicks and checks its state and signals. A grab runs the control's
 * paint, which fills the upright FDrawing and the FTurned image, so tests read those private
 * images only after a grab or shot. Orientation is compared at paint time with what was painted
 * before, which makes the order of resize, SetOrientation and the first grab matter. The last
 * fixtures place jumpers on plain widgets and option panels to separate simple toggling from radio
 * behaviour.
 */
#include "teventually.h"
#include "tjumperframe_p.h"
#include "tjumpershot.h"
#include "tpaintcounter.h"
#include "tradiopanel.h"
#include "ttwojumper.h"
#include "tthreejumper.h"

#include <QApplication>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {

const QColor Black(0, 0, 0);
const QColor Grey(0x80, 0x80, 0x80);
const QColor Maroon(0x80, 0, 0);
const QColor Yellow(0xFF, 0xFF, 0);
// Pure red is none of the default colours above, so a count of this colour finds the marker pixel
// and nothing else.
const QColor Marker(0xFF, 0, 0);

// A function and not a constant like the colours above: those are initialised before main, when no
// QApplication has set up its palette yet.
QColor ButtonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// Right and bottom lie one past the last pixel: Box(0, 0, 34, 18) is the whole of a 34 × 18 image,
// and Box(8, 6, 14, 12) is 6 pixels wide and high.
QRect Box(int left, int top, int right, int bottom)
{
    return TJumperShot::Box(left, top, right, bottom);
}

// Draws one red pixel at (2, 1) of the upright drawing, where only the
// background lies, to see where the turning puts it.
class TMarkedJumper : public TTwoJumper {
public:
    using TTwoJumper::TTwoJumper;

protected:
    void DrawPicture(QPainter &canvas, int width, int height) override
    {
        TTwoJumper::DrawPicture(canvas, width, height);
        // Painted after the inherited picture, which would otherwise cover it, and in coordinates
        // of the upright drawing, before any turning.
        canvas.fillRect(2, 1, 1, 1, Marker);
    }
};

// A class derived from the option panel is not an option panel to a jumper.
class TDerivedPanel : public TRadioPanel {
public:
    using TRadioPanel::TRadioPanel;
};

// The frame's defaults, shared with the three-pin jumper, are in
// tjumperframe_test.cpp.
TEST(TTwoJumper, NewJumperIsOpen)
{
    EXPECT_FALSE(TTwoJumper().Closed());
}

TEST(TTwoJumper, OpenHeaderIsAGreyBodyWithTwoYellowPins)
{
    TTwoJumper jumper;
    const TJumperShot shot(jumper);
    // An ASSERT, because the pixel positions that follow hold only for this default size.
    ASSERT_EQ(shot.Size(), QSize(34, 18));
    EXPECT_TRUE(shot.HasBody(Box(1, 1, 33, 17), Black, Grey, ButtonFace()));
    EXPECT_EQ(shot.At(1, 1), TJumperShot::Name(ButtonFace())); // the 9 × 9 corner cuts it
    EXPECT_EQ(shot.At(3, 1), TJumperShot::Name(Black));
    EXPECT_EQ(shot.At(17, 9), TJumperShot::Name(Grey)); // between the pins
    // The pins sit symmetrically: centres at x = 11 and x = 23, each 11 pixels from its side (34 -
    // 23 = 11), at half height 9, with radius 3. That gives 8 to 14 and 20 to 26 across, 6 to 12
    // down.
    EXPECT_TRUE(shot.HasDisc(Box(8, 6, 14, 12), Yellow));
    EXPECT_TRUE(shot.HasDisc(Box(20, 6, 26, 12), Yellow));
    // Maroon is the colour of the closed jumper, so an open one must show none of it.
    EXPECT_EQ(shot.Count(Maroon), 0);
    // Nothing lopsided: the upright header mirrors both ways.
    EXPECT_EQ(shot.Image(), shot.Image().mirrored(true, true));
}

TEST(TTwoJumper, ClosedJumperHidesTheHeaderAndKeepsThePins)
{
    TTwoJumper jumper;
    jumper.SetClosed(true);
    const TJumperShot shot(jumper);
    // Closed, the rectangle runs to the very edge, while the open header's body is inset by one
    // pixel; this is how it can hide the header completely, which the count of grey pixels below
    // confirms.
    EXPECT_TRUE(shot.HasRectangle(Box(0, 0, 34, 18), Black, Maroon));
    EXPECT_TRUE(shot.HasDisc(Box(8, 6, 14, 12), Yellow));
    EXPECT_TRUE(shot.HasDisc(Box(20, 6, 26, 12), Yellow));
    EXPECT_EQ(shot.Count(Grey), 0);
    EXPECT_EQ(shot.Image(), shot.Image().mirrored(true, true));
}

TEST(TTwoJumper, BoardJumperLyingLeftIsDrawnUprightThenTurned)
{
    TTwoJumper jumper;
    jumper.resize(16, 32);
    // Both the size and the orientation are set before the first paint. The control is already
    // tall, as a lying jumper should be, and the first paint must not swap the sides again.
    jumper.SetOrientation(otLeft);
    const TJumperShot shot(jumper);
    EXPECT_EQ(jumper.size(), QSize(16, 32)); // a size given before the first paint stays

    // FDrawing holds the picture before turning, so its sides are those of the control exchanged:
    // 32 × 16 for a 16 × 32 control. It is read after the shot because painting is what fills it.
    const TJumperShot upright(TJumperFramePrivate::Of(jumper).FDrawing);
    ASSERT_EQ(upright.Size(), QSize(32, 16));
    EXPECT_TRUE(upright.HasBody(Box(1, 1, 31, 15), Black, Grey, ButtonFace()));
    EXPECT_TRUE(upright.HasDisc(Box(7, 5, 13, 11), Yellow));
    EXPECT_TRUE(upright.HasDisc(Box(19, 5, 25, 11), Yellow));

    ASSERT_EQ(shot.Size(), QSize(16, 32));
    EXPECT_TRUE(shot.HasBody(Box(1, 1, 15, 31), Black, Grey, ButtonFace()));
    // Turning left sends the point (x, y) of a drawing of width W to (y, W - 1 - x). The left
    // pin's box, x 7 to 13 and y 5 to 11, therefore becomes x 5 to 11 and y 32 - 13 = 19 to 32 - 7
    // = 25.
    EXPECT_TRUE(shot.HasDisc(Box(5, 19, 11, 25), Yellow)); // pin 1, at the bottom
    EXPECT_TRUE(shot.HasDisc(Box(5, 7, 11, 13), Yellow));
}

TEST(TTwoJumper, BoardJumperClosedCoversTheWholeControl)
{
    TTwoJumper jumper;
    jumper.resize(16, 32);
    jumper.SetOrientation(otLeft);
    jumper.SetClosed(true);
    const TJumperShot shot(jumper);
    // The same closed picture is checked before and after turning, so a failure shows whether the
    // drawing or the turning is at fault.
    EXPECT_TRUE(TJumperShot(TJumperFramePrivate::Of(jumper).FDrawing).HasRectangle(Box(0, 0, 32, 16), Black, Maroon));
    EXPECT_TRUE(shot.HasRectangle(Box(0, 0, 16, 32), Black, Maroon));
    EXPECT_TRUE(shot.HasDisc(Box(5, 19, 11, 25), Yellow));
    EXPECT_TRUE(shot.HasDisc(Box(5, 7, 11, 13), Yellow));
}

TEST(TTwoJumper, PinRadiusTieGoesToTheEvenInteger)
{
    // 60 × 18: a = 17 (60 / 3.5 is 17.14), a div 3 = 5, and H / 4 = 4.5
    // gives 4, not 5.
    TTwoJumper jumper;
    jumper.resize(60, 18);
    const TJumperShot shot(jumper);
    // Centre (18, 9) with radius 4 spans 14 to 22 and 5 to 13. A radius of 5 would start at 13 and
    // reach 23, so the exact box tells the two roundings apart.
    EXPECT_TRUE(shot.HasDisc(Box(14, 5, 22, 13), Yellow));
    EXPECT_TRUE(shot.HasDisc(Box(38, 5, 46, 13), Yellow));
}

struct TTurnCase {
    const char *Name;
    TOrientationType Orientation;
    // Already has its sides exchanged for Left and Right, so that every case uses the same 34 × 18
    // drawing and one marker position serves them all.
    QSize ControlSize;
    QPoint Marker; // where pixel (2, 1) of the 34 × 18 drawing lands
};

class TTwoJumperTurning : public testing::TestWithParam<TTurnCase> {};

TEST_P(TTwoJumperTurning, PutsEachDrawingPixelWhereTheTableSays)
{
    TMarkedJumper jumper;
    jumper.resize(GetParam().ControlSize);
    // Nothing has been painted yet, so this change does not exchange the sides that the case has
    // just set.
    jumper.SetOrientation(GetParam().Orientation);
    const TJumperShot shot(jumper);
    ASSERT_EQ(shot.Size(), GetParam().ControlSize);
    EXPECT_EQ(TJumperFramePrivate::Of(jumper).FDrawing.size(), QSize(34, 18));
    // Exactly one red pixel means that the turning neither loses nor doubles it; the next check
    // then says where it went.
    EXPECT_EQ(shot.Count(Marker), 1);
    EXPECT_EQ(shot.At(GetParam().Marker.x(), GetParam().Marker.y()), TJumperShot::Name(Marker));
}

// With W = 34 and H = 18, Down maps (x, y) to (W - 1 - x, H - 1 - y) = (31, 16), Left to (y, W - 1
// - x) = (1, 31) and Right to (H - 1 - y, x) = (16, 2). The marker lies off both centre lines, so
// a mirrored picture cannot pass for a turned one.
INSTANTIATE_TEST_SUITE_P(Orientations, TTwoJumperTurning,
                         testing::Values(TTurnCase{"Up", otUp, {34, 18}, {2, 1}},
                                         TTurnCase{"Down", otDown, {34, 18}, {31, 16}},
                                         TTurnCase{"Left", otLeft, {18, 34}, {1, 31}},
                                         TTurnCase{"Right", otRight, {18, 34}, {16, 2}}),
                         [](const testing::TestParamInfo<TTurnCase> &info) { return std::string(info.param.Name); });

// The outline is still part of the shape but is painted in the fill colour, so the body keeps its
// size and black disappears from the image.
TEST(TTwoJumper, WithoutBorderTheOutlineTakesTheFillColour)
{
    TTwoJumper open;
    open.SetBorderStyle(bsNone);
    const TJumperShot openShot(open);
    EXPECT_TRUE(openShot.HasBody(Box(1, 1, 33, 17), Grey, Grey, ButtonFace()));
    EXPECT_EQ(openShot.Count(Black), 0);

    TTwoJumper closed;
    closed.SetBorderStyle(bsNone);
    closed.SetClosed(true);
    const TJumperShot closedShot(closed);
    EXPECT_TRUE(closedShot.HasRectangle(Box(0, 0, 34, 18), Maroon, Maroon));
    EXPECT_EQ(closedShot.Count(Black), 0);
}

TEST(TTwoJumper, ColoursComeFromTheProperties)
{
    TTwoJumper jumper;
    // Colour numbers hold red in the lowest byte and blue in the highest, the reverse of the
    // #rrggbb names below: 0xFF0000 reads back as #0000ff.
    jumper.SetBaseColor(0x00FF00);   // green
    jumper.SetPinColor(0xFF0000);    // blue
    jumper.SetJumperColor(0x0000FF); // red
    const TJumperShot open(jumper);
    EXPECT_EQ(open.At(17, 9), "#00ff00");
    // The centre of the left pin; (17, 9) lies midway between the pins, where the header shows
    // when open and the jumper when closed.
    EXPECT_EQ(open.At(11, 9), "#0000ff");
    jumper.SetClosed(true);
    EXPECT_EQ(TJumperShot(jumper).At(17, 9), "#ff0000");
}

TEST(TTwoJumper, BackgroundIsTheColourOfAnOptionPanelParentOnly)
{
    const QColor panelColour(0x20, 0x60, 0xA0);
    TDerivedPanel derived;
    derived.SetColor(panelColour);
    // The panel owns the jumper through the parent link and deletes it. Pixel (0, 0) is outside
    // the body, which starts at (1, 1), so it shows the background: the button face and not the
    // panel's own colour.
    EXPECT_EQ(TJumperShot(*new TTwoJumper(&derived)).At(0, 0), TJumperShot::Name(ButtonFace()));
}

TEST(TTwoJumper, ImagesAreReusedByEveryPaintOfTheSameSize)
{
    TTwoJumper jumper;
    jumper.grab();
    // constBits reads the address without detaching the image, whereas bits could copy shared data
    // and change the very thing being compared.
    const uchar *drawing = TJumperFramePrivate::Of(jumper).FDrawing.constBits();
    const uchar *turned = TJumperFramePrivate::Of(jumper).FTurned.constBits();
    // The upper half of a cache key names the image data, the lower half
    // counts its modifications.
    const qint64 drawingData = TJumperFramePrivate::Of(jumper).FDrawing.cacheKey() >> 32;
    // Compared as well as the addresses, since a freed image and its replacement may happen to get
    // the same memory.
    const qint64 turnedData = TJumperFramePrivate::Of(jumper).FTurned.cacheKey() >> 32;
    jumper.SetClosed(true);
    jumper.grab();
    jumper.grab();
    EXPECT_EQ(TJumperFramePrivate::Of(jumper).FDrawing.constBits(), drawing);
    EXPECT_EQ(TJumperFramePrivate::Of(jumper).FTurned.constBits(), turned);
    EXPECT_EQ(TJumperFramePrivate::Of(jumper).FDrawing.cacheKey() >> 32, drawingData);
    EXPECT_EQ(TJumperFramePrivate::Of(jumper).FTurned.cacheKey() >> 32, turnedData);
}

// WriteCurrent sets the value a new jumper already has, WriteOther a different one.
struct TWriteCase {
    const char *Property;
    std::function<void(TTwoJumper &)> WriteCurrent;
    std::function<void(TTwoJumper &)> WriteOther;
};

class TTwoJumperWriters : public testing::TestWithParam<TWriteCase> {};

TEST_P(TTwoJumperWriters, RepaintOnlyForANewValue)
{
    TTwoJumper jumper;
    jumper.show();
    // A widget that is not on screen gets no paint events, and the zero expected below would then
    // prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&jumper));
    TPaintCounter counter(jumper);
    // Lets the paints caused by showing the window pass first, so they are not counted against the
    // write.
    counter.Settle();
    GetParam().WriteCurrent(jumper);
    EXPECT_EQ(counter.PaintsAfterEvents(), 0);
    GetParam().WriteOther(jumper);
    // At least one, not exactly one, because the window system may ask for further paints.
    EXPECT_GE(counter.PaintsAfterEvents(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Properties, TTwoJumperWriters,
    testing::Values(
        TWriteCase{"Closed", [](TTwoJumper &j) { j.SetClosed(false); }, [](TTwoJumper &j) { j.SetClosed(true); }}),
    [](const testing::TestParamInfo<TWriteCase> &info) { return std::string(info.param.Property); });

// After is the size expected once the second orientation has been painted, starting from the
// default 34 × 18.
struct TSwapCase {
    const char *Name;
    bool PaintedFirst;
    TOrientationType From;
    TOrientationType To;
    QSize After;
};

class TTwoJumperSizeSwap : public testing::TestWithParam<TSwapCase> {};

// Up and Down form one pair, Left and Right the other. A paint exchanges width and height only if
// the orientation last painted belongs to the other pair; with no earlier paint there is nothing
// to compare, and the size stays.
TEST_P(TTwoJumperSizeSwap, HappensAtThePaintAfterAChangeAcrossThePairs)
{
    TTwoJumper jumper;
    jumper.SetOrientation(GetParam().From);
    if (GetParam().PaintedFirst)
        jumper.grab();
    jumper.SetOrientation(GetParam().To);
    EXPECT_EQ(jumper.size(), QSize(34, 18)); // the writer never resizes
    jumper.grab();
    EXPECT_EQ(jumper.size(), GetParam().After);
    jumper.grab();
    EXPECT_EQ(jumper.size(), GetParam().After); // swapped once only
}

// UpToLeft and UpToLeftUnpainted differ only in the first grab: 34 × 18 becomes 18 × 34 with it
// and stays without it. LeftToRight keeps 34 × 18 because its first paint, already Left, does not
// swap, and the change stays inside the pair.
INSTANTIATE_TEST_SUITE_P(Changes, TTwoJumperSizeSwap,
                         testing::Values(TSwapCase{"UpToLeft", true, otUp, otLeft, {18, 34}},
                                         TSwapCase{"UpToRight", true, otUp, otRight, {18, 34}},
                                         TSwapCase{"UpToLeftUnpainted", false, otUp, otLeft, {34, 18}},
                                         TSwapCase{"UpToDown", true, otUp, otDown, {34, 18}},
                                         TSwapCase{"LeftToRight", true, otLeft, otRight, {34, 18}}),
                         [](const testing::TestParamInfo<TSwapCase> &info) { return std::string(info.param.Name); });

// What counts is the orientation at the last paint against the one at the next, not the writes in
// between. Up, Left, Up ends where it began; Up, Left, Down, Right ends in the other pair and
// swaps once.
TEST(TTwoJumper, TurningThereAndBackBeforeAPaintKeepsTheSize)
{
    TTwoJumper jumper;
    jumper.grab();
    jumper.SetOrientation(otLeft);
    jumper.SetOrientation(otUp);
    jumper.grab();
    EXPECT_EQ(jumper.size(), QSize(34, 18));
    jumper.SetOrientation(otLeft);
    jumper.SetOrientation(otDown);
    jumper.SetOrientation(otRight);
    jumper.grab();
    EXPECT_EQ(jumper.size(), QSize(18, 34));
}

TEST(TTwoJumper, ShownJumperRedrawsItselfTurnedAfterTheSwap)
{
    TTwoJumper jumper;
    jumper.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&jumper));
    jumper.SetOrientation(otLeft);
    // No grab here: the repaint requested by the writer must arrive through the event loop and do
    // the swap, so the size is awaited.
    EXPECT_EVENTUALLY_EQ(jumper.size(), QSize(18, 34));
    const TJumperShot shot(jumper);
    EXPECT_EQ(TJumperFramePrivate::Of(jumper).FDrawing.size(), QSize(34, 18));
    EXPECT_TRUE(shot.HasBody(Box(1, 1, 17, 33), Black, Grey, ButtonFace()));
    EXPECT_TRUE(shot.HasDisc(Box(6, 20, 12, 26), Yellow)); // pin 1, at the bottom
}

// A shown jumper on a plain parent, with its clicks recorded.
class TTwoJumperClicks : public testing::Test {
protected:
    void SetUp() override
    {
        Parent.resize(100, 60);
        Jumper = new TTwoJumper(&Parent);
        Jumper->move(10, 10);
        QObject::connect(Jumper, &TJumperFrame::clicked, &Parent, [this] {
            Senders.push_back(Jumper);
            // Read inside the handler, to prove that the state has already changed when the signal
            // goes out.
            SeenClosed.push_back(Jumper->Closed());
        });
        Parent.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Parent));
    }

    QWidget Parent;
    TTwoJumper *Jumper = nullptr;
    std::vector<QObject *> Senders;
    std::vector<bool> SeenClosed;
};

TEST_F(TTwoJumperClicks, ToggleTheJumperAndReportTheNewState)
{
    QTest::mouseClick(Jumper, Qt::LeftButton);
    EXPECT_TRUE(Jumper->Closed());
    QTest::mouseClick(Jumper, Qt::LeftButton);
    EXPECT_FALSE(Jumper->Closed());
    EXPECT_EQ(SeenClosed, (std::vector<bool>{true, false}));
    EXPECT_EQ(Senders, (std::vector<QObject *>{Jumper, Jumper}));
}

TEST_F(TTwoJumperClicks, OnlyALeftPressAndReleaseOverTheEnabledControlCounts)
{
    QTest::mouseClick(Jumper, Qt::RightButton);
    QTest::mousePress(Jumper, Qt::LeftButton, {}, QPoint(5, 5));
    // x = 50 is beyond the control's 34 pixels, so the button comes up outside it.
    QTest::mouseRelease(Jumper, Qt::LeftButton, {}, QPoint(50, 5)); // dragged off
    Jumper->setEnabled(false);
    QTest::mouseClick(Jumper, Qt::LeftButton);
    EXPECT_FALSE(Jumper->Closed());
    // Needed besides the state, since two wrong toggles would leave the jumper open again.
    EXPECT_TRUE(Senders.empty());
}

TEST(TTwoJumper, TogglesOnPanelsThatAreNoRadioGroup)
{
    TRadioPanel quiet; // RadioEnabled false
    TDerivedPanel derived;
    // Radio behaviour is switched on here, yet the jumper must ignore it because the panel is of a
    // derived class.
    derived.setRadioEnabled(true);
    int radioChanges = 0;
    QObject::connect(&derived, &TRadioPanel::radioChanged, [&] { ++radioChanges; });
    for (TRadioPanel *panel : {&quiet, static_cast<TRadioPanel *>(&derived)}) {
        auto *jumper = new TTwoJumper(panel);
        auto *other = new TTwoJumper(panel);
        // A radio group would open this one as soon as its neighbour is clicked.
        other->SetClosed(true);
        panel->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        QTest::mouseClick(jumper, Qt::LeftButton);
        EXPECT_TRUE(jumper->Closed());
        EXPECT_TRUE(other->Closed());
        // On a radio panel a second click would leave the jumper closed; here it has to open it.
        QTest::mouseClick(jumper, Qt::LeftButton);
        EXPECT_FALSE(jumper->Closed());
    }
    EXPECT_EQ(radioChanges, 0);
}

// Three two-pin jumpers and a three-pin one on a shown radio panel. Events
// are logged in the order they come.
class TTwoJumperRadioClicks : public testing::Test {
protected:
    void SetUp() override
    {
        Panel.setRadioEnabled(true);
        for (int i = 0; i < 3; ++i) {
            Jumpers[i] = new TTwoJumper(&Panel);
            // Steps of 40 pixels put the 34-pixel jumpers at x = 4, 44 and 84, without overlap.
            Jumpers[i]->move(4 + 40 * i, 4);
            QObject::connect(Jumpers[i], &TJumperFrame::clicked, &Panel, [this, i] {
                Log.push_back("click " + std::to_string(i) + (Jumpers[i]->Closed() ? " closed" : " open"));
            });
        }
        Three = new TThreeJumper(&Panel);
        Three->move(4, 40);
        // Set to a known state so that any interference by the radio group would show.
        Three->SetJumperState(jsLeft);
        QObject::connect(&Panel, &TRadioPanel::radioChanged, &Panel, [this](TTwoJumper *selected) {
            for (int i = 0; i < 3; ++i)
                if (selected == Jumpers[i])
                    Log.push_back("radio " + std::to_string(i));
        });
        Panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Panel));
    }

    std::vector<bool> ClosedStates() const
    {
        return {Jumpers[0]->Closed(), Jumpers[1]->Closed(), Jumpers[2]->Closed()};
    }

    TRadioPanel Panel;
    TTwoJumper *Jumpers[3] = {};
    TThreeJumper *Three = nullptr;
    std::vector<std::string> Log;
};

TEST_F(TTwoJumperRadioClicks, ClickingAnOpenJumperSelectsItAndReportsTheChange)
{
    QTest::mouseClick(Jumpers[1], Qt::LeftButton);
    EXPECT_EQ(ClosedStates(), (std::vector<bool>{false, true, false}));
    QTest::mouseClick(Jumpers[2], Qt::LeftButton);
    EXPECT_EQ(ClosedStates(), (std::vector<bool>{false, false, true}));
    // The panel reports the new selection before the jumper reports its click, and the jumper that
    // is opened in passing logs nothing.
    EXPECT_EQ(Log, (std::vector<std::string>{"radio 1", "click 1 closed", "radio 2", "click 2 closed"}));
    EXPECT_EQ(Three->JumperState(), jsLeft);
}

TEST_F(TTwoJumperRadioClicks, ClickingTheClosedJumperKeepsItClosedWithoutAChange)
{
    QTest::mouseClick(Jumpers[0], Qt::LeftButton);
    // Drops the entries of the selecting click, leaving only what the repeated one causes: a
    // click, but no radio change.
    Log.clear();
    QTest::mouseClick(Jumpers[0], Qt::LeftButton);
    EXPECT_EQ(ClosedStates(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Log, (std::vector<std::string>{"click 0 closed"}));
}

} // namespace
