#include "thighlightfixture.h"
#include "tboardhighlight_p.h"
#include "tjumperframe_p.h"
#include "tjumpershot.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

std::string NameOf(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name).toStdString() : "(no interface)";
}

std::string DescriptionOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description).toStdString();
}

QAccessible::Role RoleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->role();
}

bool CheckedOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object)->state().checked;
}

// ------------------------------------------------------- names and roles

TEST(TJumperAccessibility, TwoPinJumperIsACheckBoxNamedWithItsState)
{
    TTwoJumper jumper;
    jumper.setObjectName("RS232JumperA");
    EXPECT_EQ(RoleOf(&jumper), QAccessible::CheckBox);
    EXPECT_EQ(NameOf(&jumper), "RS232JumperA, open");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(&jumper)->state().checkable);
    EXPECT_FALSE(CheckedOf(&jumper));

    jumper.SetClosed(true);
    EXPECT_EQ(NameOf(&jumper), "RS232JumperA, fitted");
    EXPECT_TRUE(CheckedOf(&jumper));

    jumper.SetCaption("232 A");
    EXPECT_EQ(NameOf(&jumper), "232 A, fitted");
    jumper.setObjectName("Renamed"); // a caption outranks the object name
    EXPECT_EQ(NameOf(&jumper), "232 A, fitted");
}

struct TThreePinRow {
    TJumperState State;
    const char *Plain;
    const char *Named;
};

class TThreePinNames : public testing::TestWithParam<TThreePinRow> {};

TEST_P(TThreePinNames, NameSaysWhichPinsAreBridged)
{
    const TThreePinRow row = GetParam();
    TThreeJumper jumper;
    jumper.SetCaption("VI/O jumper");
    jumper.SetJumperState(row.State);
    EXPECT_EQ(RoleOf(&jumper), QAccessible::Button);
    EXPECT_EQ(NameOf(&jumper), row.Plain);
    jumper.SetLeftPairName("VI/O to 5V");
    jumper.SetRightPairName("VI/O to 3.3V");
    EXPECT_EQ(NameOf(&jumper), row.Named);
}

INSTANTIATE_TEST_SUITE_P(
    States, TThreePinNames,
    testing::Values(TThreePinRow{jsOpen, "VI/O jumper, open", "VI/O jumper, open"},
                    TThreePinRow{jsLeft, "VI/O jumper, pins 1 and 2", "VI/O jumper, VI/O to 5V"},
                    TThreePinRow{jsRight, "VI/O jumper, pins 2 and 3", "VI/O jumper, VI/O to 3.3V"}));

