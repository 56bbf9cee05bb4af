/*
 * Drives the real main form with a seeded random walk and checks after each step that popups, menu
 * checks, drawings and lists still agree. The fixture first brings the program to a known state:
 * circles prepared, popups created and closed, pointer parked off the circles. Each step then
 * draws one action, lets the events settle, checks the invariants and records which states were
 * reached. The walk stops at the first failure and prints the seed and the latest log lines; a
 * walk without one must also have reached a fixed set of states. A separate test covers a popup
 * closed without the pointer moving, then reopened by a click.
 */
#include "thighlightlooks_p.h"
#include "teventually.h"
#include "tapplication.h"
#include "tboardhighlight.h"
#include "tboardhighlight_p.h"
#include "tboardimage.h"
#include "tjumperframe.h"
#include "thelpform_p.h"
#include "tmainform.h"
#include "tmodelogiccheck.h"
#include "tpopupform_p.h"
#include "trealloop.h"
#include "tscopedanswerer.h"
#include "tsetupsupporter.h"
#include "tsetupsupporter_p.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <set>

namespace {

// A fixed default makes ordinary runs draw the same sequence of random numbers.
constexpr quint32 DefaultSeed = 20261215;
// Long enough for the rare actions: list picks have 3 chances in 100, so about 90 of 3000 steps
// try one.
constexpr int Steps = 3000;

// KORVA9_INTERACTION_SEED replays or varies the walk.
quint32 Seed()
{
    // An unset variable, or text that is no unsigned 32-bit number, leaves valid false and selects
    // the default. "0" is a valid seed, which is why the flag is tested and not the value.
    bool valid = false;
    const quint32 seed = qEnvironmentVariable("KORVA9_INTERACTION_SEED").toUInt(&valid);
    return valid ? seed : DefaultSeed;
}

// The offscreen platform reports every raise and QTest every click that a
// disabled control ignores; thousands of steps would bury a real message.
class TQuietPlatformNotices {
public:
    TQuietPlatformNotices() { Previous = qInstallMessageHandler(&Filter); }
    ~TQuietPlatformNotices() { qInstallMessageHandler(Previous); }

private:
    static void Filter(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (message.contains("This plugin does not support") || message.contains("not accepted by receiving widget"))
            return;
        Previous(type, context, message);
    }
    // Qt takes a plain function as handler, with no object attached, so the handler to pass on to
    // is kept in a static. Only one instance may therefore live at a time.
    static inline QtMessageHandler Previous = nullptr;
};

// The real program under a random walk of a user: pointer moves over the
// main window, the circles and the popups, clicks on circles, popup buttons,
// jumper drawings and the check box, keys, list picks and menu commands.
// After every step the states that the user sees must agree with each other.
class InteractionWalk : public testing::Test {
protected:
    void BringUpTheProgram()
    {
        Form.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        const QList<TBoardHighlight *> circles = Highlights();
        // The walk compares states from its first step, so every circle must have its looks built
        // before it starts.
        EXPECT_EVENTUALLY(std::all_of(circles.begin(), circles.end(), [](const TBoardHighlight *h) {
            return TBoardHighlightPrivate::Of(*h).FPrepared;
        }));
        ASSERT_TRUE(TRealLoop::RunUntil([&] {
            const THelpForm *help = TSetupSupporterPrivate::Of(*Form.SetSup).HelpForm();
            return help && help->isVisible();
        }));
        // Left open, the help window could take pointer moves and clicks meant for the circles.
        TSetupSupporterPrivate::Of(*Form.SetSup).HelpForm()->hide();
        OpenEveryPopupOnce();
        MakeTheMainWindowLast();
        // Near the bottom left corner the pointer is over no circle, so the walk starts with
        // nothing hovered.
        QCursor::setPos(Form.mapToGlobal(QPoint(10, Form.height() - 10)));
        Settle();
    }

