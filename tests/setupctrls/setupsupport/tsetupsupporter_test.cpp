/*
 * Drives a setup supporter on a small main window and checks what it adds there: title label, help
 * and support windows, list of installed cards with its menu command, and the timer that brings up
 * the help. Settings and handlers are assigned first, because BuildWindows puts them into the
 * texts. A test calls BuildWindows itself or lets the application's idle handler reach it through
 * ApplicationIdle. The windows are then inspected through TSetupSupporterPrivate, and tests that
 * depend on the timer run a real event loop.
 */
#include "tapplication.h"
#include "thelpform_p.h"
#include "tpciform_p.h"
#include "trealloop.h"
#include "tscopedanswerer.h"
#include "tsetupsupporter.h"
#include "tsetupsupporter_p.h"
#include "ttechform_p.h"
#include "ttestmainform.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

// The supporter of a settings program on its main window, configured as the
// board's program configures it: no card texts, no "Series".
class TSetupSupporterTest : public testing::Test {
protected:
    // The caption of the file menu is a parameter so that a derived fixture can offer a menu the
    // supporter does not recognize.
    explicit TSetupSupporterTest(const QString &fileCaption = "&File")
        : MainForm(fileCaption)
    {
        Supporter->SetCompanyName("BRAVIK");
        Supporter->SetCardNameA("KORVA-9");
        Supporter->SetCardNameB("KORVA-9B");
        Supporter->SetCallHow("weekdays at 555-0100");
        // The initial value is true, which would put "Series" between the card name and "Settings
        // Program" in the title and help.
        Supporter->SetbSeries(false);
    }

    // Having this handler is what makes BuildWindows create the card list; without it PCIForm()
    // stays null and the menu gets no command.
    void AssignCardTexts()
    {
        Supporter->SetOnGetCardString([](QObject *, int) { return QString("a card"); });
    }

    // Valid only after BuildWindows, since HelpForm() is null until then.
    QString HelpText() const { return TSetupSupporterPrivate::Of(*Supporter).HelpForm()->HelpRich->toPlainText(); }

    // Stays ahead of Supporter: members are initialized in declaration order, and the supporter's
    // constructor is handed this window.
    TTestMainForm MainForm;
    TSetupSupporter *Supporter = new TSetupSupporter(&MainForm);
};

TEST(TSetupSupporter, InitialValues)
{
    TSetupSupporter supporter;
    EXPECT_EQ(supporter.CompanyName(), "");
    EXPECT_EQ(supporter.CardName(), "");
    EXPECT_FALSE(supporter.UseCardNameB());
    EXPECT_FALSE(supporter.MultiPort());
    EXPECT_EQ(supporter.Channels(), 8);
    EXPECT_TRUE(supporter.ChangeButtons());
    EXPECT_TRUE(supporter.bSeries());
    // The handlers are joined in one condition, so a single one set from the start fails the
    // check, though the message will not tell which.
    EXPECT_FALSE(supporter.OnGetCardString() || supporter.OnGetCalibString() || supporter.OnBeginCalib()
                 || supporter.OnStartButtonClick() || supporter.OnStopButtonClick());
    EXPECT_FALSE(supporter.Calibrating() || TSetupSupporterPrivate::Of(supporter).FHelpPending
                 || TSetupSupporterPrivate::Of(supporter).TimerRunning());
    EXPECT_EQ(TSetupSupporterPrivate::Of(supporter).HelpForm(), nullptr);
    EXPECT_EQ(supporter.property("Channels").toInt(), 8);
    // setProperty returns true only for a property the class declares; a misspelt name would
    // become a dynamic property and return false.
    EXPECT_TRUE(supporter.setProperty("CompanyName", "BRAVIK"));
    EXPECT_EQ(supporter.CompanyName(), "BRAVIK");
}

