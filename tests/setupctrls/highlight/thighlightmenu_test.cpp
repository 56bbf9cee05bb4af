/*
 * Follows a highlight's title from the texts derived from it to its menu entry, and from there to
 * the popup that the entry opens, pins and closes. The first paint of a highlight on the picture
 * panel puts its entry in the menu of its type, so tests add highlights, paint, and only then look
 * at menus. Title and type together decide which entry a highlight uses, and highlights alike in
 * both share one entry and may share a radio panel. Tests of commands show the board before
 * painting it, then drive entries and popup buttons and compare popup, pin and check mark.
 */
#include "teventually.h"
#include "tboardhighlight_p.h"
#include "thighlightfixture.h"
#include "thighlighttitles_p.h"

#include <QAction>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// ------------------------------------------------------------ title texts

struct TTitleRow {
    const char *Title;
    const char *Display;
    // Keeps letters, digits and underscores, but drops everything before the first letter or
    // underscore. "3.3V" therefore leaves "V", "_x 1" leaves "_x1", and "12.5" has nothing left at
    // all.
    const char *Ident;
};

class THighlightTitleTexts : public testing::TestWithParam<TTitleRow> {};

TEST_P(THighlightTitleTexts, DisplayAndIdentFollowTheTitle)
{
    const TTitleRow row = GetParam();
    TBoardHighlight highlight;
    highlight.SetTitle(row.Title);
    EXPECT_EQ(highlight.DisplayTitle(), row.Display);
    EXPECT_EQ(highlight.IdentTitle(), row.Ident);
}

// The two PC/104 titles differ only in a character that the ident drops, so both give
// "PC104Connector"; menu entries must tell them apart by a number. "&Options" shows that the
// ampersand is removed from the display text too, while the slash stays there.
INSTANTIATE_TEST_SUITE_P(
    Titles, THighlightTitleTexts,
    testing::Values(TTitleRow{"Protocol/Mode", "Protocol/Mode", "ProtocolMode"},
                    TTitleRow{"Power / Reset", "Power / Reset", "PowerReset"},
                    TTitleRow{"I/O Voltage", "I/O Voltage", "IOVoltage"},
                    TTitleRow{"PC/104+ Connector", "PC/104+ Connector", "PC104Connector"},
                    TTitleRow{"PC/104 Connector", "PC/104 Connector", "PC104Connector"},
                    TTitleRow{"COM2", "COM2", "COM2"},
                    TTitleRow{"3.3V", "3.3V", "V"},
                    TTitleRow{"&Options", "Options", "Options"},
                    TTitleRow{"_x 1", "_x 1", "_x1"},
                    TTitleRow{"12.5", "12.5", ""},
                    TTitleRow{"", "", ""}));

// ------------------------------------------------------------ the menus

TEST(THighlightMenu, EntriesGatherUnderTypeMenusBeforeHelp)
{
    // The types are added interleaved, so the expected lists show both the sorting by type and
    // that entries within one menu keep the order in which the highlights were added.
    THighlightFixture board;
    board.AddHighlight("Protocol/Mode", htSettings, QRect(10, 10, 20, 20));
    board.AddHighlight("IDE Connector", htOptions, QRect(40, 10, 20, 20));
    board.AddHighlight("I/O Voltage", htSettings, QRect(70, 10, 20, 20));
    board.AddHighlight("PC/104+ Connector", htOptions, QRect(100, 10, 20, 20));
    board.AddHighlight("PC/104 Connector", htOptions, QRect(130, 10, 20, 20));
    board.Paint();

    EXPECT_EQ(board.TopCaptions(), QStringList({"&File", "&Settings", "&Options", "&Help"}));
    EXPECT_EQ(board.Menu("&Settings")->objectName(), "Settings1");
    EXPECT_EQ(board.Menu("&Options")->objectName(), "Options1");
    EXPECT_EQ(board.EntryNames("&Settings"), QStringList({"ProtocolMode1", "IOVoltage1"}));
    // Object names are the ident plus a counter. Both PC/104 titles share an ident but are
    // different titles, so each gets its own entry and the second is numbered 2.
    EXPECT_EQ(board.EntryNames("&Options"),
              QStringList({"IDEConnector1", "PC104Connector1", "PC104Connector2"}));
    EXPECT_EQ(board.Menu("&Options")->actions().at(1)->text(), "PC/104+ Connector");
    EXPECT_TRUE(board.Menu("&Options")->actions().at(1)->isCheckable());
    // With the host as parent, the menu's lifetime follows the host and not the highlight whose
    // paint brought it about.
    EXPECT_EQ(board.Menu("&Options")->parent(), &board.Host);
}


