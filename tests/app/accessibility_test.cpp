#include "tboardhighlight.h"
#include "tboardhighlight_p.h"
#include "tboardimage.h"
#include "thelpform_p.h"
#include "tmainform.h"
#include "tpopupform_p.h"
#include "trealloop.h"
#include "tsetupsupporter.h"
#include "tsetupsupporter_p.h"
#include "tstarttourevent_p.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace {

std::string NameOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name).toStdString();
}

QString TextOf(QAccessibleInterface *accessible, QAccessible::Text text)
{
    return accessible ? accessible->text(text) : QString();
}

// The names of what labels `object`.
QStringList LabelsOf(QObject *object)
{
    QStringList labels;
    for (const auto &[label, relation] : QAccessible::queryAccessibleInterface(object)->relations(QAccessible::Label))
        labels << TextOf(label, QAccessible::Name);
    return labels;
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
        highlight->MouseEnter();
        highlight->Pin();
        Popup = TBoardHighlightPrivate::Of(*highlight).Popup();
        ASSERT_NE(Popup, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Popup; }));
    }

    void OpenModePopup()
    {
        Form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        TStartTourEvent tour;
        QCoreApplication::sendEvent(Form.BoardImage1, &tour);
        Popup = TBoardHighlightPrivate::Of(*Form.ModeHighlight).Popup();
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
    testing::Values(TNameRow{"RS232JumperA", "232 A, fitted"},
                    TNameRow{"RS232JumperB", "232 B, fitted"},
                    TNameRow{"RS232JumperC", "232 C, fitted"},
                    TNameRow{"RS422JumperA", "422 A, open"},
                    TNameRow{"RS422JumperB", "422 B, open"},
                    TNameRow{"TwoWireJumperA", "485 A, open"},
                    TNameRow{"TwoWireJumperB", "485 B, open"},
                    TNameRow{"TermJumper", "485 C, open"},
                    TNameRow{"RS485JumperA", "485 D, open"},
                    TNameRow{"RS485JumperB", "485 E, open"},
                    TNameRow{"RS485JumperC", "485 F, open"},
                    TNameRow{"RS485JumperD", "485 G, open"},
                    TNameRow{"VIOJumper", "I/O voltage jumper, open"}));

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
    EXPECT_EQ(NameOf(Popup), "Protocol/Mode, 1 of 2");
    ASSERT_TRUE(TabTo(Form.RS422JumperA));
    Press(Qt::Key_Space);
    EXPECT_EQ(Form.ModeCombo->currentIndex(), 1);
    EXPECT_EQ(NameOf(Form.RS422JumperB), "422 B, fitted");
    EXPECT_EQ(NameOf(Form.RS232JumperA), "232 A, open");

    // RS-485 brings the termination jumper and check box into the round.
    ASSERT_TRUE(TabTo(Form.RS485JumperA));
    Press(Qt::Key_Space);
    EXPECT_EQ(Form.ModeCombo->currentIndex(), 2);
    ASSERT_TRUE(TabTo(Form.TermCheck));
    Press(Qt::Key_Space);
    EXPECT_FALSE(Form.TermCheck->isChecked());
    EXPECT_EQ(NameOf(Form.TermJumper), "485 C, open");
    ASSERT_TRUE(TabTo(Form.TermJumper));
    Press(Qt::Key_Space);
    EXPECT_TRUE(Form.TermCheck->isChecked());
    EXPECT_EQ(NameOf(Form.TermJumper), "485 C, fitted");
}

TEST_F(KeyboardUser, ArrowKeysInTheListRedrawTheJumpers)
{
    OpenModePopup();
    ASSERT_TRUE(TabTo(Form.ModeCombo));
    Press(Qt::Key_Down);
    EXPECT_EQ(Form.ModeCombo->currentIndex(), 1);
    EXPECT_TRUE(Form.RS422JumperA->Closed());
    EXPECT_EQ(NameOf(Form.RS232JumperC), "232 C, open");
}

TEST_F(KeyboardUser, VoltageJumperStepsWithSpaceAndTheListFollows)
{
    OpenPopupOf(Form.findChild<TBoardHighlight *>("VIOHighlight"));
    ASSERT_TRUE(TabTo(Form.VIOJumper));
    Press(Qt::Key_Space);
    EXPECT_EQ(Form.VIOCombo->currentIndex(), 1);
    EXPECT_EQ(NameOf(Form.VIOJumper), "I/O voltage jumper, VI/O to 5V, lower two pins");
    Press(Qt::Key_Space);
    EXPECT_EQ(Form.VIOCombo->currentIndex(), 2);
    EXPECT_EQ(NameOf(Form.VIOJumper), "I/O voltage jumper, VI/O to 3.3V, upper two pins");
}

// In both settings popups the list comes first after the panel, then the
// jumpers, so that the choice is heard before the drawings.
TEST_F(KeyboardUser, ListComesBeforeTheJumperInBothPopups)
{
    OpenPopupOf(Form.findChild<TBoardHighlight *>("VIOHighlight"));
    ASSERT_EQ(QApplication::focusWidget(), Form.VIOCombo->parentWidget());
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form.VIOCombo);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form.VIOJumper);

    OpenModePopup();
    ASSERT_EQ(QApplication::focusWidget(), Form.ModeCombo->parentWidget());
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Form.ModeCombo);
}