TEST_F(TSetupSupporterTest, BoardSettingsBuildTitleHelpAndSupportButNoCardList)
{
    // A child widget counts as visible only when its ancestors are shown, so the title's
    // visibility check below depends on this.
    MainForm.show();
    Supporter->BuildWindows();
    const QLabel *title = TSetupSupporterPrivate::Of(*Supporter).HeaderLabel();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->objectName(), "HeaderLabel");
    EXPECT_EQ(title->parentWidget(), MainForm.ClientArea());
    EXPECT_EQ(title->text(), "KORVA-9 Settings Program");
    EXPECT_EQ(title->geometry(), QRect(0, 0, MainForm.ClientArea()->width(), title->sizeHint().height()));
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(title->font().family(), "Tahoma");
    EXPECT_EQ(title->font().pointSize(), 18);
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The mask picks out the horizontal flag, leaving the vertical alignment open.
    EXPECT_TRUE(title->alignment() & Qt::AlignHCenter);

    EXPECT_EQ(TSetupSupporterPrivate::Of(*Supporter).HelpForm()->parentWidget(), &MainForm);
    EXPECT_TRUE(HelpText().startsWith("BRAVIK KORVA-9 Settings Program\n"));
    EXPECT_FALSE(HelpText().contains("Note:"));
    EXPECT_FALSE(HelpText().contains("To see a list"));
    EXPECT_TRUE(
        TSetupSupporterPrivate::Of(*Supporter)
            .TechForm()
            ->TechMemo->toPlainText()
            .contains("and BRAVIK stands ready to provide that help. You can call us weekdays at 555-0100 for"));
    EXPECT_FALSE(TSetupSupporterPrivate::Of(*Supporter).TechForm()->isVisible());

    EXPECT_EQ(TSetupSupporterPrivate::Of(*Supporter).PCIForm(), nullptr);
    EXPECT_EQ(MainForm.findChild<QAction *>("DisplayPCI"), nullptr);
    // BuildWindows only arms the help window. No event loop has run since, so the request is still
    // pending and the timer still ticking.
    EXPECT_TRUE(TSetupSupporterPrivate::Of(*Supporter).FHelpPending);
    EXPECT_TRUE(TSetupSupporterPrivate::Of(*Supporter).TimerRunning());
}

TEST_F(TSetupSupporterTest, SettingsReachTheTexts)
{
    // These settings must precede BuildWindows, which composes the texts. With name B chosen and
    // the series flag on, the heading becomes "BRAVIK" + "KORVA-9B" + "Series Settings Program".
    Supporter->SetUseCardNameB(true);
    Supporter->SetbSeries(true);
    Supporter->SetMultiPort(true);
    AssignCardTexts();
    TScopedAnswerer answerer; // no driver library here: no box may come either
    Supporter->BuildWindows();
    EXPECT_TRUE(answerer.Requests().isEmpty());
    EXPECT_TRUE(HelpText().startsWith("BRAVIK KORVA-9B Series Settings Program\n"));
    EXPECT_TRUE(HelpText().contains("Note: Make sure"));
    EXPECT_TRUE(HelpText().contains("To see a list of KORVA-9B cards installed, click \"Display KORVA-9B "
                                    "Cards Installed\" under the File menu."));
    EXPECT_EQ(TSetupSupporterPrivate::Of(*Supporter).PCIForm()->windowTitle(), "KORVA-9B Cards installed");
}

TEST_F(TSetupSupporterTest, AtTheFirstIdleMomentItBuildsOnceAndShowsHelpSoonAfter)
{
    MainForm.show();
    TApplication *application = TApplication::Instance();
    int idleCalls = 0;
    // Wraps the supporter's own idle method to count its calls; the locals captured by reference
    // live as long as the test's loops run.
    application->SetOnIdle([&](TApplication *sender, bool &done) {
        ++idleCalls;
        Supporter->ApplicationIdle(sender, done);
    });
    ASSERT_TRUE(TRealLoop::RunUntil([&] { return TSetupSupporterPrivate::Of(*Supporter).HelpForm() != nullptr; }));
    // The first idle call also removes the handler. That is why idleCalls is still 1 at the end,
    // although the loop keeps running until the help appears.
    EXPECT_FALSE(application->HasIdleHandler());
    EXPECT_FALSE(TSetupSupporterPrivate::Of(*Supporter).HelpForm()->isVisible()) << "the help waits for the timer";
    ASSERT_TRUE(TRealLoop::RunUntil([&] { return TSetupSupporterPrivate::Of(*Supporter).HelpForm()->isVisible(); }));
    EXPECT_FALSE(TSetupSupporterPrivate::Of(*Supporter).FHelpPending);
    EXPECT_FALSE(TSetupSupporterPrivate::Of(*Supporter).TimerRunning());
    EXPECT_EQ(idleCalls, 1);
    EXPECT_FALSE(TSetupSupporterPrivate::Of(*Supporter).TechForm()->isVisible());
}

TEST_F(TSetupSupporterTest, CardListCommandFirstInTheFileMenuShowsTheList)
{
    AssignCardTexts();
    Supporter->BuildWindows();
    TPCIForm *cards = TSetupSupporterPrivate::Of(*Supporter).PCIForm();
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(cards->isVisible());
    // value() yields a null pointer for a position that does not exist, so an empty menu fails the
    // assertion below instead of stopping the program.
    QAction *command = MainForm.FileMenu->actions().value(0);
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->objectName(), "DisplayPCI");
    EXPECT_EQ(command->text(), "Display KORVA-9 Cards Installed");
    EXPECT_EQ(MainForm.FileMenu->actions().value(1)->text(), "&Exit");

    // The button hides the window and the command shows the same one again; cards stays valid
    // throughout.
    cards->CloseButton->click();
    EXPECT_FALSE(cards->isVisible());
    command->trigger();
    EXPECT_TRUE(cards->isVisible());
}

