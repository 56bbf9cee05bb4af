/*
 * Sends Enter keys to focused buttons of several kinds and counts their clicked signals. Each row
 * supplies a factory for the button, the key and the expected count, and runs once in a plain
 * window and once in a dialog. TEnterPress::Watch has to be called before the keys are sent.
 */
#include "tenterpress_p.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

struct TEnterRow {
    const char *Name;
    // A factory, because each row needs a fresh button for each of its two windows, which then
    // owns it.
    std::function<QAbstractButton *(QWidget *window)> Make;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    int Presses; // how often the key presses the button
};

void PrintTo(const TEnterRow &row, std::ostream *out)
{
    *out << row.Name;
}

QAbstractButton *Push(QWidget *window)
{
    return new QPushButton("Next", window);
}

QAbstractButton *DisabledPush(QWidget *window)
{
    auto *button = new QPushButton("Next", window);
    button->setEnabled(false);
    return button;
}

QAbstractButton *Tool(QWidget *window)
{
    return new QToolButton(window);
}

QAbstractButton *Check(QWidget *window)
{
    return new QCheckBox("Termination", window);
}

class TEnterPressTest : public testing::TestWithParam<TEnterRow> {
};

// Each kind of button in a plain window and in a dialog, where Qt presses
// a focused push button itself: pressed once, never twice; a check box is
// a setting and stays as it is.
TEST_P(TEnterPressTest, EnterPressesTheFocusedButtonOnce)
{
    // Called again for each row in the same process, so repeated calls must not add up to several
    // presses for one key.
    TEnterPress::Watch();
    const TEnterRow row = GetParam();
    for (bool dialog : {false, true}) {
        std::unique_ptr<QWidget> window(dialog ? new QDialog : new QWidget);
        QAbstractButton *button = row.Make(window.get());
        new QPushButton("Other", window.get()); // Enter must not reach it
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        button->setFocus();
        int presses = 0;
        QObject::connect(button, &QAbstractButton::clicked, [&presses] { ++presses; });
        // Taken before the key, to show that Enter leaves a check box's mark alone.
        const bool checked = button->isChecked();
        QTest::keyClick(button, row.Key, row.Modifiers);
        // A check box expects no press whatever its row says; the message tells which of the two
        // windows failed.
        EXPECT_EQ(presses, qobject_cast<QCheckBox *>(button) ? 0 : row.Presses)
            << (dialog ? "in a dialog" : "in a window");
        EXPECT_EQ(button->isChecked(), checked);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TEnterPressTest,
    testing::Values(TEnterRow{"push button, Return", Push, Qt::Key_Return, Qt::NoModifier, 1},
                    TEnterRow{"push button, keypad Enter", Push, Qt::Key_Enter, Qt::KeypadModifier, 1},
                    TEnterRow{"disabled push button", DisabledPush, Qt::Key_Return, Qt::NoModifier, 0},
                    TEnterRow{"tool button", Tool, Qt::Key_Return, Qt::NoModifier, 1},
                    TEnterRow{"check box", Check, Qt::Key_Return, Qt::NoModifier, 0}));

TEST(TEnterPress, AutoRepeatPressesNoMore)
{
    TEnterPress::Watch();
    QWidget window;
    auto *button = new QPushButton("Done", &window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    int presses = 0;
    QObject::connect(button, &QAbstractButton::clicked, [&presses] { ++presses; });
    // The final true marks the event as an auto-repeat, as from a key held down. It is built by
    // hand because keyClick sends an ordinary press.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    // Delivered synchronously, so the count can be checked at once.
    QApplication::sendEvent(button, &repeat);
    EXPECT_EQ(presses, 0);
}

} // namespace
