/*
 * Checks the help window, the technical support window and the PCI window against real widgets:
 * exact rectangles, texts, fonts and window flags, and what the help window does on Start, Enter,
 * Esc, closing and minimising. Each test builds its own main form and gives it the window under
 * test as a child, so no test deletes that window itself. Starting the tour is observed from
 * outside, through an event filter on picture panels placed in the main form's client area. The
 * expected rectangles are those of an unscaled window, so they hold only where the screen does not
 * make the help window grow.
 */
#include "tboardimage.h"
#include "tformgeometry_p.h"
#include "thelpform_p.h"
#include "thelptext_p.h"
#include "tpciform_p.h"
#include "tscreen_p.h"
#include "tstarttourevent_p.h"
#include "tsupportercomponent.h"
#include "tsetupsupporter.h"
#include "ttechform_p.h"
#include "ttestmainform.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// A picture panel of a derived class: the tour goes to panels of any kind.
class TDerivedBoardImage : public TBoardImage {
public:
    using TBoardImage::TBoardImage;
};

// Counts the start-tour messages a control receives.
class TStartTourCounter : public QObject {
public:
    // The filter sees an event before the target does, so a message is counted whatever the
    // picture then does with it.
    explicit TStartTourCounter(QObject *target) { target->installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The cast below relies on this test of the type; other events pass uncounted.
        if (event->type() == TStartTourEvent::EventType) {
            auto *startTour = static_cast<TStartTourEvent *>(event);
            EXPECT_EQ(startTour->WParam, 0);
            EXPECT_EQ(startTour->LParam, 0);
            ++Count;
        }
        // False lets the event go on to the picture, so counting does not change what the picture
        // does.
        return false;
    }
};

TEST(THelpForm, ScaledClientSizeGrowsWithTheScreenButNeverShrinks)
{
    // The screen's width sets one factor for both sides: 1920 / 800 = 2.4, so 305 x 138 becomes
    // 732 x 331.2, rounded to 331. The height gives no factor of its own (1080 / 600 would be
    // 1.8), but a screen only 450 high keeps the window at its base size however wide it is.
    const struct {
        QSize Screen;
        QSize Client;
    } cases[] = {
        {{800, 600}, {305, 138}},
        {{640, 480}, {305, 138}},
        {{2560, 450}, {305, 138}},
        {{1024, 768}, {390, 177}},
        {{1920, 1080}, {732, 331}},
        {{1000, 600}, {381, 172}}, // 172.5: a tie goes to the even integer
    };
    for (const auto &c : cases)
        EXPECT_EQ(THelpForm::ScaledClientSize(QSize(305, 138), c.Screen), c.Client)
            << c.Screen.width() << " x " << c.Screen.height();
}

class THelpFormTest : public testing::Test {
protected:
    // Declared before Form, whose initializer takes its address. As the parent it also destroys
    // Form at the end of each test.
    TTestMainForm MainForm;
    THelpForm *Form = new THelpForm(&MainForm);
};