    // The popups exist from here on; the walk shows and hides them.
    void OpenEveryPopupOnce()
    {
        for (QAction *entry : MenuEntries()) {
            // The first trigger opens the popup and the second closes it again. The loop below
            // confirms both: the popup exists and is not visible.
            entry->trigger();
            entry->trigger();
        }
        Settle();
        for (TBoardHighlight *highlight : Highlights())
            ASSERT_TRUE(TBoardHighlightPrivate::Of(*highlight).Popup()
                        && !TBoardHighlightPrivate::Of(*highlight).Popup()->isVisible())
                << Name(highlight);
    }

    // Offscreen gives the pointer to the first-made window under it, not to
    // the topmost one. On a desktop the popups and the supporter's windows
    // stay above the main window, so its platform window is made again after
    // theirs: it is then the last to get the pointer, as there.
    void MakeTheMainWindowLast()
    {
        {
            // Becoming a child and then a window again gives Form a new platform window. Form must
            // leave the holder before this block ends, because a QWidget deletes its children and
            // Form is a member of the fixture.
            QWidget holder;
            Form.setParent(&holder);
            Form.setParent(nullptr, Qt::Window);
        }
        // setParent() hides the widget, so it has to be shown again.
        Form.showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form));
        ASSERT_EQ(QGuiApplication::topLevelWindows().indexOf(Form.windowHandle()),
                  QGuiApplication::topLevelWindows().size() - 1);
    }

    // Handling one event can post another, such as an activation after a show, so a single pass
    // would not be enough.
    static void Settle()
    {
        // Activation arrives with a later event on offscreen.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::processEvents();
    }

    QList<TBoardHighlight *> Highlights() const
    {
        return Form.BoardImage1->findChildren<TBoardHighlight *>(Qt::FindDirectChildrenOnly);
    }

    QList<QAction *> MenuEntries() const
    {
        QList<QAction *> entries;
        for (const char *menu : {"Settings1", "Options1"})
            entries += Form.findChild<QMenu *>(menu)->actions();
        return entries;
    }

    TBoardHighlight *OwnerOf(const QAction *entry) const
    {
        // An entry and its circle are linked only by equal text. Where none matches, the null
        // result is reported by ExpectTheStatesAgree().
        for (TBoardHighlight *highlight : Highlights())
            if (highlight->Title() == entry->text())
                return highlight;
        return nullptr;
    }

    // The popup pointer is tested first because a circle has no popup until it is first opened.
    static bool IsOpen(const TBoardHighlight *highlight)
    {
        return TBoardHighlightPrivate::Of(*highlight).Popup()
            && TBoardHighlightPrivate::Of(*highlight).Popup()->isVisible();
    }

    QList<TPopupForm *> OpenPopups() const
    {
        QList<TPopupForm *> popups;
        for (const TBoardHighlight *highlight : Highlights())
            if (IsOpen(highlight))
                popups.append(TBoardHighlightPrivate::Of(*highlight).Popup());
        return popups;
    }

    static std::string Name(const QObject *object) { return object->objectName().toStdString(); }

    template <typename T>
    T *AnyOf(const QList<T *> &candidates)
    {
        // bounded(n) returns 0 to n - 1, so the list must not be empty. Callers treat null as
        // "nothing to act on" and choose another action.
        return candidates.isEmpty() ? nullptr : candidates[Random.bounded(int(candidates.size()))];
    }

    // Stays inside the widget: a width of 100 gives x from 0 to 99.
    QPoint AnyPointOf(const QWidget *widget)
    {
        return widget->mapToGlobal(QPoint(Random.bounded(widget->width()), Random.bounded(widget->height())));
    }

    // As offscreen picks it: the first exposed window under the point.
    static QWindow *WindowUnder(QPoint global)
    {
        for (QWindow *window : QGuiApplication::topLevelWindows())
            if (window->type() != Qt::Desktop && window->isExposed() && window->geometry().contains(global))
                return window;
        return nullptr;
    }

    // ------------------------------------------------------------ steps

    void PointAt(QPoint global, const QString &what)
    {
        Log(QString("point at %1 (%2, %3)").arg(what).arg(global.x()).arg(global.y()));
        QCursor::setPos(global);
    }

    // A click lands on whatever window is under the pointer, as the
    // platform delivers it; a control covered by another window is missed.
    void ClickAt(QPoint global, const QString &what)
    {
        PointAt(global, what);
        // The move may itself open or close a popup, so the window under the pointer is looked up
        // only after those events have run.
        Settle();
        QWindow *window = WindowUnder(global);
        if (!window)
            return;
        Log(QString("  click into %1").arg(window->objectName()));
        // The click goes to the window, not to a chosen widget, so Qt finds the receiver from the
        // window's own coordinates.
        QTest::mouseClick(window, Qt::LeftButton, {}, window->mapFromGlobal(global));
    }

    void MoveSomewhere()
    {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        PointAt(QPoint(Random.bounded(screen.width()), Random.bounded(screen.height())), "the screen");
    }

    void MoveOntoACircle()
    {
        TBoardHighlight *circle = AnyOf(Highlights());
        PointAt(AnyPointOf(circle), QString::fromStdString(Name(circle)));
    }

    void MoveIntoAPopup()
    {
        TPopupForm *popup = AnyOf(OpenPopups());
        // With no popup open, the step falls back to a circle, which may open one for later steps.
        if (!popup)
            return MoveOntoACircle();
        const QList<QWidget *> controls = popup->findChildren<QWidget *>();
        // Half the draws aim at the popup as a whole, the rest at one of its descendants at any
        // depth.
        const QWidget *target = Random.bounded(2) ? popup : AnyOf(controls);
        // The child list includes hidden controls, which a user could not point at.
        if (!target->isVisible())
            target = popup;
        const QString name = target->objectName().isEmpty() ? target->metaObject()->className() : target->objectName();
        PointAt(AnyPointOf(target), popup->windowTitle() + " / " + name);
    }

    void ClickACircle()
    {
        TBoardHighlight *circle = AnyOf(Highlights());
        ClickAt(AnyPointOf(circle), QString::fromStdString(Name(circle)));
    }

    void ClickAPopupButton()
    {
        TPopupForm *popup = AnyOf(OpenPopups());
        if (!popup)
            return ClickACircle();
        // The button is not checked for being enabled; a click that a disabled one ignores is part
        // of the walk.
        QPushButton *button = AnyOf(QList<QPushButton *>{popup->PreviousButton(), popup->NextButton(), popup->DoneButton()});
        ClickAt(button->mapToGlobal(button->rect().center()), popup->windowTitle() + " / " + button->text());
    }

    void ClickADrawingOrTheCheckBox()
    {
        QList<QWidget *> shown;
        // Only visible controls qualify, so what can be clicked here depends on what earlier steps
        // left on screen.
        for (QWidget *control : Form.findChildren<QWidget *>())
            if ((qobject_cast<TJumperFrame *>(control) || control == Form.TermCheck) && control->isVisible())
                shown.append(control);
        QWidget *control = AnyOf(shown);
        if (!control)
            return ClickACircle();
        ClickAt(AnyPointOf(control), QString::fromStdString(Name(control)));
    }

    void PressAKey()
    {
        static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Up, Qt::Key_Down,
                                       Qt::Key_Left, Qt::Key_Right, Qt::Key_Escape};
        const Qt::Key key = keys[Random.bounded(int(std::size(keys)))];
        // With no widget given, QTest needs a focused or active one to send the key to. Without
        // any, the step passes with no key and no log line.
        if (!QGuiApplication::focusWindow() && !QApplication::focusWidget() && !QApplication::activeWindow())
            return;
        Log(QString("key %1 to %2").arg(QKeySequence(key).toString(),
                                          QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                      : QString("the active window")));
        // No widget: the key goes where the keyboard would send it.
        QTest::keyClick(static_cast<QWidget *>(nullptr), key);
    }

    void PickFromAList()
    {
        QList<QComboBox *> shown;
        // A list on a closed popup is not visible and so cannot be picked from.
        for (QComboBox *list : {Form.ModeCombo, Form.VIOCombo})
            if (list->isVisible())
                shown.append(list);
        QComboBox *list = AnyOf(shown);
        if (!list)
            return MoveIntoAPopup();
        const int entry = Random.bounded(list->count());
        Log(QString("pick %1 of %2").arg(entry).arg(list->objectName()));
        list->setCurrentIndex(entry);
        // setCurrentIndex() leaves activated() unsent, so it is emitted here as for a user's pick.
        // That includes picking the entry that is already current.
        emit list->activated(entry);
    }

    void GiveAMenuCommand()
    {
        QList<QAction *> commands = MenuEntries();
        for (const char *name : {"Howtousethisprogram1", "TechnicalSupport1"})
            commands.append(Form.findChild<QAction *>(name));
        QAction *command = AnyOf(commands);
        Log("menu command " + command->text());
        command->trigger();
    }

    void TakeAStep()
    {
        // The limits are cumulative, so each action's share is the gap to the limit before it. A
        // roll of 60 is past 58 but under 70 and clicks a circle, which therefore has 12 chances
        // in 100.
        const int roll = Random.bounded(100);
        if (roll < 22)
            MoveSomewhere();
        else if (roll < 44)
            MoveOntoACircle();
        else if (roll < 58)
            MoveIntoAPopup();
        else if (roll < 70)
            ClickACircle();
        else if (roll < 78)
            ClickAPopupButton();
        else if (roll < 86)
            ClickADrawingOrTheCheckBox();
        else if (roll < 93)
            PressAKey();
        else if (roll < 96)
            PickFromAList();
        else
            GiveAMenuCommand();
        // The checks that follow must see the result of the action, including events it has
        // posted.
        Settle();
    }

    // ------------------------------------------------------- invariants

    void ExpectTheStatesAgree()
    {
        for (const TBoardHighlight *highlight : Highlights())
            EXPECT_EQ(highlight->Hovered(), IsOpen(highlight))
                << Name(highlight) << ": hovered while its popup is open, and only then";
        for (const QAction *entry : MenuEntries()) {
            const TBoardHighlight *owner = OwnerOf(entry);
            // Fatal because owner is dereferenced next. It leaves only this function; the walk
            // itself ends through HasFailure().
            ASSERT_NE(owner, nullptr) << entry->text().toStdString();
            EXPECT_EQ(entry->isChecked(), IsOpen(owner) && owner->Pinned())
                << entry->text().toStdString() << ": checked while its popup is open and pinned, and only then";
        }
        TModeLogicCheck(Form).ExpectDrawingsMatchTheLists();
        // No action in the walk should bring up a message box, so a single recorded request is a
        // failure.
        EXPECT_TRUE(Answerer.Requests().isEmpty())
            << "message box: " << Answerer.Requests().value(0).Text.toStdString();
        EXPECT_TRUE(Form.isVisible());
    }

    void NoteWhatWasReached()
    {
        for (const TBoardHighlight *highlight : Highlights()) {
            if (!IsOpen(highlight))
                continue;
            // The order matters: an unpinned popup is open by hovering whatever its flag says, and
            // FCloseOnLeave only tells the two kinds of pinning apart.
            if (!highlight->Pinned())
                Reached.insert("open by hovering");
            else if (TBoardHighlightPrivate::Of(*highlight).Popup()->FCloseOnLeave)
                Reached.insert("pinned by moving into the popup");
            else
                Reached.insert("pinned by a click or a command");
        }
        Reached.insert("mode " + std::to_string(Form.ModeCombo->currentIndex()));
        Reached.insert("voltage " + std::to_string(Form.VIOCombo->currentIndex()));
        // An unchecked box counts only while visible, as a state the user can actually see.
        if (Form.TermCheck->isVisible() && !Form.TermCheck->isChecked())
            Reached.insert("termination off");
    }

    void Log(const QString &line)
    {
        History.append(QString("%1: %2").arg(Step).arg(line));
        // Keeps the latest 40 lines. A click logs two, the move and the window hit, so this can
        // cover fewer than 40 steps.
        if (History.size() > 40)
            History.removeFirst();
    }

    // Members are built in this order and destroyed in reverse, so the answerer and the message
    // filter are set up after the form and gone before it.
    TMainForm Form;
    TScopedAnswerer Answerer;
    TQuietPlatformNotices Quiet;
    QRandomGenerator Random{Seed()};
    QStringList History;
    int Step = 0;
    std::set<std::string> Reached;
};