class THighlightMenuOrder : public testing::TestWithParam<std::vector<THighlightType>> {};

// Whatever order the highlights first paint in, the type menus end in one
// order, all before "&Help".
TEST_P(THighlightMenuOrder, TypeMenusKeepTheirOrder)
{
    THighlightFixture board;
    int left = 10;
    for (THighlightType type : GetParam()) {
        // The left edge goes into the title, giving "Place 10", "Place 40" and "Place 70".
        // Distinct titles keep the highlights from being twins, and a step of 30 for a width of 20
        // keeps them from overlapping.
        board.AddHighlight(QString("Place %1").arg(left), type, QRect(left, 10, 20, 20));
        left += 30;
    }
    board.Paint();
    EXPECT_EQ(board.TopCaptions(),
              QStringList({"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
}

// The first row already adds the types in the expected menu order and the second adds them in
// exactly the reverse, so neither appending nor prepending new menus could pass every row.
INSTANTIATE_TEST_SUITE_P(
    Orders, THighlightMenuOrder,
    testing::Values(std::vector<THighlightType>{htSettings, htCalibration, htOptions},
                    std::vector<THighlightType>{htOptions, htCalibration, htSettings},
                    std::vector<THighlightType>{htCalibration, htOptions, htSettings},
                    std::vector<THighlightType>{htOptions, htSettings, htCalibration}));

TEST(THighlightMenu, CalibrationMenuLandsBetweenSettingsAndOptions)
{
    THighlightFixture board;
    board.AddHighlight("Jumper", htSettings, QRect(10, 10, 20, 20));
    board.AddHighlight("Socket", htOptions, QRect(40, 10, 20, 20));
    board.Paint();
    ASSERT_EQ(board.TopCaptions(), QStringList({"&File", "&Settings", "&Options", "&Help"}));
    // Added only after the other two menus are in place, so the second paint has to insert a menu
    // between existing ones.
    board.AddHighlight("Trim", htCalibration, QRect(70, 10, 20, 20));
    board.Paint();
    EXPECT_EQ(board.TopCaptions(),
              QStringList({"&File", "&Settings", "&Calibration", "&Options", "&Help"}));
    EXPECT_EQ(board.EntryNames("&Calibration"), QStringList({"Trim1"}));
}

TEST(THighlightMenu, EmptyTitlesAndTwinsAddNoFurtherEntries)
{
    THighlightFixture board;
    // An empty title still brings the menu of its type into being, but puts no entry in it.
    board.AddHighlight("", htCalibration, QRect(10, 10, 20, 20));
    board.AddHighlight("Twin", htOptions, QRect(40, 10, 20, 20));
    board.AddHighlight("Twin", htOptions, QRect(70, 10, 20, 20));
    board.Paint();
    ASSERT_NE(board.Menu("&Calibration"), nullptr);
    EXPECT_TRUE(board.Menu("&Calibration")->actions().isEmpty());
    // Equal title and equal type mean one shared entry, unlike the PC/104 titles, where only the
    // idents are equal.
    EXPECT_EQ(board.EntryNames("&Options"), QStringList({"Twin1"}));
}

TEST(THighlightMenu, HighlightOutsideAPicturePanelGetsNoMenu)
{
    THighlightFixture board;
    // The parent is the client area and not the picture panel. Painting still prepares the looks,
    // but there is no board menu to register in.
    auto *highlight = new TBoardHighlight(board.Client);
    highlight->SetTitle("Loose");
    board.Client->grab();
    EXPECT_TRUE(TBoardHighlightPrivate::Of(*highlight).FPrepared);
    EXPECT_EQ(highlight->BoardMenu(), nullptr);
    EXPECT_EQ(board.TopCaptions(), QStringList({"&File", "&Help"}));
    // With no entry and a null sender, these calls have nothing to check or walk to. They must
    // simply return and leave the highlight able to open and pin.
    TBoardHighlightPrivate::Of(*highlight).FMenuEntry.SetCheck(true);
    highlight->NextClick(nullptr);
    highlight->MenuItemClick(nullptr); // opens and pins as a menu command would
    EXPECT_TRUE(highlight->Pinned());
}

// ------------------------------------------------------- menu commands

class THighlightMenuCommands : public testing::Test {
protected:
    void SetUp() override
    {
        // The order of these calls fixes the order of the menus: IDE, COM2, Power under Options
        // and Protocol/Mode, I/O Voltage under Settings. The walk rows and the lookups by index
        // depend on it.
        Ide = Board.AddHighlight("IDE Connector", htOptions, QRect(10, 10, 20, 20));
        Com2 = Board.AddHighlight("COM2", htOptions, QRect(40, 10, 20, 20));
        Power = Board.AddHighlight("Power Connector", htOptions, QRect(70, 10, 20, 20));
        Mode = Board.AddHighlight("Protocol/Mode", htSettings, QRect(100, 10, 20, 20));
        Voltage = Board.AddHighlight("I/O Voltage", htSettings, QRect(130, 10, 20, 20));
        Board.ShowAndPaint();
        THighlightFixture::PointAtNothing();
    }

    QAction *Entry(TBoardHighlight *highlight) const
    {
        // Only Options and Settings are told apart here; a calibration highlight would be searched
        // for under Settings, so its test reads its menu directly.
        const QString caption = highlight->HighlightType() == htOptions ? "&Options" : "&Settings";
        for (QAction *entry : Board.Menu(caption)->actions())
            if (entry->text() == highlight->Title())
                return entry;
        // Reached when no entry carries the current title, as after a rename. Callers use the
        // result unchecked, so they must pass a highlight whose entry still matches.
        return nullptr;
    }

    // The three states must agree: a visible popup that is unpinned, or whose entry lacks its
    // check mark, does not count.
    bool OpenAndPinned(const TBoardHighlight *highlight) const
    {
        return THighlightFixture::IsOpen(highlight) && highlight->Pinned()
            && Entry(const_cast<TBoardHighlight *>(highlight))->isChecked();
    }

    THighlightFixture Board;
    TBoardHighlight *Ide = nullptr, *Com2 = nullptr, *Power = nullptr;
    TBoardHighlight *Mode = nullptr, *Voltage = nullptr;
};

TEST_F(THighlightMenuCommands, ChoosingAnEntryOpensPinnedAndChoosingItAgainCloses)
{
    Entry(Com2)->trigger();
    EXPECT_TRUE(OpenAndPinned(Com2));
    // Window activation arrives through the event loop, so it is awaited instead of being checked
    // at once.
    EXPECT_EVENTUALLY(Com2->PopupActive());

    Entry(Com2)->trigger();
    EXPECT_FALSE(THighlightFixture::IsOpen(Com2));
    EXPECT_FALSE(Entry(Com2)->isChecked());
    EXPECT_FALSE(Com2->Hovered());
}

TEST_F(THighlightMenuCommands, ChoosingTheEntryOfAnOpenUnpinnedPopupPinsIt)
{
    // Hovering opens the popup without pinning it. The command must then pin it, so an open popup
    // alone is no reason to close.
    Com2->MouseEnter();
    ASSERT_FALSE(Com2->Pinned());
    Entry(Com2)->trigger();
    EXPECT_TRUE(OpenAndPinned(Com2));
}

struct TWalkRow {
    const char *From;
    // Only the sign counts: negative clicks Previous, anything else clicks Next.
    int Step;
    const char *To;
};

class THighlightMenuWalk : public THighlightMenuCommands,
                           public testing::WithParamInterface<TWalkRow> {
protected:
    // Rows name highlights by title because the parameters exist before any fixture does. The
    // titles must match those in SetUp exactly, or the test gets a null pointer.
    TBoardHighlight *ByTitle(const QString &title) const
    {
        for (TBoardHighlight *h : {Ide, Com2, Power, Mode, Voltage})
            if (h->Title() == title)
                return h;
        return nullptr;
    }
};

// Previous and Next close the popup and open the neighbour's, pinned,
// wrapping around at both ends of the type menu.
TEST_P(THighlightMenuWalk, ButtonsWalkTheTypeMenu)
{
    const TWalkRow row = GetParam();
    TBoardHighlight *from = ByTitle(row.From);
    TBoardHighlight *to = ByTitle(row.To);
    Entry(from)->trigger();
    // Fetched after the trigger, since a highlight has no popup at the start, and kept so that
    // this same popup can be checked once the walk has moved on.
    TPopupForm *popup = TBoardHighlightPrivate::Of(*from).Popup();
    (row.Step < 0 ? popup->PreviousButton() : popup->NextButton())->click();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_FALSE(Entry(from)->isChecked());
    EXPECT_TRUE(OpenAndPinned(to));
}

// Options holds IDE at 0, COM2 at 1 and Power at 2, so Next from 2 wraps to 0 and Previous from 0
// wraps to 2. In the two-entry Settings menu, Next leads there and back.
INSTANTIATE_TEST_SUITE_P(Walks, THighlightMenuWalk,
                         testing::Values(TWalkRow{"IDE Connector", +1, "COM2"},
                                         TWalkRow{"Power Connector", +1, "IDE Connector"},
                                         TWalkRow{"IDE Connector", -1, "Power Connector"},
                                         TWalkRow{"COM2", -1, "IDE Connector"},
                                         TWalkRow{"Protocol/Mode", +1, "I/O Voltage"},
                                         TWalkRow{"I/O Voltage", +1, "Protocol/Mode"}));

TEST_F(THighlightMenuCommands, NextInAOneEntryMenuReopensThePopupPinned)
{
    TBoardHighlight *lone = Board.AddHighlight("Trim", htCalibration, QRect(160, 10, 20, 20));
    // SetUp has already painted, so the late highlight needs another paint to get its entry.
    Board.Paint();
    lone->MouseEnter();
    ASSERT_FALSE(lone->Pinned());
    // The only entry is its own neighbour: the walk wraps back to it, and the popup that was
    // merely hovered open comes back pinned.
    TBoardHighlightPrivate::Of(*lone).Popup()->NextButton()->click();
    EXPECT_TRUE(THighlightFixture::IsOpen(lone));
    EXPECT_TRUE(lone->Pinned());
    EXPECT_TRUE(Board.Menu("&Calibration")->actions().at(0)->isChecked());
}

TEST_F(THighlightMenuCommands, DoneClosesThePopup)
{
    Entry(Mode)->trigger();
    TBoardHighlightPrivate::Of(*Mode).Popup()->DoneButton()->click();
    EXPECT_FALSE(THighlightFixture::IsOpen(Mode));
    EXPECT_FALSE(Entry(Mode)->isChecked());
}

// A title changed after the first paint leaves the old entry behind, which
// the highlight no longer finds: no check mark, no walk, the popup stays.
TEST_F(THighlightMenuCommands, RenamedHighlightLosesItsEntry)
{
    // Setting the same title again changes nothing; only the next, different title cuts the link
    // to the entry.
    Com2->SetTitle("COM2");
    EXPECT_EQ(Com2->IdentTitle(), "COM2");
    Com2->SetTitle("Serial 2");
    Com2->MouseEnter();
    Com2->Click();
    EXPECT_FALSE(Entry(Ide)->isChecked());
    // Looked up by index, because the entry still reads "COM2" while Entry() would search for
    // "Serial 2" and find nothing.
    EXPECT_FALSE(Board.Menu("&Options")->actions().at(1)->isChecked());
    TBoardHighlightPrivate::Of(*Com2).Popup()->NextButton()->click();
    EXPECT_TRUE(THighlightFixture::IsOpen(Com2));
    // Power follows COM2 in the menu, so it is the popup that Next would have opened had the entry
    // still been found.
    EXPECT_FALSE(THighlightFixture::IsOpen(Power));
}

// A checked entry whose highlight has no popup closes its twin's popup.
TEST(THighlightMenu, CheckedEntryClosesTheTwinsPopup)
{
    THighlightFixture board;
    TBoardHighlight *maker = board.AddHighlight("Twin", htOptions, QRect(10, 10, 20, 20));
    TBoardHighlight *twin = board.AddHighlight("Twin", htOptions, QRect(40, 10, 20, 20));
    board.ShowAndPaint();
    THighlightFixture::PointAtNothing();
    twin->MouseEnter();
    twin->Click();
    // Establishes the case under test: the twin's click has checked the shared entry, while the
    // first highlight never opened a popup of its own.
    ASSERT_EQ(TBoardHighlightPrivate::Of(*maker).Popup(), nullptr);
    QAction *entry = board.Menu("&Options")->actions().at(0);
    ASSERT_TRUE(entry->isChecked());

    entry->trigger();
    EXPECT_FALSE(THighlightFixture::IsOpen(twin));
    EXPECT_FALSE(entry->isChecked());
    EXPECT_FALSE(maker->Hovered());
}

// ------------------------------------------------------------ RadioPanel

TEST(THighlightMenu, OnePanelBelongsToOneHighlightAndItsTwins)
{
    THighlightFixture board;
    TRadioPanel *panel = board.AddPanel("SharedPanel", QRect(20, 100, 194, 100));
    TRadioPanel *spare = board.AddPanel("SparePanel", QRect(20, 100, 194, 100));
    TBoardHighlight *owner = board.AddHighlight("Owner", htSettings, QRect(10, 10, 20, 20), panel);
    TBoardHighlight *twin = board.AddHighlight("Owner", htSettings, QRect(40, 10, 20, 20));
    TBoardHighlight *other = board.AddHighlight("Other", htSettings, QRect(70, 10, 20, 20), spare);
    // Same title as the owner but another type, which is not enough to be a twin.
    TBoardHighlight *otherType = board.AddHighlight("Owner", htOptions, QRect(100, 10, 20, 20));

    twin->SetRadioPanel(panel);
    EXPECT_EQ(twin->RadioPanel(), panel);
    other->SetRadioPanel(panel); // refused silently
    // A refusal keeps the panel linked before; it does not clear it.
    EXPECT_EQ(other->RadioPanel(), spare);
    otherType->SetRadioPanel(panel);
    EXPECT_EQ(otherType->RadioPanel(), nullptr);
    other->SetRadioPanel(nullptr);
    EXPECT_EQ(other->RadioPanel(), nullptr);
    // Shows that the sharing rule sits in SetRadioPanel and not in the reference: linking directly
    // gives the panel to a highlight with another title, and the owner keeps it as well.
    TBoardHighlightPrivate::Of(*other).FPanelReference.Link(panel); // the plain store checks nothing
    EXPECT_EQ(other->RadioPanel(), panel);
    EXPECT_EQ(owner->RadioPanel(), panel);
}

} // namespace