// A radio group changes jumpers the user did not touch: their names follow.
TEST(TJumperAccessibility, NamesFollowClicksAndTheRadioGroup)
{
    TRadioPanel panel;
    panel.setRadioEnabled(true);
    auto *first = new TTwoJumper(&panel);
    first->setObjectName("First");
    first->SetClosed(true);
    auto *second = new TTwoJumper(&panel);
    second->setObjectName("Second");
    auto *three = new TThreeJumper(&panel);
    three->setObjectName("Three");

    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(NameOf(first), "First, open");
    EXPECT_FALSE(CheckedOf(first));
    EXPECT_EQ(NameOf(second), "Second, fitted");
    QTest::mouseClick(three, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(NameOf(three), "Three, pins 1 and 2");
}

// The interface's own action works as a click: the state changes first and
// clicked() sees it.
TEST(TJumperAccessibility, AccessibleActionActsAsAClick)
{
    TTwoJumper two;
    TThreeJumper three;
    bool closedInEvent = false;
    TJumperState stateInEvent = jsOpen;
    QObject::connect(&two, &TJumperFrame::clicked, [&] { closedInEvent = two.Closed(); });
    QObject::connect(&three, &TJumperFrame::clicked, [&] { stateInEvent = three.JumperState(); });

    QAccessibleActionInterface *toggle = QAccessible::queryAccessibleInterface(&two)->actionInterface();
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(toggle->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    toggle->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(two.Closed());
    EXPECT_TRUE(closedInEvent);

    QAccessibleActionInterface *press = QAccessible::queryAccessibleInterface(&three)->actionInterface();
    ASSERT_NE(press, nullptr);
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(three.JumperState(), jsLeft);
    EXPECT_EQ(stateInEvent, jsLeft);
}

struct TKindRow {
    THighlightType Type;
    const char *Kind;
};

class THighlightAccessibility : public testing::TestWithParam<TKindRow> {};

TEST_P(THighlightAccessibility, CircleIsAButtonNamedByItsTitleAndKind)
{
    const TKindRow row = GetParam();
    TBoardHighlight highlight;
    highlight.SetTitle("Protocol/&Mode");
    highlight.SetHighlightType(row.Type);
    EXPECT_EQ(RoleOf(&highlight), QAccessible::Button);
    EXPECT_EQ(NameOf(&highlight), "Protocol/Mode");
    EXPECT_EQ(DescriptionOf(&highlight), row.Kind);
}

INSTANTIATE_TEST_SUITE_P(Types, THighlightAccessibility,
                         testing::Values(TKindRow{htSettings, "Setting"},
                                         TKindRow{htOptions, "Information"},
                                         TKindRow{htCalibration, "Calibration"}));

TEST(THighlightAccessibility, NameAndKindFollowChanges)
{
    TBoardHighlight highlight;
    EXPECT_EQ(DescriptionOf(&highlight), "Setting"); // the initial type
    highlight.SetTitle("COM&2");
    highlight.SetHighlightType(htOptions);
    EXPECT_EQ(NameOf(&highlight), "COM2");
    EXPECT_EQ(DescriptionOf(&highlight), "Information");
}

// ------------------------------------------------------------ the circles

// Circles made in any order on a board with a menu: Tab walks them in menu
// order, the settings before the information; Space or Enter opens the
// focused circle's popup pinned; the ring shows only after keyboard use.
class TCircleKeyboard : public testing::Test {
protected:
    void SetUp() override
    {
        Info = Board.AddHighlight("COM2", htOptions, QRect(10, 10, 40, 30));
        Voltage = Board.AddHighlight("I/O Voltage", htSettings, QRect(60, 10, 40, 30));
        Mode = Board.AddHighlight("Protocol/Mode", htSettings, QRect(110, 10, 40, 30));
        Board.ShowAndPaint();
    }

    QWidget *TabFrom(QWidget *widget)
    {
        QTest::keyClick(widget, Qt::Key_Tab);
        return QApplication::focusWidget();
    }

    QImage Look(TBoardHighlight *circle) { return circle->grab().toImage(); }

    THighlightFixture Board;
    TBoardHighlight *Info = nullptr;
    TBoardHighlight *Voltage = nullptr;
    TBoardHighlight *Mode = nullptr;
};

TEST_F(TCircleKeyboard, TabFollowsTheMenus)
{
    QStringList entries;
    for (const QAction *entry : Board.Menu("&Settings")->actions())
        entries << entry->text();
    ASSERT_EQ(entries, QStringList({"I/O Voltage", "Protocol/Mode"})); // made in paint order
    Voltage->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(TabFrom(Voltage), Mode);
    EXPECT_EQ(TabFrom(Mode), Info);
    EXPECT_EQ(TabFrom(Info), Voltage);
}

class TCircleOpenKeys : public TCircleKeyboard, public testing::WithParamInterface<Qt::Key> {};

TEST_P(TCircleOpenKeys, KeyOpensThePopupPinned)
{
    Mode->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Mode, GetParam());
    ASSERT_NE(TBoardHighlightPrivate::Of(*Mode).Popup(), nullptr);
    EXPECT_TRUE(TBoardHighlightPrivate::Of(*Mode).Popup()->isVisible());
    EXPECT_TRUE(Mode->Pinned());
    EXPECT_TRUE(Board.Menu("&Settings")->actions().at(1)->isChecked());
}

INSTANTIATE_TEST_SUITE_P(Keys, TCircleOpenKeys, testing::Values(Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter));

TEST_F(TCircleKeyboard, RingOnlyAfterKeyboardUse)
{
    const QImage unfocused = Look(Mode);
    QTest::mouseClick(&Board.Host, Qt::LeftButton, {}, QPoint(5, 290));
    Mode->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(Look(Mode), unfocused) << "focus without the keyboard draws no ring";
    Voltage->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(TabFrom(Voltage), Mode);
    const QImage ringed = Look(Mode);
    EXPECT_NE(ringed, unfocused);
    EXPECT_EQ(ringed.pixelColor(ringed.width() / 2, ringed.height() / 2),
              unfocused.pixelColor(unfocused.width() / 2, unfocused.height() / 2))
        << "the ring leaves the circle's middle as drawn";
    QTest::keyClick(Mode, Qt::Key_Tab);
    EXPECT_EQ(Look(Mode), unfocused);
}

// ----------------------------------------------------------- the keyboard

// A settings popup as the program has them: jumpers, a list and a check
// box on the panel, opened and active.
class TPopupKeyboard : public testing::Test {
protected:
    void SetUp() override
    {
        Panel = Board.AddPanel("KeyPanel", QRect(20, 100, 241, 121));
        First = AddTwoPin("FirstJumper", 8);
        Second = AddTwoPin("SecondJumper", 24);
        Three = new TThreeJumper(Panel);
        Three->setObjectName("ThreeJumper");
        Three->setGeometry(40, 24, 43, 18);
        List = new QComboBox(Panel);
        List->setObjectName("List");
        List->addItems({"One", "Two"});
        List->setGeometry(8, 88, 225, 21);
        Check = new QCheckBox("Check", Panel);
        Check->setObjectName("Check");
        Check->setGeometry(24, 64, 185, 17);
        Highlight = Board.AddHighlight("Keys", htSettings, QRect(40, 30, 40, 30), Panel);
        Board.ShowAndPaint();
        Highlight->MouseEnter();
        Highlight->Pin();
        Popup = TBoardHighlightPrivate::Of(*Highlight).Popup();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Popup; }));
    }

    TTwoJumper *AddTwoPin(const char *name, int left)
    {
        auto *jumper = new TTwoJumper(Panel);
        jumper->setObjectName(name);
        jumper->setGeometry(left, 24, 16, 32);
        jumper->SetOrientation(otLeft);
        QObject::connect(jumper, &TJumperFrame::clicked, jumper,
                         [this, jumper] { Clicks.append({jumper, jumper->Closed()}); });
        return jumper;
    }

    static void Press(int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); }

    // Presses Tab until `target` has the focus; fails after a full round.
    testing::AssertionResult TabTo(QWidget *target)
    {
        for (int presses = 0; presses < 20; ++presses) {
            if (QApplication::focusWidget() == target)
                return testing::AssertionSuccess();
            Press(Qt::Key_Tab);
        }
        return testing::AssertionFailure() << target->objectName().toStdString() << " never took the focus";
    }

    struct TClick {
        QObject *Sender;
        bool Closed;
        bool operator==(const TClick &) const = default;
    };

    THighlightFixture Board;
    TRadioPanel *Panel = nullptr;
    TTwoJumper *First = nullptr;
    TTwoJumper *Second = nullptr;
    TThreeJumper *Three = nullptr;
    QComboBox *List = nullptr;
    QCheckBox *Check = nullptr;
    TBoardHighlight *Highlight = nullptr;
    TPopupForm *Popup = nullptr;
    QList<TClick> Clicks;
};

