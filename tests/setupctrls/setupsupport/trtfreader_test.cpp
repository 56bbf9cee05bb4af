/*
 * Checks the two halves of the help text: THelpText builds it as RTF from the product's settings,
 * and TRtfReader turns RTF into a QTextDocument. The builder is compared with the expected source
 * line by line, and its output is also read back, so that names survive the trip and paragraphs,
 * fonts and colours come out as the RTF asks. The remaining tests give the reader small pieces of
 * RTF, damaged ones among them, and check that it keeps the text it can. HeadingOf and FormatOf do
 * the looking up in the finished documents.
 */
#include "thelptext_p.h"
#include "trtfreader_p.h"

#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

namespace {

// The help text for the board's own settings, line by line; lines end with
// CR LF and the closing brace stands alone.
const QStringList BoardHelpLines = {
    R"({\rtf1\ansi\ansicpg1252\deff0\deflang1033{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}}{\colortbl\red64\green64\blue64;\red255\green255\blue64;\red64\green64\blue255;\red255\green64\blue64;}\viewkind4\uc1\pard\f0\fs32\cf0)",
    R"({\b BRAVIK KORVA-9 Settings Program}\par\par\fs24)",
    R"(This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.\par\par)",
    R"({\cf1\fs24\b Yellow circles} provide information on configuring jumpers and switches.\par\par)",
    R"({\cf2\fs24\b Blue circles} are informational only. They provide information on standard and optional features of the product family.\par\par)",
    R"({\cf3\fs24\b Red circles} handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the {\cf1 setup circles} (using the same settings) to configure this program, then perform the {\cf3 calibration circles}.\par\par)",
    R"(Mouse over the highlight circles to see configuration or information popups for {\cf1 setup}, {\cf2 features}, and {\cf3 calibration}. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.\par\par)",
};
const QString MultiPortLine =
    R"({\fs32\b Note:} Make sure to set the jumpers for each option group \emdash  the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.\par\par)";
const QString CardListLine =
    R"(To see a list of KORVA-9 cards installed, click "Display KORVA-9 Cards Installed" under the File menu.\par\par)";

// The brace added at the end closes the group that the first line opens; no line break follows it.
QString Document(QStringList lines)
{
    return lines.join("\r\n") + "\r\n}";
}

THelpText::TSettings BoardSettings()
{
    return {"BRAVIK", "KORVA-9", false, false, false};
}

// The first block is everything up to the first \par, which in the help text is the heading.
QString HeadingOf(const QString &rtf)
{
    QTextDocument document;
    TRtfReader::Read(rtf, &document);
    return document.firstBlock().text();
}

// Looks at runs of equal format in document order and returns the first one that starts with the
// text, so a leading space counts: " big" does not match a run "big ". If none is found the
// failure is recorded, but the test goes on with an empty format.
QTextCharFormat FormatOf(const QTextDocument &document, const QString &text)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().text().startsWith(text))
                return fragment.fragment().charFormat();
    ADD_FAILURE() << "no fragment starts with " << text.toStdString();
    return {};
}

TEST(THelpText, BoardSettingsGiveTheHeadingAndFiveParagraphs)
{
    EXPECT_EQ(THelpText::Rtf(BoardSettings()), Document(BoardHelpLines));
}

TEST(THelpText, MultiPortNoteComesBeforeTheCardListNote)
{
    THelpText::TSettings settings = BoardSettings();
    settings.Series = true;
    settings.MultiPort = true;
    settings.ListsCards = true;
    QStringList lines = BoardHelpLines;
    // Changes the heading line in place to "BRAVIK KORVA-9 Series Settings Program"; the other
    // lines do not depend on Series.
    lines[1].replace("KORVA-9 Settings", "KORVA-9 Series Settings");
    lines << MultiPortLine << CardListLine;
    EXPECT_EQ(THelpText::Rtf(settings), Document(lines));
}