TEST_F(THelpFormTest, FittedToItsControlsWithTheButtonCentred)
{
    // A wider screen, such as 1024 x 768, would scale the window to 390 x 177; stopping here gives
    // one clear failure instead of several wrong rectangles.
    ASSERT_EQ(THelpForm::ScaledClientSize(QSize(305, 138), TScreen::Size()), QSize(305, 138))
        << "the offscreen screen is at most 800 pixels wide";
    Form->show();
    EXPECT_EQ(Form->size(), QSize(305, 138));
    EXPECT_EQ(Form->HelpRich->geometry(), QRect(0, 24, 305, 73));
    // Centred: (305 - 173) / 2 = 66. The text area ends at 24 + 73 = 97, and 8 pixels lie both
    // above and below the button.
    EXPECT_EQ(Form->StartButton->geometry(), QRect(66, 105, 173, 25));
    EXPECT_EQ(Form->HelpLabel->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(Form->HelpLabel->width(), 305);
    EXPECT_LE(Form->HelpLabel->height(), 24);
}

TEST_F(THelpFormTest, TextAreaFollowsTheWindowAndTheButtonStaysCentredAtTheBottom)
{
    Form->show();
    // 100 pixels more each way: the text area takes all of the height, the button moves down by
    // 100 and to (405 - 173) / 2 = 116.
    Form->resize(405, 238);
    EXPECT_EQ(Form->HelpRich->geometry(), QRect(0, 24, 405, 173));
    EXPECT_EQ(Form->StartButton->geometry(), QRect(116, 205, 173, 25));
    EXPECT_EQ(Form->HelpLabel->width(), 405);
}

TEST_F(THelpFormTest, BuiltAsTheHelpWindow)
{
    EXPECT_EQ(Form->objectName(), "HelpForm");
    EXPECT_EQ(Form->windowTitle(), "Instructions for Settings utility");
    // A dialog of the main window, above it only: the program's other
    // dialogs come above it.
    EXPECT_EQ(Form->windowType(), Qt::Dialog);
    EXPECT_FALSE(Form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Form->HelpLabel->text(), "How to use this program");
    EXPECT_TRUE(Form->HelpLabel->font().bold());
    EXPECT_EQ(Form->HelpLabel->font().pointSize(), 12);
    EXPECT_EQ(Form->HelpLabel->font().family(), "Verdana");
    EXPECT_TRUE(Form->HelpLabel->alignment() & Qt::AlignHCenter);
    EXPECT_TRUE(Form->HelpRich->isReadOnly());
    EXPECT_EQ(Form->HelpRich->palette().color(QPalette::Base), QColor(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(Form->StartButton->text(), "Start");
    EXPECT_TRUE(Form->StartButton->isDefault());
    EXPECT_EQ(Form->HelpRich->objectName(), "HelpRich");
    EXPECT_EQ(Form->StartButton->objectName(), "StartButton");
}

TEST_F(THelpFormTest, HelpTextIsShownFromItsBeginning)
{
    Form->SetHelpText(THelpText::Rtf({"BRAVIK", "KORVA-9", false, true, true}));
    Form->show();
    EXPECT_TRUE(Form->HelpRich->toPlainText().startsWith("BRAVIK KORVA-9 Settings Program"));
    // The text has to be longer than its area, or the scroll bar would stand at 0 whatever was
    // shown first.
    EXPECT_GT(Form->HelpRich->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(Form->HelpRich->verticalScrollBar()->value(), 0);
}

TEST_F(THelpFormTest, OpensCentredOverTheMainWindowWithStartFocused)
{
    MainForm.move(40, 30);
    MainForm.show();
    Form->ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form));
    // pos() is the corner of the frame, so it is paired with the outer size, not the client size.
    // The tolerance of 2 leaves a pixel of rounding on each axis.
    const QPoint mainCentre = QRect(MainForm.pos(), TFormGeometry::OuterSize(&MainForm)).center();
    const QPoint ownCentre = QRect(Form->pos(), TFormGeometry::OuterSize(Form)).center();
    EXPECT_LE((mainCentre - ownCentre).manhattanLength(), 2);
    EXPECT_EQ(Form->focusWidget(), Form->StartButton);
}

TEST_F(THelpFormTest, StartHidesAndStartsTheTourOnTheFirstPictureOfAnyKind)
{
    // The label comes first among the children and is no picture, so the search has to pass over
    // it. The derived panel precedes the plain one; a search for the exact class would reach the
    // plain one instead.
    new QLabel("title", MainForm.ClientArea());
    auto *derived = new TDerivedBoardImage(MainForm.ClientArea());
    auto *plain = new TBoardImage(MainForm.ClientArea());
    TStartTourCounter derivedTours(derived), plainTours(plain);
    Form->show();
    Form->StartButton->click();
    EXPECT_FALSE(Form->isVisible());
    // No events are processed between the click and this line, so the message has to arrive before
    // click() returns.
    EXPECT_EQ(derivedTours.Count, 1);
    EXPECT_EQ(plainTours.Count, 0);
}

TEST_F(THelpFormTest, EnterAndEscBothPressStart)
{
    auto *board = new TBoardImage(MainForm.ClientArea());
    TStartTourCounter tours(board);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        // The same form is shown again for the second key, so hiding it must leave it usable.
        Form->ShowForm();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form));
        QTest::keyClick(Form->focusWidget(), key);
        EXPECT_FALSE(Form->isVisible()) << key;
    }
    // One tour for each key: if Esc merely hid the window, the count would be 1.
    EXPECT_EQ(tours.Count, 2);
}

TEST_F(THelpFormTest, WithoutAPictureStartOnlyHides)
{
    Form->show();
    Form->StartButton->click();
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(THelpFormTest, ClosingByTheFrameOnlyHides)
{
    auto *board = new TBoardImage(MainForm.ClientArea());
    TStartTourCounter tours(board);
    // Becomes null if closing destroys the form, so the test stops at the assertion below instead
    // of using a dangling pointer.
    QPointer<THelpForm> form = Form;
    Form->show();
    EXPECT_TRUE(Form->close());
    QCoreApplication::processEvents();
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->isVisible());
    // Unlike Esc, closing by the frame starts no tour.
    EXPECT_EQ(tours.Count, 0);
}