TEST_F(TPopupKeyboard, PopupIsNamedByItsTitle)
{
    EXPECT_EQ(NameOf(Popup), "Keys");
}

TEST_F(TPopupKeyboard, TabReachesEveryControlOfThePopup)
{
    QSet<QWidget *> reached;
    for (int presses = 0; presses < 20; ++presses) {
        Press(Qt::Key_Tab);
        reached.insert(QApplication::focusWidget());
    }
    for (QWidget *control : std::initializer_list<QWidget *>{
             First, Second, Three, List, Check, Popup->PreviousButton(), Popup->NextButton(),
             Popup->DoneButton()})
        EXPECT_TRUE(reached.contains(control)) << control->objectName().toStdString();
}

TEST_F(TPopupKeyboard, DisabledJumperIsPassedOverAndIgnoresKeys)
{
    Second->setEnabled(false);
    ASSERT_TRUE(TabTo(First));
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Three);
    QTest::keyClick(Second, Qt::Key_Space);
    EXPECT_FALSE(Second->Closed());
    EXPECT_TRUE(Clicks.isEmpty());
}

// Space acts as one click: the state changes, then clicked() sees it.
TEST_F(TPopupKeyboard, SpaceActsAsAClick)
{
    ASSERT_TRUE(TabTo(Second));
    Press(Qt::Key_Space);
    EXPECT_TRUE(Second->Closed());
    EXPECT_EQ(NameOf(Second), "SecondJumper, fitted");
    Press(Qt::Key_Space);
    EXPECT_EQ(Clicks, QList<TClick>({{Second, true}, {Second, false}}));

    ASSERT_TRUE(TabTo(Three));
    Press(Qt::Key_Space);
    EXPECT_EQ(Three->JumperState(), jsLeft);
}