TEST_F(InteractionWalk, EveryStepLeavesPopupsMenuChecksAndDrawingsInAgreement)
{
    SCOPED_TRACE(testing::Message() << "seed " << Seed() << " (set KORVA9_INTERACTION_SEED to replay)");
    // An ASSERT inside a helper returns only from that helper. The wrapper stops the test too, so
    // the walk never starts from a half-prepared program.
    ASSERT_NO_FATAL_FAILURE(BringUpTheProgram());
    ExpectTheStatesAgree();
    for (Step = 0; Step < Steps && !HasFailure(); ++Step) {
        TakeAStep();
        ExpectTheStatesAgree();
        NoteWhatWasReached();
    }
    // The loop increments Step once more before it sees the failure: a fault in step 17 leaves
    // Step at 18. If the checks before the loop fail, no step runs and the message says -1.
    if (HasFailure())
        FAIL() << "after step " << Step - 1 << "; the last steps:\n" << History.join('\n').toStdString();

    // Agreement proves little if the walk hardly moved, so it must also have met each kind of
    // opening, every mode and voltage listed here, and the termination switched off.
    const std::set<std::string> expected = {
        "open by hovering", "pinned by moving into the popup", "pinned by a click or a command",
        "mode 0", "mode 1", "mode 2", "mode 3", "voltage 0", "voltage 1", "voltage 2", "termination off"};
    for (const std::string &state : expected)
        EXPECT_TRUE(Reached.count(state)) << "the walk never reached: " << state;
}

} // namespace

