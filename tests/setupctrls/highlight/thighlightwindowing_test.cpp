/*
 * Drives a board highlight by hover, click and window events and checks when its popup opens or
 * closes and how large it gets. Each test adds the highlight to a fixture board before showing the
 * board, then calls the highlight or sends it events. The popup itself is read through
 * TBoardHighlightPrivate. Window changes can arrive late, so the outer size and the minimising are
 * polled instead of read once.
 */
#include "tformgeometry_p.h"
#include "tboardhighlight_p.h"
#include "thighlightfixture.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

// The popup's frame is guessed from the main window until the popup is
// shown; a main window without a frame guesses it wrong.
TEST(THighlightWindowing, APopupIsSizedAgainWithItsOwnFrameOnceItIsShown)
{
    THighlightFixture board;
    board.Host.setWindowFlag(Qt::FramelessWindowHint);
    TBoardHighlight *highlight = board.AddHighlight("Power Connector", htOptions, QRect(40, 30, 40, 30));
    board.ShowAndPaint();
    // If the host had a frame, the guess could equal the popup's real frame and the test would
    // prove nothing.
    ASSERT_EQ(TFormGeometry::FrameMargins(&board.Host), QMargins());
    highlight->MouseEnter();

    TPopupForm *popup = TBoardHighlightPrivate::Of(*highlight).Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    ASSERT_NE(TFormGeometry::FrameMargins(popup), QMargins()) << "the popup has no frame of its own here";
    // The outer size includes the frame, which can still change after the window is exposed, so it
    // is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return TFormGeometry::OuterSize(popup) == QSize(194, 141); }))
        << "outer size " << TFormGeometry::OuterSize(popup).width() << " x "
        << TFormGeometry::OuterSize(popup).height();
    EXPECT_EQ(popup->minimumSize(), popup->size());
    EXPECT_EQ(popup->StatusMemo()->height(), 58);
    const QRect picture = board.Image->geometry();
    // QRect::bottom() is the last row inside the picture, so + 1 gives the first row below it; the
    // popup starts 38 rows further down.
    EXPECT_EQ(TFormGeometry::OuterPos(popup), QPoint(picture.left(), picture.bottom() + 1 + 38));
}

TEST(THighlightWindowing, AMinimisedPopupCountsAsClosed)
{
    THighlightFixture board;
    TBoardHighlight *highlight = board.AddHighlight("COM2", htOptions, QRect(40, 30, 40, 30));
    board.ShowAndPaint();
    highlight->MouseEnter();
    highlight->Click();
    // value(0) is null for an empty menu, which the assertion below catches before the entry is
    // used.
    QAction *entry = board.Menu("&Options")->actions().value(0);
    ASSERT_TRUE(entry && entry->isChecked());

    TBoardHighlightPrivate::Of(*highlight).Popup()->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(QTest::qWaitFor([&] { return TBoardHighlightPrivate::Of(*highlight).Popup()->isHidden(); }));
    EXPECT_FALSE(entry->isChecked());
    EXPECT_FALSE(highlight->Hovered());

    // Entering again has to bring back a normal window, and the pin from the earlier Click() must
    // be gone.
    highlight->MouseEnter();
    EXPECT_TRUE(TBoardHighlightPrivate::Of(*highlight).Popup()->isVisible());
    EXPECT_FALSE(TBoardHighlightPrivate::Of(*highlight).Popup()->isMinimized());
    EXPECT_FALSE(highlight->Pinned());
}

// A window above the circle goes away: the circle is entered where the
// pointer last was, without a move.
TEST(THighlightWindowing, AnEnterWithoutAMoveWaitsForThePointerToMove)
{
    THighlightFixture board;
    TBoardHighlight *highlight = board.AddHighlight("COM2", htOptions, QRect(40, 30, 40, 30));
    board.ShowAndPaint();
    const QPointF local(20, 15);
    const QPointF global = highlight->mapToGlobal(local);
    QWidget windowAbove;
    // The release goes to another widget but carries the circle's global point, so the pointer was
    // last seen there before the enter event comes.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&windowAbove, &release);

    QEnterEvent enter(local, local, global);
    QApplication::sendEvent(highlight, &enter);
    EXPECT_FALSE(THighlightFixture::IsOpen(highlight));
    EXPECT_FALSE(highlight->Hovered());

    QMouseEvent still(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(highlight, &still);
    EXPECT_FALSE(THighlightFixture::IsOpen(highlight)) << "a move to the same place is no move";

    // Two pixels to the right, (22, 15) after (20, 15), already counts as a move.
    const QPointF moved = local + QPointF(2, 0);
    QMouseEvent move(QEvent::MouseMove, moved, highlight->mapToGlobal(moved), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(highlight, &move);
    EXPECT_TRUE(THighlightFixture::IsOpen(highlight));
}

TEST(THighlightWindowing, MenusDoNotCountAsFormsThatServeAHighlight)
{
    THighlightFixture board;
    // A caption of its own keeps the host from matching the empty title too.
    board.Host.setWindowTitle("Host");
    // Qt's menus are top-level widgets with empty captions, as this title.
    TBoardHighlight *highlight = board.AddHighlight("", htOptions, QRect(40, 30, 40, 30));
    board.ShowAndPaint();
    // Without a menu there would be no window with an empty caption to mistake for a form.
    ASSERT_NE(board.Menu("&File"), nullptr);
    highlight->MouseEnter();
    EXPECT_NE(TBoardHighlightPrivate::Of(*highlight).Popup(), nullptr);
}

} // namespace