// Return belongs to the window (a screen reader's double Return lets one
// through): no other key changes a jumper.
TEST_F(TPopupKeyboard, OtherKeysLeaveTheJumperAlone)
{
    ASSERT_TRUE(TabTo(First));
    for (const Qt::Key key : {Qt::Key_A, Qt::Key_Down, Qt::Key_Return, Qt::Key_Enter})
        Press(key);
    ASSERT_TRUE(TabTo(Three));
    Press(Qt::Key_Return);
    EXPECT_FALSE(First->Closed());
    EXPECT_EQ(Three->JumperState(), jsOpen);
    EXPECT_TRUE(Clicks.isEmpty());
}

// The focused jumper wears a ring of alternating black and white on its
// outermost pixels; inside it, and once the focus has gone everywhere, the
// drawing is exactly what it is without focus.
TEST_F(TPopupKeyboard, FocusRingOnlyWhileFocused)
{
    ASSERT_TRUE(TabTo(First));
    const TJumperShot focused(*First);
    const QImage drawing = TJumperFramePrivate::Of(*First).FTurned;
    const QRect inside = First->rect().adjusted(1, 1, -1, -1);
    EXPECT_EQ(focused.Image().copy(inside), drawing.copy(inside));
    EXPECT_EQ(focused.At(0, 0), TJumperShot::Name(Qt::black));
    EXPECT_EQ(focused.At(1, 0), TJumperShot::Name(Qt::white));
    EXPECT_EQ(focused.At(2, 0), TJumperShot::Name(Qt::black));
    for (const QPoint corner : {QPoint(15, 0), QPoint(0, 31), QPoint(15, 31)}) {
        const std::string colour = focused.At(corner.x(), corner.y());
        EXPECT_TRUE(colour == "#000000" || colour == "#ffffff") << corner.x() << ", " << corner.y();
    }

    Press(Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), First);
    EXPECT_EQ(TJumperShot(*First).Image(), drawing);
}

// Focus from code or a window's activation alone leaves the drawing as it
// is until a key reaches the jumper.
TEST_F(TPopupKeyboard, FocusRingWaitsForTheKeyboard)
{
    Second->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), Second);
    const QImage drawing = TJumperFramePrivate::Of(*Second).FTurned;
    EXPECT_EQ(TJumperShot(*Second).Image(), drawing);
    Press(Qt::Key_A);
    EXPECT_NE(TJumperShot(*Second).Image(), drawing);
}

TEST_F(TPopupKeyboard, PopupIsADialogAndItsPanelSaysWhereTheUserIs)
{
    EXPECT_EQ(RoleOf(Popup), QAccessible::Dialog);
    EXPECT_EQ(RoleOf(Panel), QAccessible::Grouping);
    EXPECT_EQ(NameOf(Panel), "Keys");
    EXPECT_EQ(QApplication::focusWidget(), Panel);
}