// Supplies "File" without the ampersand. An action's text keeps its mnemonic mark, so this differs
// from "&File" and the supporter finds no menu for its command, while the card list itself still
// opens.
class TSetupSupporterWithoutFileMenu : public TSetupSupporterTest {
protected:
    TSetupSupporterWithoutFileMenu() : TSetupSupporterTest("File") {}
};

TEST_F(TSetupSupporterWithoutFileMenu, CaptionMustMatchExactlySoNoCommandIsAdded)
{
    AssignCardTexts();
    Supporter->BuildWindows();
    EXPECT_EQ(MainForm.findChild<QAction *>("DisplayPCI"), nullptr);
    ASSERT_NE(TSetupSupporterPrivate::Of(*Supporter).PCIForm(), nullptr);
    EXPECT_TRUE(TSetupSupporterPrivate::Of(*Supporter).PCIForm()->isVisible());
}

TEST_F(TSetupSupporterTest, CloseButtonsAndEscOnlyHideTheirWindow)
{
    Supporter->BuildWindows();
    TTechForm *tech = TSetupSupporterPrivate::Of(*Supporter).TechForm();
    // A QPointer turns null when its object is destroyed, which tells a hidden window from a
    // deleted one.
    QPointer<TTechForm> alive = tech;
    tech->ShowForm();
    tech->CloseButton->click();
    EXPECT_FALSE(tech->isVisible());
    tech->ShowForm();
    // The Escape key is sent to the widget holding the focus in this window, so the window has to
    // be active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(tech));
    QTest::keyClick(tech->focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(tech->isVisible());
    tech->ShowForm();
    tech->close();
    QCoreApplication::processEvents();
    ASSERT_TRUE(alive);
    EXPECT_FALSE(tech->isVisible());
}

TEST_F(TSetupSupporterTest, CloseButtonClickNeedsAControl)
{
    QObject notAControl;
    // A plain QObject is no widget and has no window to hide; the static handler answers with an
    // exception rather than ignoring the call.
    EXPECT_THROW(TSetupSupporterPrivate::CloseButtonClick(&notAControl), std::invalid_argument);
}

TEST_F(TSetupSupporterTest, RefusedTimerIsReportedAfterEverythingWasBuilt)
{
    // Qt refuses a timer to an object of another thread; that is the one
    // refusal a test can bring about.
    QThread elsewhere;
    // Created without a parent because Qt refuses to move an object that has one to another
    // thread. For the same reason the test deletes it by hand.
    auto *supporter = new TSetupSupporter;
    supporter->moveToThread(&elsewhere);
    try {
        supporter->BuildWindows();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Not enough timers available");
    }
    // The windows exist despite the exception, so starting the timer comes after building them.
    EXPECT_NE(TSetupSupporterPrivate::Of(*supporter).HelpForm(), nullptr);
    EXPECT_NE(TSetupSupporterPrivate::Of(*supporter).TechForm(), nullptr);
    // The supporter keeps its initial values here: an empty card name followed by " Series
    // Settings Program" leaves the leading space.
    EXPECT_EQ(TSetupSupporterPrivate::Of(*supporter).HeaderLabel()->text(), " Series Settings Program");
    delete supporter;
}

TEST_F(TSetupSupporterTest, DestructionStopsTheTimer)
{
    int passes = 0;
    Supporter->SetOnBeginCalib([&](QObject *) { ++passes; });
    // The flag is an output of the handler; clearing it reports a good result to the supporter.
    Supporter->SetOnGetCalibString([](QObject *, quint8, bool &itsAllBad) {
        itsAllBad = false;
        return QString("ok");
    });
    Supporter->SetCalibrating(true);
    // Waits for at least one pass, proving the timer was running before the supporter is deleted;
    // otherwise the final comparison would hold trivially.
    ASSERT_TRUE(TRealLoop::RunUntil([&] { return passes > 0; }));
    delete Supporter;
    const int passesAtDestruction = passes;
    // Keeps the event loop turning after the deletion, so a tick that survived it would raise the
    // count above the one noted.
    TRealLoop::RunFor(300);
    EXPECT_EQ(passes, passesAtDestruction);
}

} // namespace
