/*
 * Drives highlights on a picture and the popups they open, by real pointer moves, by direct calls
 * of the enter, leave and click handlers, and by events sent to the window. Most tests build a
 * fresh THighlightFixture, add highlights and perhaps a panel, and then read the popup through
 * TBoardHighlightPrivate. Making, showing and pinning a popup are checked straight after the call
 * that causes them, while window activation, focus and pointer moves go through the window system
 * and are waited for. The groups follow a popup from hover and pin to layout and place, then
 * closing, sharing between twins and the start of a tour.
 */
#include "tanchors_p.h"
#include "tboardhighlight_p.h"
#include "thighlightlooks_p.h"
#include "tleavegrace_p.h"
#include "teventually.h"
#include "tformgeometry_p.h"
#include "thighlightfixture.h"
#include "tscreen_p.h"
#include "tstarttourevent_p.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QWindow>
#include <gtest/gtest.h>
#include <cstdlib>
#include <optional>

namespace {

// A null window compares equal when no window of the program is active, so check first that the
// popup exists, as Hover does by waiting for it to open.
bool IsActive(const QWidget *window)
{
    return QApplication::activeWindow() == window;
}

// ------------------------------------------------------- with the pointer

class THighlightPointer : public testing::Test {
protected:
    // The pointer is parked away from everything last, once the board is on screen. Were it
    // already resting on the highlight, the move in Hover would bring no enter event.
    void SetUp() override
    {
        Highlight = Board.AddHighlight("COM2", htOptions, QRect(40, 30, 40, 30));
        Board.ShowAndPaint();
        THighlightFixture::PointAtNothing();
    }

    // Returns with the popup both open and active. The second wait matters: activation arrives
    // from the window system after the popup is shown, and a test that closed or left it sooner
    // would race with it.
    void Hover()
    {
        THighlightFixture::PointAtCentre(Highlight);
        EXPECT_EVENTUALLY(THighlightFixture::IsOpen(Highlight));
        EXPECT_EVENTUALLY(IsActive(TBoardHighlightPrivate::Of(*Highlight).Popup()));
    }