// Previous, Next and Done follow the panel's controls in this order, and
// Shift+Tab walks back the same way.
TEST_F(TPopupKeyboard, TabReachesTheButtonsInTheirOrder)
{
    ASSERT_TRUE(TabTo(Popup->PreviousButton()));
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Popup->NextButton());
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Popup->DoneButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Popup->NextButton());
}

// ------------------------------------------------------------------- Esc

// Esc acts as Done wherever the focus is in the popup, whichever way the
// popup was opened, and the keyboard goes back to the main window.
struct TEscapeRow {
    const char *Opened; // "menu" or "hover"
    const char *FocusOn;
};

class TPopupEscape : public TPopupKeyboard, public testing::WithParamInterface<TEscapeRow> {
protected:
    QWidget *Control(const std::string &name)
    {
        if (name == "panel")
            return Panel;
        if (name == "jumper")
            return Second;
        if (name == "list")
            return List;
        return Popup->NextButton();
    }
};

TEST_P(TPopupEscape, EscActsAsDone)
{
    const TEscapeRow row = GetParam();
    Popup->close();
    QAction *entry = Board.Menu("&Settings")->actions().at(0);
    if (std::string(row.Opened) == "menu") {
        entry->trigger();
    } else {
        Highlight->MouseEnter();
        Popup->activateWindow(); // the keyboard in it, without pinning it
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == Popup; }));
    ASSERT_EQ(entry->isChecked(), std::string(row.Opened) == "menu");
    QWidget *control = Control(row.FocusOn);
    control->setFocus();

    QTest::keyClick(control, Qt::Key_Escape);
    EXPECT_FALSE(Popup->isVisible());
    EXPECT_FALSE(entry->isChecked());
    EXPECT_FALSE(Highlight->Hovered());
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &Board.Host; }));
}

INSTANTIATE_TEST_SUITE_P(Focus, TPopupEscape,
                         testing::Values(TEscapeRow{"menu", "panel"}, TEscapeRow{"menu", "jumper"},
                                         TEscapeRow{"menu", "list"}, TEscapeRow{"menu", "button"},
                                         TEscapeRow{"hover", "panel"}, TEscapeRow{"hover", "jumper"}),
                         [](const testing::TestParamInfo<TEscapeRow> &info) {
                             return std::string(info.param.Opened) + "_" + info.param.FocusOn;
                         });

TEST_F(TPopupKeyboard, EscInAnOpenListOnlyClosesTheList)
{
    List->setFocus();
    List->showPopup();
    ASSERT_TRUE(QTest::qWaitFor([this] { return List->view()->isVisible(); }));
    QTest::keyClick(List->view(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !List->view()->isVisible(); }));
    EXPECT_TRUE(Popup->isVisible());
}

TEST_F(TPopupKeyboard, EscWithAModifierLeavesThePopupOpen)
{
    QTest::keyClick(Panel, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(Popup->isVisible());
}

// The main window hears Esc when the popup opened by hovering did not take
// the keyboard: that popup closes, a pinned one stays.
class TMainWindowEscape : public TPopupKeyboard {
protected:
    void ReopenByHoverAndKeepTheKeyboard()
    {
        Popup->close();
        Highlight->MouseEnter();
        Board.Host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Board.Host));
        ASSERT_TRUE(Popup->isVisible());
    }
};

TEST_F(TMainWindowEscape, ClosesThePopupOpenedByHovering)
{
    ReopenByHoverAndKeepTheKeyboard();
    QTest::keyClick(&Board.Host, Qt::Key_Escape);
    EXPECT_FALSE(Popup->isVisible());
    EXPECT_FALSE(Highlight->Hovered());
}

// Worked from the keyboard, the menu bar keeps the focus and would swallow
// Esc for nothing.
TEST_F(TMainWindowEscape, ReachesPastTheMenuBar)
{
    ReopenByHoverAndKeepTheKeyboard();
    Board.Bar->setFocus();
    QTest::keyClick(Board.Bar, Qt::Key_Escape);
    EXPECT_FALSE(Popup->isVisible());
}

