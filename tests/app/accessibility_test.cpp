#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tmainform.h"
#include "tpopupform.h"
#include "tstarttourevent.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::string NameOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name).toStdString();
}

// The program as a keyboard user meets it: the "Protocol/Mode" popup open
// and active, as the start tour leaves it, and only keys from then on.
class KeyboardUser : public testing::Test {
protected:
    TMainForm Form;
    TPopupForm *Popup = nullptr;

    void OpenPopupOf(TBoardHighlight *highlight)
    {
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        highlight->MouseEnter(false);
        highlight->Pin();
        Popup = highlight->Popup();
        ASSERT_NE(Popup, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Popup; }));
    }

    void OpenModePopup()
    {
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        TStartTourEvent tour;
        QCoreApplication::sendEvent(Form.BoardImage1, &tour);
        Popup = Form.ModeHighlight->Popup();
        ASSERT_NE(Popup, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Popup; }));
    }

    static void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    testing::AssertionResult TabTo(QWidget *target)
    {
        for (int presses = 0; presses < 40; ++presses) {
            if (QApplication::focusWidget() == target)
                return testing::AssertionSuccess();
            Press(Qt::Key_Tab);
        }
        return testing::AssertionFailure() << target->objectName().toStdString() << " never took the focus";
    }
};

struct TNameRow {
    const char *Jumper;
    const char *Name;
};

class BoardJumperNames : public KeyboardUser, public testing::WithParamInterface<TNameRow> {};

// At the factory default the RS-232 jumpers are fitted and the voltage
// jumper is off.
TEST_P(BoardJumperNames, ReadOutAsTheBoardNamesThem)
{
    EXPECT_EQ(NameOf(Form.findChild<QWidget *>(GetParam().Jumper)), GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(
    FactoryDefault, BoardJumperNames,
    testing::Values(TNameRow{"RS232JumperA", "RS-232 jumper A: closed"},
                    TNameRow{"RS232JumperB", "RS-232 jumper B: closed"},
                    TNameRow{"RS232JumperC", "RS-232 jumper C: closed"},
                    TNameRow{"RS422JumperA", "RS-422 jumper A: open"},
                    TNameRow{"RS422JumperB", "RS-422 jumper B: open"},
                    TNameRow{"TwoWireJumperA", "Two-wire jumper A: open"},
                    TNameRow{"TwoWireJumperB", "Two-wire jumper B: open"},
                    TNameRow{"TermJumper", "Termination jumper: open"},
                    TNameRow{"RS485JumperA", "RS-485 jumper A: open"},
                    TNameRow{"RS485JumperB", "RS-485 jumper B: open"},
                    TNameRow{"RS485JumperC", "RS-485 jumper C: open"},
                    TNameRow{"RS485JumperD", "RS-485 jumper D: open"},
                    TNameRow{"VIOJumper", "VI/O jumper: open"}));

TEST_F(KeyboardUser, CirclesReadOutTitleAndKind)
{
    QAccessibleInterface *mode = QAccessible::queryAccessibleInterface(Form.ModeHighlight);
    EXPECT_EQ(mode->text(QAccessible::Name), "Protocol/Mode");
    EXPECT_EQ(mode->text(QAccessible::Description), "Setting");
    QAccessibleInterface *com2 = QAccessible::queryAccessibleInterface(
        Form.findChild<TBoardHighlight *>("InfoCOM2Highlight"));
    EXPECT_EQ(com2->text(QAccessible::Name), "COM2");
    EXPECT_EQ(com2->text(QAccessible::Description), "Information");
}

TEST_F(KeyboardUser, SpaceOnAJumperSelectsItsMode)
{
    OpenModePopup();
    EXPECT_EQ(NameOf(Popup), "Protocol/Mode");
    ASSERT_TRUE(TabTo(Form.RS422JumperA));
    Press(Qt::Key_Space);
    EXPECT_EQ(Form.ModeCombo->currentIndex(), 1);
    EXPECT_EQ(NameOf(Form.RS422JumperB), "RS-422 jumper B: closed");
    EXPECT_EQ(NameOf(Form.RS232JumperA), "RS-232 jumper A: open");

    // RS-485 brings the termination jumper and check box into the round.
    ASSERT_TRUE(TabTo(Form.RS485JumperA));
    Press(Qt::Key_Space);
    EXPECT_EQ(Form.ModeCombo->currentIndex(), 2);
    ASSERT_TRUE(TabTo(Form.TermCheck));
    Press(Qt::Key_Space);
    EXPECT_FALSE(Form.TermCheck->isChecked());
    EXPECT_EQ(NameOf(Form.TermJumper), "Termination jumper: open");
    ASSERT_TRUE(TabTo(Form.TermJumper));
    Press(Qt::Key_Return);
    EXPECT_TRUE(Form.TermCheck->isChecked());
    EXPECT_EQ(NameOf(Form.TermJumper), "Termination jumper: closed");
}

TEST_F(KeyboardUser, ArrowKeysInTheListRedrawTheJumpers)
{
    OpenModePopup();
    ASSERT_TRUE(TabTo(Form.ModeCombo));
    Press(Qt::Key_Down);
    EXPECT_EQ(Form.ModeCombo->currentIndex(), 1);
    EXPECT_TRUE(Form.RS422JumperA->Closed());
    EXPECT_EQ(NameOf(Form.RS232JumperC), "RS-232 jumper C: open");
}

TEST_F(KeyboardUser, VoltageJumperStepsWithSpaceAndTheListFollows)
{
    OpenPopupOf(Form.findChild<TBoardHighlight *>("VIOHighlight"));
    ASSERT_TRUE(TabTo(Form.VIOJumper));
    Press(Qt::Key_Space);
    EXPECT_EQ(Form.VIOCombo->currentIndex(), 1);
    EXPECT_EQ(NameOf(Form.VIOJumper), "VI/O jumper: VI/O to 5V");
    Press(Qt::Key_Space);
    EXPECT_EQ(Form.VIOCombo->currentIndex(), 2);
    EXPECT_EQ(NameOf(Form.VIOJumper), "VI/O jumper: VI/O to 3.3V");
}

TEST_F(KeyboardUser, DoneClosesThePopupFromTheKeyboard)
{
    OpenModePopup();
    ASSERT_TRUE(TabTo(Popup->DoneButton()));
    Press(Qt::Key_Space);
    EXPECT_FALSE(Popup->isVisible());
}

} // namespace