    THighlightFixture Board;
    TBoardHighlight *Highlight = nullptr;
};

// Follows one full cycle: the hover look and the active state come with the popup and both go when
// it closes, with no pin at any point because the pointer never enters the popup.
TEST_F(THighlightPointer, HoverOpensAnActivePopupAndLeavingClosesIt)
{
    Hover();
    EXPECT_TRUE(Highlight->Hovered());
    EXPECT_EVENTUALLY(Highlight->PopupActive());
    EXPECT_EQ(TBoardHighlightPrivate::Of(*Highlight).CurrentLook(),
              TBoardHighlightPrivate::Of(*Highlight).FLooks.BrightBitmap());
    EXPECT_FALSE(Highlight->Pinned());

    // The highlight covers 40 to 79 across and 30 to 59 down, so this point is well clear of it.
    THighlightFixture::PointAt(Board.Image, {150, 120}); // the bare picture
    EXPECT_EVENTUALLY(!TBoardHighlightPrivate::Of(*Highlight).Popup()->isVisible());
    EXPECT_EVENTUALLY(!Highlight->PopupActive());
    EXPECT_FALSE(Highlight->Hovered());
    EXPECT_EQ(TBoardHighlightPrivate::Of(*Highlight).CurrentLook(),
              TBoardHighlightPrivate::Of(*Highlight).FLooks.NormalBitmap());
}

// Entering the popup pins it and arms FCloseOnLeave, so this kind of pin ends with the pointer's
// departure, unlike the pin of a click. The menu entry's check mark follows the pin both ways.
TEST_F(THighlightPointer, MovingIntoThePopupPinsItUntilThePointerLeavesIt)
{
    Hover();
    TPopupForm *popup = TBoardHighlightPrivate::Of(*Highlight).Popup();
    THighlightFixture::PointAt(popup, {20, 20});
    EXPECT_EVENTUALLY(Highlight->Pinned());
    EXPECT_TRUE(popup->FCloseOnLeave);
    EXPECT_TRUE(Board.Menu("&Options")->actions().at(0)->isChecked());

    THighlightFixture::PointAtCentre(popup->DoneButton()); // its own controls keep it
    // Three pixels in from the top right corner, still inside. Nothing is expected to happen here,
    // so there is no condition to wait for and the pending events are simply run before the check.
    THighlightFixture::PointAt(popup, {popup->width() - 3, 3});
    QCoreApplication::processEvents();
    EXPECT_TRUE(popup->isVisible());

    THighlightFixture::PointAtNothing();
    EXPECT_EVENTUALLY(!popup->isVisible());
    EXPECT_FALSE(Highlight->Hovered());
    EXPECT_FALSE(popup->FCloseOnLeave);
    EXPECT_FALSE(Board.Menu("&Options")->actions().at(0)->isChecked());
}

// A popup pinned by a click does not close when the pointer passes through it and out again; the
// Done button is what ends it here.
TEST_F(THighlightPointer, ClickPinsThroughLeavingTheHighlightAndThePopup)
{
    Hover();
    QTest::mouseClick(Highlight, Qt::LeftButton, {}, Highlight->rect().center());
    EXPECT_TRUE(Highlight->Pinned());
    TPopupForm *popup = TBoardHighlightPrivate::Of(*Highlight).Popup();

    THighlightFixture::PointAt(Board.Image, {150, 120});
    THighlightFixture::PointAt(popup, {20, 20});
    THighlightFixture::PointAtNothing();
    // Waits until the widgets have noticed the pointer's departure. Without it the visibility
    // check below could pass merely because the leave had not been handled yet.
    EXPECT_EVENTUALLY(!Board.Image->underMouse() && !popup->underMouse());
    EXPECT_TRUE(popup->isVisible());
    EXPECT_TRUE(Highlight->Hovered());

    popup->DoneButton()->click();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(Highlight->Hovered());
}

// The popup is hidden on closing and shown again later, so the same object comes back with the
// geometry the user gave it. The pin is dropped at the reopening, not at the closing.
TEST_F(THighlightPointer, ReopenedPopupKeepsPlaceAndSizeButIsNotPinned)
{
    Hover();
    Highlight->Click();
    TPopupForm *popup = TBoardHighlightPrivate::Of(*Highlight).Popup();
    popup->setGeometry(QRect(popup->pos() + QPoint(15, 25), popup->size() + QSize(30, 20)));
    // Read back instead of computed: pos() counts a window frame while setGeometry() does not, so
    // the result may differ from the sum above by the frame.
    const QRect before = popup->geometry();
    popup->close();
    EXPECT_TRUE(Highlight->Pinned()); // kept until it opens again

    THighlightFixture::PointAt(Board.Image, {150, 120});
    // The highlight must have lost the pointer before Hover runs, or moving to its centre would
    // not count as entering it.
    EXPECT_EVENTUALLY(!Highlight->underMouse());
    Hover();
    EXPECT_EQ(TBoardHighlightPrivate::Of(*Highlight).Popup(), popup);
    EXPECT_EQ(popup->geometry(), before);
    EXPECT_FALSE(Highlight->Pinned());
}

// A compositor that maps the popup where it chooses may take the pointer
// from the main window as it does, with no motion of the pointer, and hand
// it back later: the window hears a leave and, maybe, an enter at the very
// place it left. Sent here as the platform sends them to the window.
class THighlightUnmovedLeave : public THighlightPointer {
protected:
    // The leave goes to the QWindow, not to a widget, so that Qt's own dispatch works out which
    // widgets lose the pointer. The cursor itself stays where it is, which is what marks this
    // leave as unmoved. The window handle exists because SetUp has shown the board.
    void CompositorTakesPointer()
    {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(Board.Host.windowHandle(), &leave);
        QCoreApplication::processEvents();
    }

    // At `global`, by default where it was taken; elsewhere as when the
    // pointer moved meanwhile over a window the program does not own.
    void CompositorGivesPointerBack(std::optional<QPoint> at = std::nullopt)
    {
        const QPoint global = at.value_or(QCursor::pos());
        const QPointF local = Board.Host.windowHandle()->mapFromGlobal(global);
        QEnterEvent enter(local, local, global);
        QCoreApplication::sendEvent(Board.Host.windowHandle(), &enter);
        QCoreApplication::processEvents();
    }