TEST_F(TMainWindowEscape, LeavesAPinnedPopupOpen)
{
    ReopenByHoverAndKeepTheKeyboard();
    Highlight->Pin();
    Board.Host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Board.Host));
    QTest::keyClick(&Board.Host, Qt::Key_Escape);
    EXPECT_TRUE(Popup->isVisible());
}

TEST_F(TMainWindowEscape, KeyGoesOnWhenThereIsNothingToClose)
{
    Popup->close();
    Board.Host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Board.Host));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    escape.ignore();
    QApplication::sendEvent(&Board.Host, &escape);
    EXPECT_FALSE(escape.isAccepted());
}

// ------------------------------------------------- panel order and labels

// Controls of a panel made in any order, read row by row from the top and
// left to right within a row; a tall control draws the names beside it into
// its row.
TEST(TRadioPanelAccessibility, ChildrenComeInReadingOrder)
{
    TRadioPanel panel;
    auto add = [&panel](QWidget *control, const char *name, QRect place) {
        control->setObjectName(name);
        control->setGeometry(place);
    };
    add(new QComboBox(&panel), "List", {8, 88, 225, 21});
    add(new TTwoJumper(&panel), "Right", {40, 24, 16, 32});
    add(new QLabel("Head", &panel), "Head", {8, 8, 49, 17});
    add(new TTwoJumper(&panel), "Left", {8, 24, 16, 32});
    add(new QLabel("Far", &panel), "Far", {64, 8, 100, 17});
    add(new QLabel("Lower", &panel), "Lower", {80, 40, 30, 17});
    add(new TThreeJumper(&panel), "Tall", {60, 24, 18, 43});
    add(new QLabel("Upper", &panel), "Upper", {80, 24, 30, 17});

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&panel);
    QStringList order;
    for (int i = 0; i < accessible->childCount(); ++i) {
        QAccessibleInterface *child = accessible->child(i);
        order << child->object()->objectName();
        EXPECT_EQ(accessible->indexOfChild(child), i);
        EXPECT_EQ(child->parent()->object(), &panel);
    }
    EXPECT_EQ(order, QStringList({"Head", "Far", "Left", "Right", "Tall", "Upper", "Lower", "List"}));
    EXPECT_EQ(accessible->child(order.size()), nullptr);
}

TEST(TRadioPanelAccessibility, NamedByItsPopupAndDescribedByItsLines)
{
    THighlightFixture board;
    TRadioPanel *panel = board.AddPanel("Described", QRect(20, 100, 194, 100), 58,
                                        {"First line.", "Second line."});
    TBoardHighlight *highlight = board.AddHighlight("Place", htSettings, QRect(40, 30, 40, 30), panel);
    EXPECT_EQ(NameOf(panel), ""); // still waiting hidden on the main window
    EXPECT_EQ(DescriptionOf(panel), "First line. Second line.");
    highlight->MouseEnter();
    EXPECT_EQ(NameOf(panel), "Place");
    panel->setAccessibleName("Own name");
    EXPECT_EQ(NameOf(panel), "Own name");
}

// -------------------------------------------------------------- the lists

// A list on an option panel reads its entry as its text, selected as a
// whole, which a screen reader takes for the list's value.
TEST(TListAccessibility, EntryIsTheListsSelectedText)
{
    TRadioPanel panel;
    auto *list = new QComboBox(&panel);
    list->addItems({"RS-232 (factory default)", "RS-422"});
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(list);
    EXPECT_EQ(accessible->role(), QAccessible::ComboBox);
    QAccessibleTextInterface *text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, -1), "RS-232 (factory default)");
    EXPECT_EQ(accessible->text(QAccessible::Value), "RS-232 (factory default)");
    int start = -1, end = -1;
    ASSERT_EQ(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(0, 24));
    list->setCurrentIndex(1);
    EXPECT_EQ(text->text(0, text->characterCount()), "RS-422");
    EXPECT_EQ(accessible->child(0)->object(), list->view());

    QComboBox elsewhere; // not on an option panel: Qt's own interface
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&elsewhere)->textInterface(), nullptr);
}