// A window manager that leaves the help window on the screen with its
// minimised main window has it taken off a moment later; one that brought
// the main window back before then keeps it on the screen.
TEST_F(THelpFormTest, TakenOffTheScreenOnlyWhileTheMainWindowStaysMinimised)
{
    MainForm.show();
    Form->ShowForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
    MainForm.setWindowState(Qt::WindowMinimized);
    // The window goes only after a delay, hence a wait with a generous limit instead of an
    // immediate check.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Form->isVisible(); }, 5000));
    MainForm.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(Form->isVisible()) << "back with the main window";

    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form));
    // Minimised and restored with no event processing in between, so the main window is back
    // before the delayed step can run.
    MainForm.setWindowState(Qt::WindowMinimized);
    MainForm.setWindowState(Qt::WindowNoState);
    // Past the moment the window manager is given.
    QTest::qWait(1000);
    EXPECT_TRUE(Form->isVisible()) << "taken off the screen after the main window came back";
}

TEST(TTechForm, FittedToItsControls)
{
    TTestMainForm mainForm;
    auto *form = new TTechForm(&mainForm);
    form->show();
    EXPECT_EQ(form->objectName(), "TechForm");
    EXPECT_EQ(form->windowTitle(), "Technical Support");
    EXPECT_EQ(form->size(), QSize(305, 122));
    EXPECT_EQ(form->TechMemo->geometry(), QRect(0, 0, 305, 89));
    // Centred: (305 - 73) / 2 = 116. Here the button ends at the window's bottom edge, 97 + 25 =
    // 122, with no margin below it.
    EXPECT_EQ(form->CloseButton->geometry(), QRect(116, 97, 73, 25));
    EXPECT_EQ(form->CancelButton(), form->CloseButton);
    EXPECT_TRUE(form->TechMemo->isReadOnly());
    form->resize(405, 222);
    EXPECT_EQ(form->TechMemo->geometry(), QRect(0, 0, 405, 189));
    EXPECT_EQ(form->CloseButton->geometry(), QRect(166, 197, 73, 25));
}

TEST(TTechForm, SupportTextWordForWord)
{
    const QString text = TTechForm::SupportText(TTechForm::DefaultSupportText(), "BRAVIK", "weekdays 8-5 at 555-0100");
    EXPECT_EQ(text,
              "There are several ways to get technical support. First and fastest is to skim the relevant "
              "sections of the manual. However, some questions require personal assistance, and BRAVIK "
              "stands ready to provide that help. You can call us weekdays 8-5 at 555-0100 for any of your "
              "product questions.\r\n\r\nIn order to provide the best and fastest support possible, we ask "
              "that you be at your computer when you call, and have the BRAVIK product manual and Software "
              "Master CD at hand.");
    TTestMainForm mainForm;
    auto *form = new TTechForm(&mainForm);
    form->SetSupportText(text);
    // Two paragraphs and the empty line between them: each \r\n counts as one break, not two.
    EXPECT_EQ(form->TechMemo->document()->blockCount(), 3);
    EXPECT_EQ(form->TechMemo->document()->findBlockByNumber(1).text(), "");
}

TEST(TTechForm, AMakersOwnSupportTextTakesTheNamesWhereverItPutsThem)
{
    EXPECT_EQ(TTechForm::SupportText("Mail {CompanyName} {CallHow}; {CompanyName} answers.", "BRAVIK", "at 9"),
              "Mail BRAVIK at 9; BRAVIK answers.");
    // A new supporter of either class holds the text with its places still unfilled; the names go
    // in only when the three-argument SupportText is called.
    EXPECT_EQ(TSetupSupporter().SupportText(), TTechForm::DefaultSupportText());
    EXPECT_EQ(TSupporterComponent().SupportText(), TTechForm::DefaultSupportText());
}

TEST(TPCIForm, FittedToItsControlsWithTheButtonWhereANewWindowCentredIt)
{
    TTestMainForm mainForm;
    auto *form = new TPCIForm(&mainForm);
    form->show();
    EXPECT_EQ(form->objectName(), "PCIForm");
    EXPECT_EQ(form->size(), QSize(305, 122));
    EXPECT_EQ(form->PCIMemo->geometry(), QRect(0, 0, 305, 89));
    // One pixel left of what centring in 305 gives, (305 - 73) / 2 = 116, the place TTechForm
    // uses; the two windows do not share this number.
    EXPECT_EQ(form->CloseButton->geometry(), QRect(115, 97, 73, 25));
    EXPECT_EQ(form->PCIMemo->font().family(), "Tahoma");
    EXPECT_EQ(form->PCIMemo->font().pointSize(), 10);
    EXPECT_TRUE(form->PCIMemo->font().bold());
    // Unlike the help window, this one does stay above other windows.
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
}

} // namespace