    // True between a leave without motion and the pointer's next appearance; while it holds, the
    // popup stays open although no widget is under the mouse.
    bool AwaitingPointer() const { return TBoardHighlightPrivate::Of(*Highlight).FPopup.AwaitingPointer(); }
    TPopupForm *Popup() const { return TBoardHighlightPrivate::Of(*Highlight).Popup(); }
};

// The highlight is no longer under the mouse after the leave, yet its hover state must survive.
// The second round shows that nothing remembered from the first keeps the popup from opening or
// closing.
TEST_F(THighlightUnmovedLeave, PopupAndHoverOutlastTheLeaveAndEnterOfItsMapping)
{
    // Both rounds use one highlight and one popup; a second fixture would start with fresh state
    // and prove nothing about what is left over.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(testing::Message() << "opening " << opening);
        Hover();
        CompositorTakesPointer();
        EXPECT_FALSE(Highlight->underMouse());
        EXPECT_TRUE(Popup()->isVisible());
        EXPECT_TRUE(Highlight->Hovered());
        // Longer than a pointer on its way to the popup is waited for: the
        // pointer rests, so nothing closes the popup meanwhile.
        QTest::qWait(2 * TLeaveGrace::Patience);
        EXPECT_TRUE(Popup()->isVisible());
        EXPECT_TRUE(Highlight->Hovered());
        CompositorGivesPointerBack();
        EXPECT_TRUE(Highlight->underMouse());
        EXPECT_FALSE(AwaitingPointer());
        EXPECT_TRUE(Popup()->isVisible());
        EXPECT_TRUE(Highlight->Hovered());
        EXPECT_FALSE(Highlight->Pinned());

        // The circle keeps opening its popup: leaving for real closes it, and
        // the next hover, at the very place of the first, opens it again.
        THighlightFixture::PointAt(Board.Image, {150, 120});
        EXPECT_EVENTUALLY(!Popup()->isVisible());
        EXPECT_FALSE(Highlight->Hovered());
    }
}

// Until the pointer shows up again the popup waits for it; where it shows
// up decides.
TEST_F(THighlightUnmovedLeave, WhereThePointerShowsUpAgainDecides)
{
    Hover();
    CompositorTakesPointer();
    EXPECT_TRUE(AwaitingPointer());
    THighlightFixture::PointAt(Popup(), {20, 20});
    EXPECT_EVENTUALLY(Highlight->Pinned());
    EXPECT_TRUE(Popup()->FCloseOnLeave);
    THighlightFixture::PointAtNothing();
    EXPECT_EVENTUALLY(!Popup()->isVisible());

    // The first half ended with the pointer off the board, so it is put on the picture and the
    // highlight seen to be free of it before hovering anew.
    THighlightFixture::PointAt(Board.Image, {150, 120});
    EXPECT_EVENTUALLY(!Highlight->underMouse());
    Hover();
    CompositorTakesPointer();
    THighlightFixture::PointAt(Board.Image, {150, 120}); // the bare picture, far from the popup
    EXPECT_EVENTUALLY(!Popup()->isVisible());
    EXPECT_FALSE(Highlight->Hovered());
    EXPECT_FALSE(AwaitingPointer());
}

// The pointer that the compositor hands back at another place has moved,
// though no widget saw it move: coming back to where it was taken is a
// hover, not a window going away above a resting pointer.
TEST_F(THighlightUnmovedLeave, PointerHandedBackElsewhereHoversAgainWhereItWasTaken)
{
    Hover();
    CompositorTakesPointer();
    CompositorGivesPointerBack(Board.Image->mapToGlobal(QPoint(150, 120)));
    EXPECT_EVENTUALLY(!Popup()->isVisible());
    EXPECT_FALSE(Highlight->Hovered());

    THighlightFixture::PointAtCentre(Highlight);
    EXPECT_EVENTUALLY(THighlightFixture::IsOpen(Highlight));
    EXPECT_TRUE(Highlight->Hovered());
}

// ------------------------------------------------------------ the layout

