#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tfittingsheet_p.h"
#include "tradiopanel.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QComboBox>
#include <QMainWindow>
#include <gtest/gtest.h>

namespace {

// A board made in code: one settings circle whose panel holds two-pin
// jumpers and a three-pin one, as a maker places them. The sheet's words
// come from the jumpers' captions alone.
class SheetWords : public testing::Test {
protected:
    QMainWindow Window;
    TBoardImage *Image = new TBoardImage(&Window);
    TRadioPanel *Panel = new TRadioPanel(&Window);
    QComboBox *List = new QComboBox(Panel);

    SheetWords()
    {
        Window.setWindowTitle(QStringLiteral("CANTOR-2"));
        auto *circle = new TBoardHighlight(Image);
        circle->SetHighlightType(htSettings);
        circle->SetTitle(QStringLiteral("Interrupt"));
        circle->SetRadioPanel(Panel);
        List->addItem(QStringLiteral("IRQ 5"));
    }

    TTwoJumper *TwoPin(const QString &caption, int left, bool fitted)
    {
        auto *jumper = new TTwoJumper(Panel);
        jumper->setObjectName(QStringLiteral("Jumper%1").arg(left));
        jumper->SetCaption(caption);
        jumper->setGeometry(left, 24, 16, 32);
        jumper->SetClosed(fitted);
        return jumper;
    }

    TThreeJumper *ThreePin(const QString &caption, TThreeJumper::TJumperState state)
    {
        auto *jumper = new TThreeJumper(Panel);
        jumper->SetCaption(caption);
        jumper->setGeometry(200, 8, 18, 43);
        jumper->SetJumperState(state);
        return jumper;
    }

    TFittingSheet::TBlock Block() const
    {
        const TFittingSheet sheet = TFittingSheet::Read(Window);
        EXPECT_EQ(sheet.Blocks.size(), 1);
        return sheet.Blocks.value(0);
    }
};

// Grouped by the caption's first words, in order from the left, whatever
// order the form made them in; a jumper without a caption goes by its
// object name.
TEST_F(SheetWords, TwoPinJumpersAreNamedByTheirCaptions)
{
    TwoPin(QStringLiteral("IRQ 7"), 80, true);
    TwoPin(QStringLiteral("IRQ 3"), 8, true);
    TwoPin(QStringLiteral("IRQ 5"), 56, false);
    TwoPin(QString(), 104, true);
    const TFittingSheet::TBlock block = Block();
    EXPECT_EQ(block.Title, "Interrupt");
    EXPECT_EQ(block.Choice, "IRQ 5");
    EXPECT_EQ(block.Instructions.value(0), "Fit IRQ 3, 7 and Jumper104; leave all others open.");
    QStringList marks;
    for (const TFittingSheet::TDrawing &drawing : block.Drawings)
        marks.append(drawing.Mark);
    EXPECT_EQ(marks, QStringList({"7", "3", "5", ""}));
}

struct TThreePinCase {
    TThreeJumper::TJumperState State;
    const char *Words;
};

class ThreePinWords : public SheetWords, public testing::WithParamInterface<TThreePinCase> {};

// Without pair names of the form's the words count the pins.
TEST_P(ThreePinWords, CountThePinsWhereTheFormNamesNoPair)
{
    ThreePin(QStringLiteral("JP3"), GetParam().State);
    EXPECT_EQ(Block().Instructions, QStringList({GetParam().Words}));
}

INSTANTIATE_TEST_SUITE_P(States, ThreePinWords,
                         testing::Values(TThreePinCase{TThreeJumper::jsLeft, "JP3: bridge pins 1 and 2."},
                                         TThreePinCase{TThreeJumper::jsRight, "JP3: bridge pins 2 and 3."},
                                         TThreePinCase{TThreeJumper::jsOpen, "Leave all three pins open: no jumper."}));

TEST_F(SheetWords, ABoardWithoutSupporterIsNamedByItsWindow)
{
    const TFittingSheet sheet = TFittingSheet::Read(Window);
    EXPECT_EQ(sheet.BoardName, "CANTOR-2");
    EXPECT_TRUE(sheet.SupportText.isEmpty());
}

} // namespace
