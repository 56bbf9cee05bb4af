#include "taltreplayguard_p.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A window with a menu, as a screen reader's accessibility bridge drives
// it: the shortcut check of a key comes the moment it goes down, the key
// itself is delivered again later, no longer spontaneous, to the window,
// which hands it to the open menu.
class TAltReplayGuardTest : public testing::Test {
protected:
    void SetUp() override
    {
        TAltReplayGuard::Install();
        Menu = Window.menuBar()->addMenu("&Settings");
        Menu->addAction("Protocol/Mode");
        Window.resize(300, 200);
        Window.show();
        Window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    }

    void AltGoesDown(QObject *focus)
    {
        QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(focus, &check);
    }

    void AltDeliveredAgain()
    {
        QKeyEvent late(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QCoreApplication::sendEvent(Window.windowHandle(), &late);
    }

    void OpenMenu()
    {
        Menu->popup(Window.mapToGlobal(QPoint(10, 30)));
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activePopupWidget() == Menu; }));
    }

    QMainWindow Window;
    QMenu *Menu = nullptr;
};

TEST_F(TAltReplayGuardTest, LateAltLeavesTheMenuItsLetterOpened)
{
    AltGoesDown(&Window);
    OpenMenu(); // the letter, through the menu bar's shortcut
    AltDeliveredAgain();
    EXPECT_TRUE(Menu->isVisible());
}

TEST_F(TAltReplayGuardTest, AltPressedInAnOpenMenuStillClosesIt)
{
    OpenMenu();
    AltGoesDown(Menu);
    AltDeliveredAgain();
    EXPECT_FALSE(Menu->isVisible());
}

} // namespace