// The popup's controls under its panel, as the user sees them: the memo of
// `memoHeight` right under the panel, the three buttons in a row under the
// memo with Next centred and equal margins, the status bar along the whole
// bottom edge, and nothing overlapping.
void ExpectPopupLayout(const TPopupForm *popup, const TRadioPanel *panel, int memoHeight)
{
    const QRect memo = popup->StatusMemo()->geometry();
    const QRect previous = popup->PreviousButton()->geometry();
    const QRect next = popup->NextButton()->geometry();
    const QRect done = popup->DoneButton()->geometry();
    const QRect status = popup->PopupStatus->geometry();
    const int width = popup->width();
    EXPECT_EQ(memo.height(), memoHeight);
    EXPECT_GT(memo.top(), panel->geometry().bottom());
    EXPECT_EQ(memo.left(), previous.left());
    EXPECT_EQ(memo.right(), done.right());
    // QRect::right() is the last pixel inside, hence the 1. In a popup 241 wide with Done ending
    // at pixel 232, the right margin is 241 - 1 - 232 = 8, so Previous must start at 8.
    EXPECT_EQ(previous.left(), width - 1 - done.right());
    EXPECT_GT(previous.left(), 0);
    for (const QRect &button : {previous, next, done}) {
        EXPECT_GT(button.top(), memo.bottom());
        EXPECT_EQ(button.top(), previous.top());
        EXPECT_EQ(button.size(), previous.size());
        EXPECT_LT(button.bottom(), status.top());
    }
    EXPECT_LT(previous.right(), next.left());
    EXPECT_LT(next.right(), done.left());
    // Doubled to stay in whole numbers. In a width of 241, a button 75 wide at 83 gives 166 + 75 -
    // 241 = 0; one 74 wide at 83 gives -1, the half pixel that cannot be shared out.
    EXPECT_LE(std::abs(2 * next.left() + next.width() - width), 1); // centred within a pixel
    EXPECT_EQ(status, QRect(0, popup->height() - status.height(), width, status.height()));
}

// The popup takes its width, memo height, memo text and place from the panel, and takes the panel
// itself in as a child. It is made within MouseEnter, so its layout can be checked without
// waiting.
TEST(THighlightPopup, PanelSetsTheLayout)
{
    THighlightFixture board;
    TRadioPanel *panel = board.AddPanel("ModePanel", QRect(20, 100, 241, 121), 58, {"Line one", "Line two"});
    panel->SetFinalAnchors(akLeft | akTop | akRight);
    int activations = 0;
    // Connected before the hover so that the first activation is counted; the count is compared
    // only after the focus has arrived.
    QObject::connect(panel, &TRadioPanel::activated, [&] { ++activations; });
    TBoardHighlight *highlight = board.AddHighlight("Protocol/&Mode", htSettings, QRect(40, 30, 40, 30), panel);
    board.ShowAndPaint();
    highlight->MouseEnter();

    TPopupForm *popup = TBoardHighlightPrivate::Of(*highlight).Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->width(), panel->width());
    EXPECT_EQ(popup->minimumSize(), popup->size());
    EXPECT_EQ(panel->parentWidget(), popup);
    // The panel keeps its size but moves to the popup's corner; its former place lives on as the
    // popup's own place, checked further down.
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 241, 121));
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->InPopup());
    EXPECT_EQ(TAnchors::Get(panel), akLeft | akTop | akRight);
    ExpectPopupLayout(popup, panel, 58);
    EXPECT_EQ(popup->StatusMemo()->toPlainText(), "Line one\nLine two");
    EXPECT_TRUE(popup->StatusMemo()->isReadOnly());
    EXPECT_EQ(popup->StatusMemo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(popup->PopupStatus->objectName(), "PopupStatus");
    EXPECT_EQ(popup->findChild<QPushButton *>("NextButton")->text(), "Next");
    // The ampersand that marks the shortcut letter in the highlight's title is gone from the
    // window title.
    EXPECT_EQ(popup->windowTitle(), "Protocol/Mode");
    EXPECT_EQ(popup->Tag, int(htSettings));
    // Above its main window only, so that the program's dialogs come above it.
    EXPECT_EQ(popup->windowFlags() & (Qt::Tool | Qt::WindowStaysOnTopHint), Qt::Tool);
    EXPECT_EQ(popup->windowHandle()->transientParent(), highlight->window()->windowHandle());
    // The picture panel never moved, so the popup stands where the panel was laid out.
    EXPECT_EQ(TFormGeometry::OuterPos(popup), QPoint(20, 100));
    EXPECT_EVENTUALLY_EQ(QApplication::focusWidget(), panel);
    EXPECT_EQ(activations, 1);

    // Growing the popup keeps the layout; the memo takes the new room.
    const QSize before = popup->size();
    popup->resize(before + QSize(60, 20));
    // The 20 added to the height go to the memo, 58 + 20 = 78, while the 60 added to the width
    // must leave the margins equal and Next centred.
    ExpectPopupLayout(popup, panel, 58 + 20);
}