TEST(THelpText, NamesShowAsWritten)
{
    const struct {
        QString Name;
        QString Escaped;
    } cases[] = {
        {"A{B}C", R"(A\{B\}C)"},
        {R"(C:\cards)", R"(C:\\cards)"},
        {R"(\par)", R"(\\par)"},
        {"Müller €", R"(M\'fcller \'80)"},
        {"ΩΣ", R"(\u937?\u931?)"},
        {"Ж\U0001F600", R"(\u1046?\u-10179?\u-8704?)"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(THelpText::Escaped(c.Name), c.Escaped) << c.Name.toStdString();
        THelpText::TSettings settings = BoardSettings();
        settings.CompanyName = c.Name;
        settings.CardName = c.Name;
        EXPECT_EQ(HeadingOf(THelpText::Rtf(settings)), c.Name + " " + c.Name + " Settings Program")
            << c.Name.toStdString();
    }
}

class THelpTextRendering : public testing::Test {
protected:
    void SetUp() override
    {
        THelpText::TSettings settings = BoardSettings();
        // Adds the note paragraph, the only one that combines a larger font with a dash written as
        // a control word.
        settings.MultiPort = true;
        TRtfReader::Read(THelpText::Rtf(settings), &Help);
    }
    QTextDocument Help;
};

TEST_F(THelpTextRendering, ParagraphsAsTheRtfBreaksThem)
{
    const QStringList blocks = Help.toPlainText().split('\n');
    // Seven paragraphs each end in \par\par, which makes 14 breaks and so 15 blocks; the text is
    // in the even ones up to 12.
    ASSERT_EQ(blocks.size(), 15);
    EXPECT_EQ(blocks[0], "BRAVIK KORVA-9 Settings Program");
    EXPECT_EQ(blocks[1], "");
    EXPECT_TRUE(blocks[2].startsWith("This program will help you"));
    EXPECT_TRUE(blocks[4].startsWith("Yellow circles provide"));
    EXPECT_TRUE(blocks[6].startsWith("Blue circles are"));
    EXPECT_TRUE(blocks[8].endsWith("Run this settings program again once the card is installed. Repeat the "
                                   "setup circles (using the same settings) to configure this program, "
                                   "then perform the calibration circles."));
    EXPECT_TRUE(blocks[10].startsWith("Mouse over the highlight circles to see configuration or information "
                                      "popups for setup, features, and calibration."));
    // The RTF has two spaces after \emdash: the first only ends the control word, the second is
    // text and stands after the dash.
    EXPECT_TRUE(blocks[12].startsWith("Note: Make sure to set the jumpers for each option group \u2014 the "
                                      "configuration options"));
    for (int index : {1, 3, 5, 7, 9, 11, 13})
        EXPECT_EQ(blocks[index], "") << index;
}

TEST_F(THelpTextRendering, OneFontBoldGreyHeadingAndPlainBody)
{
    const QTextCharFormat heading = FormatOf(Help, "BRAVIK KORVA-9 Settings Program");
    EXPECT_EQ(heading.fontFamilies().toStringList(), QStringList("Verdana"));
    // \fs counts half points, so \fs32 is 16 points and \fs24 is 12.
    EXPECT_EQ(heading.fontPointSize(), 16);
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    // The colour table of the help text gives entry 0 a colour of its own, so even text under \cf0
    // has an explicit foreground.
    EXPECT_EQ(heading.foreground().color(), QColor(64, 64, 64));

    const QTextCharFormat body = FormatOf(Help, "This program will help you");
    EXPECT_EQ(body.fontFamilies().toStringList(), QStringList("Verdana"));
    EXPECT_EQ(body.fontPointSize(), 12);
    EXPECT_EQ(body.fontWeight(), QFont::Normal);
    EXPECT_EQ(body.foreground().color(), QColor(64, 64, 64));

    const QTextCharFormat note = FormatOf(Help, "Note:");
    EXPECT_EQ(note.fontPointSize(), 16);
    EXPECT_EQ(note.fontWeight(), QFont::Bold);
    // The larger size was set inside the group of "Note:", so it ends with the closing brace.
    EXPECT_EQ(FormatOf(Help, " Make sure").fontPointSize(), 12);
}

// The words at the start of a paragraph have \b in their group and the later mentions only \cf, so
// colour and weight are checked apart. The last row shows that both end with the group.
TEST_F(THelpTextRendering, CircleWordsInTheirColoursAndBold)
{
    const struct {
        QString Text;
        QColor Colour;
        bool Bold;
    } runs[] = {
        {"Yellow circles", QColor(255, 255, 64), true},
        {"Blue circles", QColor(64, 64, 255), true},
        {"Red circles", QColor(255, 64, 64), true},
        {"setup circles", QColor(255, 255, 64), false},
        {"calibration circles", QColor(255, 64, 64), false},
        {"features", QColor(64, 64, 255), false},
        {" provide information", QColor(64, 64, 64), false},
    };
    for (const auto &run : runs) {
        const QTextCharFormat format = FormatOf(Help, run.Text);
        EXPECT_EQ(format.foreground().color(), run.Colour) << run.Text.toStdString();
        EXPECT_EQ(format.fontWeight() == QFont::Bold, run.Bold) << run.Text.toStdString();
        EXPECT_EQ(format.fontPointSize(), 12) << run.Text.toStdString();
    }
}

TEST(TRtfReader, ReadsWhatItCanOfMalformedOrUnusualInput)
{
    const struct {
        const char *Rtf;
        QString Text;
    } cases[] = {
        {"", ""},
        {R"({\rtf1 Hello}}}} world)", "Hello world"},
        {R"({\rtf1 {\b never closed)", "never closed"},
        {R"({\rtf1 {\*\generator Riched20 10.0;}{\*\unknown{\nested x}}Text})", "Text"},
        {R"({\rtf1 {\stylesheet{\s0 Normal;}}{\info{\author someone}}Text})", "Text"},
        {R"({\rtf1 \unknownword123 \xyz-5 Text\} \{ \\})", "Text} { \\"},
        {R"({\rtf1 A\'e9\'80\'41B})", "A\u00e9\u20acAB"},
        {R"({\rtf1 \u8364?\uc0\u937 x})", "\u20ac\u03a9x"},
        {R"({\rtf1 cut\'4)", "cut"},
        {R"({\rtf1 cut\'zz})", "cutzz"},
        {R"({\rtf1 end\)", "end"},
        {R"({\rtf1 a\tab b\line c\par d})", "a\tb\u2028c\nd"},
        {"{\\rtf1 line\r\nbreaks\\\r\nignored}", "linebreaks\nignored"},
        {R"({\rtf1 \fs99999999999999999999 \cf77 \f9 big})", "big"},
    };
    for (const auto &c : cases) {
        QTextDocument document;
        TRtfReader::Read(QString::fromUtf8(c.Rtf), &document);
        // The raw text keeps the line separator U+2028 of \line apart from a paragraph end, which
        // toPlainText would both turn into a newline.
        EXPECT_EQ(document.toRawText().replace(QChar::ParagraphSeparator, '\n'), c.Text) << c.Rtf;
    }
}

TEST(TRtfReader, GroupsRestoreTheFormatAndPlainResetsIt)
{
    QTextDocument document;
    // The table starts with an empty entry, so \cf1 is red and entry 0 has no colour. One space
    // after a control word is swallowed, which is why the two after \plain leave " plain".
    TRtfReader::Read(R"({\rtf1{\colortbl;\red255\green0\blue0;}\fs40 big {\b\i\ul\cf1 red} big\b again\plain  plain})",
                     &document);
    const QTextCharFormat red = FormatOf(document, "red");
    EXPECT_EQ(red.fontPointSize(), 20);
    EXPECT_TRUE(red.fontItalic() && red.fontUnderline() && red.fontWeight() == QFont::Bold);
    EXPECT_EQ(red.foreground().color(), QColor(255, 0, 0));
    // The leading space picks the run after the group; the first "big" has its space at the end.
    const QTextCharFormat after = FormatOf(document, " big");
    EXPECT_EQ(after.fontWeight(), QFont::Normal);
    EXPECT_FALSE(after.hasProperty(QTextFormat::ForegroundBrush)) << "entry 0 is the automatic colour";
    EXPECT_EQ(FormatOf(document, "again").fontWeight(), QFont::Bold);
    const QTextCharFormat plain = FormatOf(document, " plain");
    EXPECT_EQ(plain.fontWeight(), QFont::Normal);
    // \plain drops the 20 points of \fs40 as well as the bold and goes back to the default size.
    EXPECT_EQ(plain.fontPointSize(), 12);
}

TEST(TRtfReader, ReplacesWhatTheDocumentHeld)
{
    // Starts with content, since a reader that merely inserted its text would pass on an empty
    // document.
    QTextDocument document("old text");
    TRtfReader::Read(R"({\rtf1 new})", &document);
    EXPECT_EQ(document.toPlainText(), "new");
}

} // namespace