namespace {

// On a desktop a popup closed from the keyboard stays closed while the
// pointer rests on its circle (offscreen cannot show this: it sends the
// main window an enter whenever a window hides). Clicking the circle then
// opens the popup pinned, and the circle must light up with it as on a hover.
TEST(KeyboardClose, ClickOnTheCircleOpensThePopupPinnedAndLit)
{
    TMainForm form;
    form.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EVENTUALLY(TBoardHighlightPrivate::Of(*form.ModeHighlight).FPrepared);
    QCursor::setPos(form.mapToGlobal(QPoint(10, form.height() - 10))); // over no circle
    TBoardHighlight *mode = form.ModeHighlight;
    // The pointer stays away from the circle, so the handler is called directly and no real enter
    // or leave event interferes.
    mode->MouseEnter();
    ASSERT_TRUE(TBoardHighlightPrivate::Of(*mode).Popup() && TBoardHighlightPrivate::Of(*mode).Popup()->isVisible());
    // Closing the popup directly stands in for the keyboard. The circle must then be unhovered, or
    // the later check for Hovered() would prove nothing about the click.
    TBoardHighlightPrivate::Of(*mode).Popup()->close();
    ASSERT_FALSE(mode->Hovered());

    mode->Click();
    EXPECT_TRUE(TBoardHighlightPrivate::Of(*mode).Popup()->isVisible());
    EXPECT_TRUE(mode->Pinned());
    EXPECT_TRUE(form.findChild<QAction *>("ProtocolMode1")->isChecked());
    EXPECT_TRUE(mode->Hovered());
    // Unlike the states above, this one is waited for, since window activation can arrive with a
    // later event. The look is compared only afterwards.
    EXPECT_EVENTUALLY(mode->PopupActive());
    EXPECT_TRUE(TBoardHighlightPrivate::Of(*mode).CurrentLook()
                == TBoardHighlightPrivate::Of(*mode).FLooks.BrightBitmap())
        << "the circle is not lit";
}

} // namespace