// With no panel to copy from, the popup has a size of its own, an empty memo and the focus on
// Done.
TEST(THighlightPopup, WithoutPanelItStandsBelowThePicture)
{
    THighlightFixture board;
    TBoardHighlight *highlight = board.AddHighlight("Power Connector", htOptions, QRect(40, 30, 40, 30));
    board.ShowAndPaint();
    highlight->MouseEnter();

    TPopupForm *popup = TBoardHighlightPrivate::Of(*highlight).Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TFormGeometry::OuterSize(popup), QSize(194, 141));
    const QRect picture = board.Image->geometry();
    // QRect::bottom() is the last row inside, so 1 leads to the first row below the picture and 38
    // is the gap. A picture whose last row is 199 puts the popup at 238.
    EXPECT_EQ(TFormGeometry::OuterPos(popup), QPoint(picture.left(), picture.bottom() + 1 + 38));
    EXPECT_EQ(popup->StatusMemo()->height(), 58);
    EXPECT_TRUE(popup->StatusMemo()->toPlainText().isEmpty());
    EXPECT_EVENTUALLY_EQ(QApplication::focusWidget(), popup->DoneButton());
}

// The popup follows the picture panel when it has centred itself since the
// panel was laid out.
TEST(THighlightPopup, PlaceMovesWithThePicturePanel)
{
    THighlightFixture board;
    board.Image->setCenterOnForm(true);
    TRadioPanel *panel = board.AddPanel("MovedPanel", QRect(20, 100, 194, 100));
    TBoardHighlight *highlight = board.AddHighlight("Moved", htSettings, QRect(40, 30, 40, 30), panel);
    board.ShowAndPaint();
    const QPoint moved = board.Image->pos() - QPoint(board.Image->DesignLeft(), board.Image->DesignTop());
    // Guards the test's point: had the picture not moved, the check below would also pass for a
    // popup that ignores the move.
    ASSERT_NE(moved, QPoint(0, 0));
    highlight->MouseEnter();
    EXPECT_EQ(TFormGeometry::OuterPos(TBoardHighlightPrivate::Of(*highlight).Popup()), QPoint(20, 100) + moved);
}

// The place a panel is laid out at and where the popup's outer corner must end up, each axis on
// its own.
struct TClampRow {
    QPoint PanelPlace;
    QPoint Expected; // a negative value stands for "screen size minus outer size"
};

class THighlightPopupClamp : public testing::TestWithParam<TClampRow> {};

// The screen and outer sizes are known only at run time, so a negative expected value is worked
// out here. With a screen 800 wide and an outer width of 241, -1 stands for 800 - 241 = 559.
TEST_P(THighlightPopupClamp, PopupStaysOnTheScreen)
{
    const TClampRow row = GetParam();
    THighlightFixture board;
    TRadioPanel *panel = board.AddPanel("EdgePanel", QRect(row.PanelPlace, QSize(241, 121)));
    TBoardHighlight *highlight = board.AddHighlight("Edge", htSettings, QRect(40, 30, 40, 30), panel);
    board.ShowAndPaint();
    highlight->MouseEnter();

    const QRect outer = TBoardHighlightPrivate::Of(*highlight).Popup()->OuterRect();
    const QSize screen = TScreen::Size();
    const QPoint expected(row.Expected.x() < 0 ? screen.width() - outer.width() : row.Expected.x(),
                          row.Expected.y() < 0 ? screen.height() - outer.height() : row.Expected.y());
    EXPECT_EQ(outer.topLeft(), expected);
}

