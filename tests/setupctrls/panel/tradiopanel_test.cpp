/*
 * Checks the option panel's defaults, its anchors, its copied text lines and its radio group. For
 * the group, the TSelectJumper fixture fills a panel with three two-pin jumpers and some controls
 * that must stay as they are, sets a starting state, calls SelectJumper and compares the states
 * and the radioChanged reports. The parameterised cases and the test without a listener share that
 * fixture.
 */
#include "tanchors_p.h"
#include "tradiopanel.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QLabel>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// Not a two-pin jumper to the radio group, although derived from one.
class TDerivedJumper : public TTwoJumper {
public:
    using TTwoJumper::TTwoJumper;
};

TEST(TRadioPanel, NewPanelIsHiddenEmptyAndNoRadioGroup)
{
    TRadioPanel panel;
    EXPECT_EQ(panel.size(), QSize(194, 100));
    EXPECT_TRUE(panel.isHidden());
    EXPECT_TRUE(panel.Lines().isEmpty());
    EXPECT_EQ(panel.MemoHeightValue(), 58);
    EXPECT_EQ(panel.FinalAnchors(), akLeft | akTop);
    EXPECT_FALSE(panel.IsRadioEnabled());
    EXPECT_FALSE(panel.InPopup());
}

TEST(TRadioPanel, FinalAnchorsTakeEffectOnlyInThePopup)
{
    QWidget holder; // shown, so that its resizes reach the anchors at once
    holder.resize(300, 300);
    auto *panel = new TRadioPanel(&holder);
    panel->move(10, 10);
    holder.show();

    // Outside a popup the value is stored and read back but moves nothing, as the resize from 300
    // to 350 shows.
    panel->SetFinalAnchors(akRight | akBottom);
    EXPECT_EQ(panel->FinalAnchors(), akRight | akBottom);
    holder.resize(350, 350);
    EXPECT_EQ(panel->pos(), QPoint(10, 10));

    panel->SetInPopup();
    panel->SetFinalAnchors(akRight | akBottom | akTop);
    // The holder grows by 50 both ways. Right without left moves the panel, x 10 + 50 = 60, with
    // its width still 194; top and bottom together stretch it, height 100 + 50 = 150, with y still
    // 10.
    holder.resize(400, 400);
    EXPECT_EQ(panel->geometry(), QRect(60, 10, 194, 150));
}

TEST(TRadioPanel, LinesAreCopiedIntoThePanelsOwnList)
{
    TRadioPanel panel;
    // The address is kept to show that SetLines fills the existing list, so a reference obtained
    // earlier stays valid.
    const QStringList *own = &panel.Lines();
    QStringList source{"Selects the protocol", "of COM1."};
    panel.SetLines(source);
    source[0] = "changed";
    source.append("more");
    EXPECT_EQ(panel.Lines(), (QStringList{"Selects the protocol", "of COM1."}));
    EXPECT_EQ(&panel.Lines(), own);
}

// Two-pin jumpers A, B and C among other controls that the radio group must
// leave alone: a three-pin jumper, a jumper of a derived class and a label.
class TSelectJumper : public testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
            Jumpers.push_back(new TTwoJumper(&Panel));
        Three = new TThreeJumper(&Panel);
        // The bystanders start in states other than open, so a group that wrongly opened them
        // would be noticed.
        Three->SetJumperState(jsRight);
        Derived = new TDerivedJumper(&Panel);
        Derived->SetClosed(true);
        new QLabel("COM1", &Panel);
        // Records the argument of each radioChanged, so a test can check both how often it came
        // and for which jumper.
        QObject::connect(&Panel, &TRadioPanel::radioChanged, &Panel,
                         [this](TTwoJumper *selected) { Reports.push_back(selected); });
    }

    // Sets the jumpers directly, one flag for A, B and C in turn, with no more flags than jumpers.
    // This raises no radioChanged, so Reports holds only what SelectJumper causes.
    void Close(const std::vector<bool> &closed)
    {
        for (size_t i = 0; i < closed.size(); ++i)
            Jumpers[i]->SetClosed(closed[i]);
    }

    std::vector<bool> Closed() const
    {
        std::vector<bool> closed;
        for (const TTwoJumper *jumper : Jumpers)
            closed.push_back(jumper->Closed());
        return closed;
    }

    void ExpectOthersUntouched() const
    {
        EXPECT_EQ(Three->JumperState(), jsRight);
        EXPECT_TRUE(Derived->Closed());
    }

    TRadioPanel Panel;
    // The panel is the parent of these controls and deletes them; the pointers here own nothing.
    std::vector<TTwoJumper *> Jumpers;
    TThreeJumper *Three = nullptr;
    TDerivedJumper *Derived = nullptr;
    std::vector<QObject *> Reports;
};