// While another control of its popup has the focus (the jumper that
// switched the mode) a new entry of the list is also noticed, standing on
// its own under the application; while the list has it, its own text
// tells. (What a screen reader makes of both, the Orca case hears.)
TEST_F(TPopupKeyboard, NewEntryAwayFromTheListIsNoticed)
{
    QAccessible::queryAccessibleInterface(List); // as a screen reader asks
    ASSERT_TRUE(TabTo(List));
    Press(Qt::Key_Down);
    EXPECT_EQ(Popup->findChild<QWidget *>("SpokenNotice"), nullptr);

    ASSERT_TRUE(TabTo(First));
    List->setCurrentIndex(0);
    auto *notice = Popup->findChild<QWidget *>("SpokenNotice");
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(notice);
    EXPECT_EQ(accessible->role(), QAccessible::Notification);
    EXPECT_EQ(accessible->text(QAccessible::Name), "One selected");
    EXPECT_EQ(accessible->parent()->object(), qApp);
}

using TRelations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

QStringList RelatedNames(QObject *object, QAccessible::Relation relation)
{
    QStringList names;
    for (const auto &[other, kind] : QAccessible::queryAccessibleInterface(object)->relations(relation))
        if (kind == relation)
            names << other->object()->objectName();
    return names;
}

// A heading over jumpers describes them; pin names beside a header, a
// label further off, a label over a list or on another kind of parent
// describe nothing, and no label stands in for a jumper's own name.
TEST(TRadioPanelAccessibility, HeadingsDescribeTheJumpersUnderThem)
{
    TRadioPanel panel;
    auto place = [](QWidget *control, const char *name, QRect bounds) {
        control->setObjectName(name);
        control->setGeometry(bounds);
        return control;
    };
    QWidget *heading = place(new QLabel("232", &panel), "Heading", {8, 8, 49, 17});
    QWidget *under1 = place(new TTwoJumper(&panel), "Under1", {8, 24, 16, 32});
    QWidget *under2 = place(new TTwoJumper(&panel), "Under2", {40, 24, 16, 32});
    QWidget *aside = place(new TTwoJumper(&panel), "Aside", {72, 24, 16, 32}); // right of the heading
    QWidget *header = place(new TThreeJumper(&panel), "Header", {100, 8, 18, 43});
    QWidget *pin = place(new QLabel("3.3V", &panel), "Pin", {124, 8, 33, 17});
    QWidget *far = place(new QLabel("Far", &panel), "Far", {160, 24, 33, 17}); // 42 right of the header
    place(new QComboBox(&panel), "List", {8, 64, 100, 21});
    QWidget *overList = place(new QLabel("Over the list", &panel), "OverList", {8, 40, 100, 17});
    QWidget outside;
    place(new QLabel("Outside", &outside), "Outside", {8, 8, 49, 17});
    QWidget *outsideJumper = place(new TTwoJumper(&outside), "OutsideJumper", {8, 24, 16, 32});

    EXPECT_EQ(DescriptionOf(under1), "232");
    EXPECT_EQ(DescriptionOf(under2), "232");
    EXPECT_EQ(DescriptionOf(aside), "");
    EXPECT_EQ(DescriptionOf(header), "");
    EXPECT_EQ(DescriptionOf(outsideJumper), "");
    for (QWidget *jumper : {under1, header})
        EXPECT_EQ(RelatedNames(jumper, QAccessible::Label), QStringList()) << NameOf(jumper);
    for (QWidget *label : {heading, pin, far, overList})
        EXPECT_EQ(RelatedNames(label, QAccessible::Labelled), QStringList()) << NameOf(label);
    EXPECT_EQ(RoleOf(pin), QAccessible::StaticText);
    EXPECT_EQ(NameOf(pin), "3.3V");
}

} // namespace
