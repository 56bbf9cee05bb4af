/*
 * Checks how coloured text is kept readable on the grey page of the help window. ContrastRatio
 * measures two colours, and BackgroundFor uses such a measure to decide whether a run needs a
 * darker background and which grey it gets. The last test puts the real help text into a THelpForm
 * and measures each coloured run against what is behind it, so it covers the rule and its use in
 * the form together.
 */
#include "thelpform_p.h"
#include "thelptext_p.h"
#include "treadablecolors_p.h"

#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Has to match the base colour of the help form's text area; the last test asserts this before it
// relies on it.
const QColor HelpPage(0xDD, 0xDD, 0xDD);
const QColor Yellow(255, 255, 64), Blue(64, 64, 255), Red(255, 64, 64), DarkGrey(64, 64, 64);

TEST(TReadableColors, ContrastRatioRunsFromOneToTwentyOne)
{
    EXPECT_DOUBLE_EQ(TReadableColors::ContrastRatio(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(TReadableColors::ContrastRatio(Red, Red), 1.0);
    // The order of the arguments must not matter, since callers pass text and background without
    // knowing which is lighter.
    EXPECT_DOUBLE_EQ(TReadableColors::ContrastRatio(Yellow, HelpPage),
                     TReadableColors::ContrastRatio(HelpPage, Yellow));
    EXPECT_NEAR(TReadableColors::ContrastRatio(Yellow, HelpPage), 1.3, 0.05);
    EXPECT_NEAR(TReadableColors::ContrastRatio(Yellow, QColor(0x40, 0x40, 0x40)), 9.7, 0.1);
}

struct TBackgroundRow {
    const char *Case;
    QColor Text;
    // Empty means that the text is readable on the page as it is and gets no background.
    std::optional<QColor> Background;
};

// GoogleTest finds this by the type of its argument, so it must stay in the namespace of
// TBackgroundRow; failures then name the case.
void PrintTo(const TBackgroundRow &row, std::ostream *out) { *out << row.Case; }

class TReadableColorsBackground : public testing::TestWithParam<TBackgroundRow> {};

TEST_P(TReadableColorsBackground, LightestGreyThatMakesTheRunReadable)
{
    const TBackgroundRow &row = GetParam();
    const std::optional<QColor> background = TReadableColors::BackgroundFor(row.Text, HelpPage);
    EXPECT_EQ(background, row.Background);
    if (background) {
        EXPECT_GE(TReadableColors::ContrastRatio(row.Text, *background), TReadableColors::LeastContrast);
    }
}

// Red needs a darker grey than yellow, 0x20 against 0x40, while blue and dark grey contrast enough
// with the light page.
INSTANTIATE_TEST_SUITE_P(HelpColours, TReadableColorsBackground,
                         testing::Values(TBackgroundRow{"yellow", Yellow, QColor(0x40, 0x40, 0x40)},
                                         TBackgroundRow{"red", Red, QColor(0x20, 0x20, 0x20)},
                                         TBackgroundRow{"blue", Blue, std::nullopt},
                                         TBackgroundRow{"dark grey", DarkGrey, std::nullopt}));

// Every coloured run of the help window stands out from what lies directly
// behind it, and the text and its colours are those of the document.
TEST(TReadableColors, EveryColouredRunOfTheHelpTextIsReadable)
{
    QWidget owner;
    // Declared after its owner, so it is destroyed first and the owner has no child left to
    // delete.
    THelpForm form(&owner);
    form.SetHelpText(THelpText::Rtf({"BRAVIK", "KORVA-9", false, true, true}));
    const QColor page = form.HelpRich->palette().color(QPalette::Base);
    ASSERT_EQ(page, HelpPage);

    QStringList darkened;
    int coloured = 0;
    for (QTextBlock block = form.HelpRich->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // A run without a colour of its own is not measured.
            if (!format.hasProperty(QTextFormat::ForegroundBrush))
                continue;
            ++coloured;
            const QColor behind = format.hasProperty(QTextFormat::BackgroundBrush)
                ? format.background().color() : page;
            EXPECT_GE(TReadableColors::ContrastRatio(format.foreground().color(), behind),
                      TReadableColors::LeastContrast)
                << it.fragment().text().toStdString();
            if (behind != page)
                darkened << it.fragment().text();
        }
    // Without this the test would pass on a document in which the loop found nothing to measure.
    EXPECT_GT(coloured, 0);
    // The list is searched for whole runs, so "setup" and "setup circles" are separate entries and
    // each must have been darkened.
    for (const char *run : {"Yellow circles", "setup circles", "setup", "Red circles",
                            "calibration circles", "calibration"})
        EXPECT_TRUE(darkened.contains(run)) << run;
    EXPECT_FALSE(darkened.contains("Blue circles"));
}

} // namespace