struct TSelectCase {
    const char *Name;
    std::vector<bool> Before;
    int Selected; // index into A, B, C; -1 for a jumper on another parent
    std::vector<bool> After;
    // True exactly where Before and After differ: selecting the jumper that is already the only
    // closed one reports nothing.
    bool Reported;
};

class TSelectJumperCases : public TSelectJumper, public testing::WithParamInterface<TSelectCase> {};

TEST_P(TSelectJumperCases, ClosesTheSelectedAndOpensTheRest)
{
    TTwoJumper outsider;
    Close(GetParam().Before);
    // The outsider has no parent, so it belongs to no panel; selecting it leaves the whole group
    // open.
    TTwoJumper *selected = GetParam().Selected < 0 ? &outsider : Jumpers[GetParam().Selected];
    Panel.SelectJumper(selected);
    EXPECT_EQ(Closed(), GetParam().After);
    // One report is expected even when two jumpers change, as when A opens and B closes, and it
    // names the selected jumper, even an outsider.
    EXPECT_EQ(Reports, GetParam().Reported ? std::vector<QObject *>{selected} : std::vector<QObject *>{});
    ExpectOthersUntouched();
}

INSTANTIATE_TEST_SUITE_P(
    Selections, TSelectJumperCases,
    testing::Values(
        TSelectCase{"FirstOfThreeOpen", {false, false, false}, 0, {true, false, false}, true},
        TSelectCase{"AnotherThanTheClosed", {true, false, false}, 1, {false, true, false}, true},
        TSelectCase{"TheClosedOneAgain", {true, false, false}, 0, {true, false, false}, false},
        TSelectCase{"TwoClosedBefore", {true, false, true}, 2, {false, false, true}, true},
        TSelectCase{"OutsiderOpensAll", {false, true, false}, -1, {false, false, false}, true},
        TSelectCase{"OutsiderWithAllOpen", {false, false, false}, -1, {false, false, false}, false}),
    [](const testing::TestParamInfo<TSelectCase> &info) { return std::string(info.param.Name); });

TEST_F(TSelectJumper, SetsTheJumpersWithoutAnEventAssigned)
{
    // Removes the fixture's listener, as the states must be set whether or not anyone listens.
    QObject::disconnect(&Panel, &TRadioPanel::radioChanged, nullptr, nullptr);
    Close({true, false, false});
    Panel.SelectJumper(Jumpers[2]);
    EXPECT_EQ(Closed(), (std::vector<bool>{false, false, true}));
    ExpectOthersUntouched();
}

TEST(TRadioPanel, SelectJumperOnAPanelWithoutTwoPinJumpersChangesNothing)
{
    TRadioPanel panel;
    auto *three = new TThreeJumper(&panel);
    three->SetJumperState(jsLeft);
    int reports = 0;
    QObject::connect(&panel, &TRadioPanel::radioChanged, [&] { ++reports; });
    TTwoJumper outsider;
    // Closed beforehand, so that the check below would notice a panel that opened a jumper it does
    // not hold.
    outsider.SetClosed(true);
    panel.SelectJumper(&outsider);
    EXPECT_EQ(three->JumperState(), jsLeft);
    EXPECT_TRUE(outsider.Closed());
    EXPECT_EQ(reports, 0);
}

} // namespace
