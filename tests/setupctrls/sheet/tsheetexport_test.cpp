#include "tsheetexport_p.h"
#include "tspokennotice_p.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A saved sheet is told in a status bar, which the window grows for rather
// than taking the room from the board, and to screen readers; a second
// sheet is told in the same bar.
TEST(TSheetExport, SavedSheetIsShownAndSpokenByItsFileName)
{
    QMainWindow window;
    auto *board = new QWidget(&window);
    window.setCentralWidget(board);
    window.resize(400, 300);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const int boardHeight = board->height();

    TSheetExport::ConfirmSaved(&window, "/some/folder/korva9-fitting-sheet.pdf");
    EXPECT_EQ(window.statusBar()->currentMessage().toStdString(), "Saved korva9-fitting-sheet.pdf");
    QTest::qWaitFor([&] { return window.statusBar()->isVisible() && board->height() == boardHeight; });
    EXPECT_EQ(board->height(), boardHeight);
    QTest::qWaitFor([&] { return window.findChild<TSpokenNotice *>() != nullptr; });
    const auto *notice = window.findChild<TSpokenNotice *>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->accessibleName().toStdString(), "Saved korva9-fitting-sheet.pdf");

    const int windowHeight = window.height();
    TSheetExport::ConfirmSaved(&window, "bench.pdf");
    EXPECT_EQ(window.statusBar()->currentMessage().toStdString(), "Saved bench.pdf");
    EXPECT_EQ(window.height(), windowHeight);
}

} // namespace