// A popup opened again starts on its panel, which says where the user is,
// not on the control the keyboard last left in it.
TEST_F(KeyboardUser, ReopenedPopupStartsOnItsPanel)
{
    OpenModePopup();
    ASSERT_TRUE(TabTo(Form.RS422JumperB));
    Press(Qt::Key_Escape);
    ASSERT_FALSE(Popup->isVisible());
    Form.ModeHighlight->MenuItemClick(Form.ModeHighlight);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Popup; }));
    EXPECT_EQ(QApplication::focusWidget(), Form.ModeCombo->parentWidget());
}

TEST_F(KeyboardUser, DoneClosesThePopupFromTheKeyboard)
{
    OpenModePopup();
    ASSERT_TRUE(TabTo(Popup->DoneButton()));
    Press(Qt::Key_Space);
    EXPECT_FALSE(Popup->isVisible());
}

// The order a screen reader walks the mode panel in: the headings, then
// the jumpers as they stand from left to right, not as the definition
// made them.
TEST_F(KeyboardUser, ModePanelReadsInTheOrderOnScreen)
{
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(Form.RS232JumperA->parentWidget());
    QStringList order;
    for (int i = 0; i < panel->childCount(); ++i)
        order << panel->child(i)->object()->objectName();
    order.removeAll("ModeListLabel"); // off screen; only named by its list
    EXPECT_EQ(order, QStringList({"Label27", "Label15", "Label31", "RS232JumperA", "RS232JumperB",
                                  "RS232JumperC", "RS422JumperA", "RS422JumperB", "TwoWireJumperA",
                                  "TwoWireJumperB", "TermJumper", "RS485JumperA", "RS485JumperB",
                                  "RS485JumperC", "RS485JumperD", "TermCheck", "ModeCombo"}));
}

// A jumper is read by its own name first; the heading over it follows as
// its description, and the voltage jumper's pin names stay out of it.
TEST_F(KeyboardUser, HeadingsDescribeTheirJumpersAndNoLabelNamesThem)
{
    for (const auto &[jumper, heading] : {std::pair<QWidget *, const char *>{Form.RS232JumperC, "232"},
                                          {Form.RS422JumperA, "422"},
                                          {Form.TermJumper, "485"},
                                          {Form.RS485JumperD, "485"},
                                          {Form.VIOJumper, ""}}) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(jumper)->text(QAccessible::Description), heading);
        EXPECT_EQ(LabelsOf(jumper), QStringList()) << NameOf(jumper);
    }
}

struct TListRow {
    const char *List;
    const char *Label;
    const char *Entry;
    const char *Picked;
};

class BoardLists : public KeyboardUser, public testing::WithParamInterface<TListRow> {};

// A list is labelled by what it chooses; its value is the entry it shows
// and follows the user's pick.
TEST_P(BoardLists, LabelledByWhatTheyChooseWithTheEntryAsValue)
{
    const TListRow row = GetParam();
    auto *list = Form.findChild<QComboBox *>(row.List);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    EXPECT_EQ(LabelsOf(list), QStringList({row.Label}));
    EXPECT_EQ(accessible->text(QAccessible::Value), row.Entry);
    EXPECT_EQ(list->accessibleName(), row.Label);

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(accessible->text(QAccessible::Value), row.Picked);
}

INSTANTIATE_TEST_SUITE_P(
    Board, BoardLists,
    testing::Values(TListRow{"ModeCombo", "Communication mode", "RS-232 (factory default)", "RS-422"},
                    TListRow{"VIOCombo", "I/O voltage", "No PC/104+ Boards Installed", "PC/104+ Boards Using 5V"}),
    [](const testing::TestParamInfo<TListRow> &info) { return std::string(info.param.List); });

TEST_F(KeyboardUser, HelpTextScrollsFromTheKeyboard)
{
    Form.show();
    ASSERT_TRUE(TRealLoop::RunUntil([this] {
        const THelpForm *help = TSetupSupporterPrivate::Of(*Form.SetSup).HelpForm();
        return help && help->isVisible();
    }));
    THelpForm *help = TSetupSupporterPrivate::Of(*Form.SetSup).HelpForm();
    // Under load the offscreen platform can give the main window its
    // activation after the help window's, which a window manager would not;
    // the keyboard user starts in the help window, so it is asked again.
    ASSERT_TRUE(TRealLoop::RunUntil([help] {
        if (QGuiApplication::focusWindow() == help->windowHandle())
            return true;
        help->activateWindow();
        return false;
    }));
    QScrollBar *bar = help->HelpRich->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the help text fits without scrolling";
    ASSERT_TRUE(TabTo(help->HelpRich));
    // The text has a caret: the view follows it.
    Press(Qt::Key_PageDown);
    const int afterPage = bar->value();
    EXPECT_GT(afterPage, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(bar->value(), afterPage);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_LT(bar->value(), afterPage);
}

} // namespace