// One row for each edge, left, right, top and bottom, then one that needs no shift. The right row
// presumes a screen on which 700 plus the popup's width runs past the edge; the bottom row
// likewise for the height.
INSTANTIATE_TEST_SUITE_P(Edges, THighlightPopupClamp,
                         testing::Values(TClampRow{{-88, 100}, {0, 100}},
                                         TClampRow{{700, 100}, {-1, 100}},
                                         TClampRow{{20, -30}, {20, 0}},
                                         TClampRow{{20, 700}, {20, -1}},
                                         TClampRow{{100, 200}, {100, 200}}));

// ------------------------------------------------------------ the states

TEST(THighlightPopup, LeaveHandlerClosesOnlyWithThePointerOutsideTheWholeWindow)
{
    THighlightFixture board;
    TBoardHighlight *highlight = board.AddHighlight("Frame", htOptions, QRect(40, 30, 40, 30));
    highlight->MouseEnter();
    TPopupForm *popup = TBoardHighlightPrivate::Of(*highlight).Popup();
    // The frame counts as inside. An outer rectangle at 20, 100 of 194 by 141 has its last pixel
    // at 213, 240, so 214, 240 is the nearest place outside on the right.
    const QRect outer = popup->OuterRect();

    struct TCase {
        QPoint Cursor;
        bool CloseOnLeave;
        bool StaysOpen;
    };
    const TCase cases[] = {
        {outer.topLeft(), true, true},                         // on the frame's corner
        {outer.bottomRight(), true, true},                     // last pixel inside
        {outer.bottomRight() + QPoint(1, 0), false, true},     // outside, but not pinned by moving in
        {outer.bottomRight() + QPoint(1, 0), true, false},     // just outside
    };
    for (const TCase &c : cases) {
        // Shown anew for each row, so that a row that closes the popup does not decide the next
        // one.
        popup->show();
        popup->FCloseOnLeave = c.CloseOnLeave;
        QCursor::setPos(c.Cursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(popup, &leave);
        EXPECT_EQ(popup->isVisible(), c.StaysOpen) << c.Cursor.x() << ", " << c.Cursor.y();
    }
}

TEST(THighlightPopup, ClosingThePopupUnhoversAndKeepsItForLater)
{
    THighlightFixture board;
    TRadioPanel *panel = board.AddPanel("KeptPanel", QRect(20, 100, 194, 100));
    TBoardHighlight *highlight = board.AddHighlight("Kept", htSettings, QRect(40, 30, 40, 30), panel);
    // A QPointer turns null when its object is destroyed, which tells a popup that is merely
    // hidden from one that is gone.
    QPointer<TPopupForm> popup;
    highlight->MouseEnter();
    popup = TBoardHighlightPrivate::Of(*highlight).Popup();
    popup->close();
    EXPECT_TRUE(popup);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(highlight->Hovered());
    EXPECT_EQ(panel->parentWidget(), popup.data());

    // The panel is a child of the popup by now and is destroyed with it, so it must not be touched
    // after this line.
    delete highlight; // the popup goes with its highlight
    EXPECT_FALSE(popup);
}

// The panel hears one activation and one deactivation, in that order, and the highlight's look
// returns to normal with them.
TEST(THighlightPopup, HidingTheActivePopupClearsTheActiveState)
{
    THighlightFixture board;
    TRadioPanel *panel = board.AddPanel("EventPanel", QRect(20, 100, 194, 100));
    QStringList events;
    QObject::connect(panel, &TRadioPanel::activated, [&] { events << "activate"; });
    QObject::connect(panel, &TRadioPanel::deactivated, [&] { events << "deactivate"; });
    TBoardHighlight *highlight = board.AddHighlight("Active", htSettings, QRect(40, 30, 40, 30), panel);
    board.ShowAndPaint();
    highlight->MouseEnter();
    // Closing before the popup has become active would leave nothing to deactivate, and the
    // expected pair of events would not come about.
    EXPECT_EVENTUALLY(highlight->PopupActive());
    TBoardHighlightPrivate::Of(*highlight).Popup()->close();
    EXPECT_EVENTUALLY(!highlight->PopupActive());
    EXPECT_EQ(TBoardHighlightPrivate::Of(*highlight).CurrentLook(),
              TBoardHighlightPrivate::Of(*highlight).FLooks.NormalBitmap());
    EXPECT_EQ(events, QStringList({"activate", "deactivate"}));
}

// The toolkit would refuse to focus the hidden popup: it is shown first.
TEST(THighlightPopup, ClickAfterAKeyboardCloseShowsThePopupPinned)
{
    THighlightFixture board;
    TBoardHighlight *highlight = board.AddHighlight("Keys", htOptions, QRect(40, 30, 40, 30));
    board.ShowAndPaint();
    highlight->MouseEnter();
    TBoardHighlightPrivate::Of(*highlight).Popup()->close(); // as the close key does, with the pointer still there
    highlight->Click();
    EXPECT_TRUE(highlight->Pinned());
    EXPECT_TRUE(TBoardHighlightPrivate::Of(*highlight).Popup()->isVisible());
    EXPECT_TRUE(board.Menu("&Options")->actions().at(0)->isChecked());
    EXPECT_EVENTUALLY(IsActive(TBoardHighlightPrivate::Of(*highlight).Popup()));
}

// Without a popup nothing would end the hover look, so leaving ends it.
TEST(THighlightPopup, HighlightWithoutPopupLeavesItsHoverLook)
{
    THighlightFixture board;
    TBoardHighlight *highlight = board.AddHighlight("Mute", htOptions, QRect(40, 30, 40, 30));
    highlight->setCreatePopup(false);
    highlight->MouseEnter();
    EXPECT_TRUE(highlight->Hovered());
    EXPECT_EQ(TBoardHighlightPrivate::Of(*highlight).Popup(), nullptr);
    highlight->MouseLeave();
    EXPECT_FALSE(highlight->Hovered());
}

// A window counts as taken when both title and tag agree, even one that was never shown. The
// settings highlight therefore makes no popup but still takes its hover look, while the options
// highlight, differing in tag alone, makes its own.
TEST(THighlightPopup, FormWithTheSameCaptionAndTagKeepsTheHighlightFromMakingOne)
{
    THighlightFixture board;
    TBoardHighlight *settings = board.AddHighlight("Taken", htSettings, QRect(40, 30, 40, 30));
    TBoardHighlight *options = board.AddHighlight("Taken", htOptions, QRect(90, 30, 40, 30));
    QWidget other;
    other.setWindowTitle("Taken");
    other.setProperty("Tag", int(htSettings));

    settings->MouseEnter();
    options->MouseEnter();
    EXPECT_EQ(TBoardHighlightPrivate::Of(*settings).Popup(), nullptr);
    EXPECT_TRUE(settings->Hovered());
    EXPECT_NE(TBoardHighlightPrivate::Of(*options).Popup(), nullptr);
}

// Neither the picture panel, a parent nor a title may be taken for granted by the handlers: the
// first highlight sits on a plain widget, the second has no parent at all.
TEST(THighlightPopup, HighlightOutsideAPicturePanelStillOpensItsPopup)
{
    QWidget plain;
    auto *highlight = new TBoardHighlight(&plain);
    highlight->SetTitle("Plain");
    highlight->MouseEnter();
    highlight->Click();
    highlight->MouseLeave();
    ASSERT_NE(TBoardHighlightPrivate::Of(*highlight).Popup(), nullptr);
    EXPECT_TRUE(highlight->Pinned());

    TBoardHighlight alone; // no parent, no title
    alone.MouseEnter();
    alone.Click();
    alone.MouseLeave();
    ASSERT_NE(TBoardHighlightPrivate::Of(alone).Popup(), nullptr);
    TBoardHighlightPrivate::Of(alone).Popup()->DoneButton()->click();
    EXPECT_FALSE(alone.Hovered());
}

// ---------------------------------------------------------------- twins

class THighlightTwins : public testing::Test {
protected:
    void SetUp() override
    {
        A = Board.AddHighlight("Twin", htSettings, QRect(20, 20, 40, 30));
        Other = Board.AddHighlight("Twin", htOptions, QRect(70, 20, 40, 30));
        B = Board.AddHighlight("Twin", htSettings, QRect(120, 20, 40, 30));
        Board.ShowAndPaint();
    }

    THighlightFixture Board;
    TBoardHighlight *A = nullptr;
    TBoardHighlight *Other = nullptr;
    TBoardHighlight *B = nullptr;
};

// Whichever twin is entered first makes the popup and keeps it; the other finds it through its
// twin. Entering A later therefore reopens the popup of B and lights both.
TEST_F(THighlightTwins, TwinsShareOnePopupAndLightUpTogether)
{
    B->MouseEnter();
    ASSERT_NE(TBoardHighlightPrivate::Of(*B).Popup(), nullptr);
    EXPECT_EQ(TBoardHighlightPrivate::Of(*A).Popup(), nullptr);
    EXPECT_TRUE(A->Hovered());
    EXPECT_FALSE(Other->Hovered()); // same title, other type: no twin
    EXPECT_EVENTUALLY(A->PopupActive() && B->PopupActive());
    EXPECT_EQ(TBoardHighlightPrivate::Of(*A).CurrentLook(), TBoardHighlightPrivate::Of(*A).FLooks.BrightBitmap());

    TBoardHighlightPrivate::Of(*B).Popup()->close();
    EXPECT_FALSE(A->Hovered());
    EXPECT_FALSE(B->Hovered());
    EXPECT_EVENTUALLY(!A->PopupActive() && !B->PopupActive());

    A->MouseEnter();
    EXPECT_EQ(TBoardHighlightPrivate::Of(*A).Popup(), nullptr); // A never makes one
    EXPECT_TRUE(TBoardHighlightPrivate::Of(*B).Popup()->isVisible());
    EXPECT_TRUE(B->Hovered());
}

// The pin is kept with the twin that owns the popup, A, though B was clicked. B's leave afterwards
// must not undo it.
TEST_F(THighlightTwins, ClickingATwinPinsTheSharedPopup)
{
    A->MouseEnter();
    ASSERT_NE(TBoardHighlightPrivate::Of(*A).Popup(), nullptr);
    THighlightFixture::PointAtNothing();
    B->Click();
    B->MouseLeave();
    EXPECT_EQ(TBoardHighlightPrivate::Of(*B).Popup(), nullptr);
    EXPECT_TRUE(A->Pinned());
    EXPECT_TRUE(TBoardHighlightPrivate::Of(*A).Popup()->isVisible());
    EXPECT_TRUE(Board.Menu("&Settings")->actions().at(0)->isChecked());
}

TEST_F(THighlightTwins, LeavingATwinClosesTheSharedPopup)
{
    A->MouseEnter();
    // Takes the real pointer out of play, so that it cannot rest on the popup and keep it open
    // when B is left.
    THighlightFixture::PointAtNothing();
    B->MouseLeave();
    EXPECT_EVENTUALLY(!TBoardHighlightPrivate::Of(*A).Popup()->isVisible());
    EXPECT_FALSE(A->Hovered());
    EXPECT_FALSE(B->Hovered());
}

// ------------------------------------------------------------ start tour

TEST(THighlightStartTour, OpensAndPinsTheFirstPopupBeforeTheSendReturns)
{
    THighlightFixture board;
    board.AddHighlight("Other", htOptions, QRect(100, 30, 40, 30));
    TBoardHighlight *first = board.AddHighlight("First", htSettings, QRect(40, 30, 40, 30));
    board.ShowAndPaint();
    board.Image->SetFirst(first);
    THighlightFixture::PointAtNothing();

    TStartTourEvent tour;
    QApplication::sendEvent(board.Image, &tour);
    ASSERT_NE(TBoardHighlightPrivate::Of(*first).Popup(), nullptr);
    EXPECT_TRUE(TBoardHighlightPrivate::Of(*first).Popup()->isVisible());
    EXPECT_TRUE(first->Pinned());
    EXPECT_TRUE(first->Hovered());
    EXPECT_TRUE(board.Menu("&Settings")->actions().at(0)->isChecked());
    EXPECT_EVENTUALLY(IsActive(TBoardHighlightPrivate::Of(*first).Popup()));
}

// Even a sole highlight is not picked by default: without SetFirst the event passes with no popup
// made and no hover look.
TEST(THighlightStartTour, WithoutFirstNothingOpens)
{
    THighlightFixture board;
    TBoardHighlight *highlight = board.AddHighlight("Only", htSettings, QRect(40, 30, 40, 30));
    TStartTourEvent tour;
    QApplication::sendEvent(board.Image, &tour);
    EXPECT_EQ(TBoardHighlightPrivate::Of(*highlight).Popup(), nullptr);
    EXPECT_FALSE(highlight->Hovered());
}

} // namespace
