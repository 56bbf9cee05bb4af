#include "tdesignmode.h"
#include "tformloading.h"
#include "tlistjumperlink_p.h"
#include "tradiopanel.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>

// A list of four entries and the jumpers of a panel that follow it as a
// form says: Single fitted for entry 0, Pair for 2 and 3, Three on the left
// pair for 1 and the right pair for 2; Loose says nothing and is left alone.
namespace {

struct TStates {
    bool Single;
    bool Pair;
    TJumperState Three;
    bool operator==(const TStates &) const = default;
};

class TLinkedPanel : public testing::Test {
protected:
    TLinkedPanel()
    {
        Panel = new TRadioPanel(&Window);
        List = new QComboBox(Panel);
        List->setObjectName("PickList");
        List->addItems({"zero", "one", "two", "three"});
        List->setCurrentIndex(-1);
        Single = AddTwo("Single", "0");
        Pair = AddTwo("Pair", "2, 3");
        Loose = AddTwo("Loose", "");
        Three = new TThreeJumper(Panel);
        Three->setObjectName("Three");
        Three->setLeftFor("1");
        Three->setRightFor("2");
        Panel->setList("PickList");
    }

    TTwoJumper *AddTwo(const char *name, const char *closedFor)
    {
        auto *jumper = new TTwoJumper(Panel);
        jumper->setObjectName(name);
        jumper->setClosedFor(closedFor);
        return jumper;
    }

    void Load() { TFormLoading::Finish(&Window); }

    TStates States() const { return {Single->Closed(), Pair->Closed(), Three->JumperState()}; }

    QWidget Window;
    TRadioPanel *Panel;
    QComboBox *List;
    TTwoJumper *Single;
    TTwoJumper *Pair;
    TTwoJumper *Loose;
    TThreeJumper *Three;
};

// What entry n gives the linked jumpers.
const TStates StatesFor[] = {
    {true, false, jsOpen},
    {false, false, jsLeft},
    {false, true, jsRight},
    {false, true, jsOpen},
};

TEST_F(TLinkedPanel, EveryEntryGivesTheLinkedJumpersTheirStates)
{
    Load();
    Loose->SetClosed(true);
    for (const int entry : {2, 0, 3, 1, 2}) {
        List->setCurrentIndex(entry);
        EXPECT_EQ(States(), StatesFor[entry]) << "entry " << entry;
        EXPECT_TRUE(Loose->Closed()) << "entry " << entry;
    }
}

TEST_F(TLinkedPanel, LoadingAppliesTheStoredEntryAndNoEntryLeavesTheJumpers)
{
    Pair->SetClosed(true);
    Three->SetJumperState(jsRight);
    Load();
    EXPECT_EQ(States(), (TStates{false, true, jsRight}));

    List->setCurrentIndex(1);
    EXPECT_EQ(States(), StatesFor[1]);
    List->setCurrentIndex(-1);
    Panel->setList("PickList"); // linked anew, as a host that names the list late
    EXPECT_EQ(States(), StatesFor[1]);
}

// A click (the jumper has its new state) picks the first entry with that
// state for the clicked jumper, sets the whole group from it and tells the
// list's listeners as a pick would.
TEST_F(TLinkedPanel, ClickPicksTheFirstEntryWithTheNewState)
{
    struct TCase {
        int From;
        const char *Clicked;
        int To;
    };
    const TCase cases[] = {
        {0, "Single", 1}, // opened: first entry without it
        {3, "Single", 0},
        {0, "Pair", 2}, // closed: 2, not 3
        {3, "Pair", 0},
        {0, "Three", 1}, // open to left
        {1, "Three", 2}, // left to right
        {2, "Three", 0}, // right to open
    };
    Load();
    for (const TCase &c : cases) {
        List->setCurrentIndex(c.From);
        QSignalSpy picks(List, &QComboBox::activated);
        Panel->findChild<TJumperFrame *>(c.Clicked)->Activate();
        EXPECT_EQ(List->currentIndex(), c.To) << "from " << c.From;
        EXPECT_EQ(States(), StatesFor[c.To]) << "from " << c.From;
        ASSERT_EQ(picks.size(), 1) << "from " << c.From;
        EXPECT_EQ(picks.at(0).at(0).toInt(), c.To);
    }
}

TEST_F(TLinkedPanel, ClickThatNoEntryMatchesPutsTheJumperBack)
{
    Single->setClosedFor("0,1,2,3"); // never open
    Three->SetAllowOpen(false);
    Three->setLeftFor("0,1,2,3"); // never on the right pair
    Load();
    List->setCurrentIndex(1);
    QSignalSpy picks(List, &QComboBox::activated);
    Single->Activate();
    Three->Activate();
    EXPECT_TRUE(Single->Closed());
    EXPECT_EQ(Three->JumperState(), jsLeft);
    EXPECT_EQ(List->currentIndex(), 1);
    EXPECT_TRUE(picks.isEmpty());
}

TEST_F(TLinkedPanel, UnlinkedJumperClickLeavesTheList)
{
    Load();
    List->setCurrentIndex(3);
    Loose->Activate();
    EXPECT_TRUE(Loose->Closed());
    EXPECT_EQ(List->currentIndex(), 3);
    EXPECT_EQ(States(), StatesFor[3]);
}

TEST_F(TLinkedPanel, NothingIsLinkedWhileDesigned)
{
    TDesignMode::Mark(&Window);
    Load();
    List->setCurrentIndex(2);
    Single->Activate();
    EXPECT_EQ(States(), (TStates{true, false, jsOpen}));
    EXPECT_EQ(List->currentIndex(), 2);
}

QStringList Warnings;

void CollectWarning(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        Warnings.append(text);
}

// A text that is no list of entries is kept as typed and named on standard
// error; so is a list that the panel does not hold, and nothing is linked.
TEST_F(TLinkedPanel, BadReferencesAreReportedAndKept)
{
    Pair->setClosedFor("2;3");
    auto *elsewhere = new QComboBox(&Window);
    elsewhere->setObjectName("Elsewhere");
    Warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(&CollectWarning);
    Load();
    Panel->setList("Elsewhere");
    qInstallMessageHandler(previous);
    EXPECT_EQ(Pair->ClosedFor(), "2;3");
    EXPECT_EQ(Panel->ListName(), "Elsewhere");
    ASSERT_EQ(Warnings.size(), 2) << Warnings.join('\n').toStdString();
    EXPECT_TRUE(Warnings[0].contains("Pair: ClosedFor \"2;3\"")) << Warnings[0].toStdString();
    EXPECT_TRUE(Warnings[1].contains("List names Elsewhere")) << Warnings[1].toStdString();
    elsewhere->setCurrentIndex(0);
    List->setCurrentIndex(0);
    EXPECT_FALSE(Single->Closed());
}

TEST(TListJumperLink, EntriesAreNonNegativeNumbersSeparatedByCommas)
{
    struct TCase {
        const char *Text;
        std::optional<QList<int>> Entries;
    };
    const TCase cases[] = {
        {"", QList<int>()},          {"2", QList<int>{2}},  {" 2 , 3 ", QList<int>{2, 3}},
        {"1,,4", QList<int>{1, 4}}, {"x", std::nullopt},   {"2;3", std::nullopt},
        {"-1", std::nullopt},        {"2,x", std::nullopt},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(TListJumperLink::Entries(c.Text), c.Entries) << c.Text;
}

} // namespace
