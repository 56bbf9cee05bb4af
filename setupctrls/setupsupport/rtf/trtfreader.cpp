/*
 * Turns RTF source into formatted text in one pass over the characters. Parse sends braces to the
 * group methods, backslashes to ReadControl and other text to Character, which files it by the
 * current destination: into the run FRun, into a table entry or nowhere. FState holds the format
 * and destination in force and is saved and restored with the groups. FRun gathers text of one
 * format, so Flush has to write it out before FState changes. A format is resolved when its run is
 * inserted, so the font and colour tables must come before the text that uses them.
 */
#include "trtfreader_p.h"

#include "tcodepage1252_p.h"

#include <QSet>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <algorithm>

namespace {

// Nine digits give at most 999999999, which fits a 32-bit int; a tenth could overflow it.
constexpr int MaxParameterDigits = 9;
// 144 points: a help window shows a few words a line at that size, and a
// document of huge letters costs the layout minutes for nothing readable.
constexpr int MaxHalfPoints = 288;

// Destinations whose text is not part of the document even for a reader that
// does not mark them with \*.
const QSet<QString> SkippedDestinations = {
    "info", "stylesheet", "pict", "object", "header", "footer", "footnote",
    "headerl", "headerr", "headerf", "footerl", "footerr", "footerf",
};

bool IsAsciiLetter(QChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(QChar c)
{
    return c >= '0' && c <= '9';
}

int HexValue(QChar c)
{
    if (IsAsciiDigit(c))
        return c.unicode() - '0';
    if (c >= 'a' && c <= 'f')
        return c.unicode() - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c.unicode() - 'A' + 10;
    return -1;
}

// A bare \b or \b1 switches the property on, \b0 switches it off.
bool Switch(const auto &control)
{
    return !control.HasParameter || control.Parameter != 0;
}

} // namespace

void TRtfReader::Read(const QString &rtf, QTextDocument *document)
{
    document->clear();
    TRtfReader reader(rtf, document);
    reader.Parse();
}

TRtfReader::TRtfReader(const QString &rtf, QTextDocument *document)
    : FRtf(rtf), FCursor(document)
{
}

void TRtfReader::Parse()
{
    // Outside an edit block the cursor lays out its paragraph after every
    // insertion to keep its horizontal position, which makes reading take
    // time quadratic in the length of a paragraph.
    FCursor.beginEditBlock();
    while (FPos < FRtf.size()) {
        const QChar c = FRtf.at(FPos++);
        if (c == '{')
            BeginGroup();
        else if (c == '}')
            EndGroup();
        else if (c == '\\')
            ReadControl();
        else if (c != '\r' && c != '\n')
            Character(c);
    }
    Flush();
    FCursor.endEditBlock();
}

void TRtfReader::BeginGroup()
{
    Flush();
    FSavedStates.append(FState);
    FIgnorableDestination = false;
}

void TRtfReader::EndGroup()
{
    // The run is written before the state is given back: in {\b one}two the word one must still be
    // bold when it is inserted.
    Flush();
    // A last font name without its semicolon is entered here, while the state still says font
    // table.
    if (FState.Destination == dFontTable && !FFontName.isEmpty())
        EndFontEntry();
    if (FSavedStates.isEmpty())
        return; // a closing brace too many
    FState = FSavedStates.takeLast();
    FIgnorableDestination = false;
    FSkipCharacters = 0;
}

void TRtfReader::ReadControl()
{
    if (FPos >= FRtf.size())
        return;
    // The control may change the format, so the text read so far is inserted with the old one.
    Flush();
    const QChar next = FRtf.at(FPos);
    if (IsAsciiLetter(next)) {
        ControlWord(ReadControlWord());
        FIgnorableDestination = false;
        return;
    }
    ++FPos;
    if (next == '\'')
        ReadHexEscape();
    else
        ControlSymbol(next);
}

TRtfReader::TControlWord TRtfReader::ReadControlWord()
{
    TControlWord control;
    while (FPos < FRtf.size() && IsAsciiLetter(FRtf.at(FPos)))
        control.Word.append(FRtf.at(FPos++));
    const bool negative = FPos + 1 < FRtf.size() && FRtf.at(FPos) == '-' && IsAsciiDigit(FRtf.at(FPos + 1));
    if (negative)
        ++FPos;
    int digits = 0;
    while (FPos < FRtf.size() && IsAsciiDigit(FRtf.at(FPos))) {
        // Digits beyond what an int holds are read and dropped.
        if (digits++ < MaxParameterDigits)
            control.Parameter = control.Parameter * 10 + (FRtf.at(FPos).unicode() - '0');
        ++FPos;
    }
    control.HasParameter = digits > 0;
    if (negative)
        control.Parameter = -control.Parameter;
    if (FPos < FRtf.size() && FRtf.at(FPos) == ' ')
        ++FPos; // the space that ends a control word belongs to it
    return control;
}

// \'e9 gives 14 * 16 + 9 = 233, the letter é. A character that is not a hex digit ends the escape
// without output and stays to be read as ordinary input.
void TRtfReader::ReadHexEscape()
{
    int value = 0;
    for (int digit = 0; digit < 2; ++digit) {
        const int nibble = FPos < FRtf.size() ? HexValue(FRtf.at(FPos)) : -1;
        if (nibble < 0)
            return;
        value = value * 16 + nibble;
        ++FPos;
    }
    Character(TCodePage1252::ToUnicode(static_cast<unsigned char>(value)));
}

// Symbols not named here are dropped. A backslash before a line end means \par; of a CR LF pair
// the CR makes the paragraph and Parse passes over the LF.
void TRtfReader::ControlSymbol(QChar symbol)
{
    if (symbol == '\\' || symbol == '{' || symbol == '}')
        Character(symbol);
    else if (symbol == '*')
        FIgnorableDestination = true;
    else if (symbol == '~')
        Character(QChar(0x00A0));
    else if (symbol == '_')
        Character(QChar(0x2011));
    else if ((symbol == '\r' || symbol == '\n') && FState.Destination == dText)
        NewParagraph();
}

void TRtfReader::ControlWord(const TControlWord &control)
{
    const QString &word = control.Word;
    // In a skipped group no word counts, not even one that names a table; the closing brace that
    // restores the outer state ends the skipping.
    if (FState.Destination == dSkip)
        return;
    if (word == "fonttbl" || word == "colortbl") {
        FState.Destination = word == "fonttbl" ? dFontTable : dColorTable;
        FColorGiven = false;
        return;
    }
    if (FIgnorableDestination || SkippedDestinations.contains(word)) {
        FState.Destination = dSkip;
        return;
    }
    if (FState.Destination != dText) {
        TableWord(control);
        return;
    }
    if (CharacterWord(control) || SpecialCharacterWord(word))
        return;
    if (word == "par")
        NewParagraph();
    else if (word == "deff")
        FDefaultFont = FState.Font = control.Parameter;
    else if (word == "uc")
        FState.UnicodeSkip = std::max(0, control.Parameter);
    else if (word == "u") {
        Character(QChar(char16_t(control.Parameter)));
        FSkipCharacters = FState.UnicodeSkip;
    }
}

void TRtfReader::TableWord(const TControlWord &control)
{
    const QString &word = control.Word;
    if (FState.Destination == dFontTable) {
        if (word == "f") {
            FFontNumber = control.Parameter;
            FFontName.clear();
        }
        return;
    }
    int *component = word == "red" ? &FRed : word == "green" ? &FGreen : word == "blue" ? &FBlue : nullptr;
    if (component) {
        *component = control.Parameter;
        FColorGiven = true;
    }
}

// Returns false for a word that is not about character format, so that ControlWord tries it
// further. \fs counts half points: \fs28 is 14 points, and a missing, zero or negative size gives
// 24, which is 12 points.
bool TRtfReader::CharacterWord(const TControlWord &control)
{
    const QString &word = control.Word;
    if (word == "b")
        FState.Bold = Switch(control);
    else if (word == "i")
        FState.Italic = Switch(control);
    else if (word == "ul")
        FState.Underline = Switch(control);
    else if (word == "ulnone")
        FState.Underline = false;
    else if (word == "fs")
        FState.HalfPoints = control.Parameter > 0 ? std::min(control.Parameter, MaxHalfPoints) : 24;
    else if (word == "f")
        FState.Font = control.Parameter;
    else if (word == "cf")
        FState.Color = control.Parameter;
    else if (word == "plain")
        ResetCharacterFormat();
    else
        return false;
    return true;
}

bool TRtfReader::SpecialCharacterWord(const QString &word)
{
    static const QHash<QString, QChar> Specials = {
        {"tab", QChar('\t')},          {"line", QChar(QChar::LineSeparator)},
        {"emdash", QChar(0x2014)},     {"endash", QChar(0x2013)},
        {"bullet", QChar(0x2022)},     {"lquote", QChar(0x2018)},
        {"rquote", QChar(0x2019)},     {"ldblquote", QChar(0x201C)},
        {"rdblquote", QChar(0x201D)},
    };
    const auto found = Specials.constFind(word);
    if (found == Specials.constEnd())
        return false;
    Character(*found);
    return true;
}

void TRtfReader::Character(QChar character)
{
    switch (FState.Destination) {
    case dText:
        if (FSkipCharacters > 0)
            --FSkipCharacters; // the stand-in after a Unicode escape
        else
            FRun.append(character);
        break;
    case dFontTable:
    case dColorTable:
        TableCharacter(character);
        break;
    case dSkip:
        break;
    }
}

void TRtfReader::TableCharacter(QChar character)
{
    if (character == ';') {
        if (FState.Destination == dFontTable)
            EndFontEntry();
        else
            EndColorEntry();
    } else if (FState.Destination == dFontTable) {
        FFontName.append(character);
    }
}

void TRtfReader::EndFontEntry()
{
    FFonts.insert(FFontNumber, FFontName.trimmed());
    FFontName.clear();
}

// An entry's place in the list is the number \cf uses: in {\colortbl;\red255;} the empty entry is
// 0 and red is 1.
void TRtfReader::EndColorEntry()
{
    // An entry without components stands for the automatic colour.
    FColors.append(FColorGiven ? QColor(std::clamp(FRed, 0, 255), std::clamp(FGreen, 0, 255),
                                        std::clamp(FBlue, 0, 255))
                               : QColor());
    FRed = FGreen = FBlue = 0;
    FColorGiven = false;
}

void TRtfReader::NewParagraph()
{
    Flush();
    FCursor.insertBlock(QTextBlockFormat(), CurrentFormat());
}

void TRtfReader::Flush()
{
    if (FRun.isEmpty())
        return;
    FCursor.insertText(FRun, CurrentFormat());
    FRun.clear();
}

QTextCharFormat TRtfReader::CurrentFormat() const
{
    QTextCharFormat format;
    // A font number missing from the table falls back to the default font, and if that is missing
    // too no family is set.
    const QString family = FFonts.value(FState.Font, FFonts.value(FDefaultFont));
    if (!family.isEmpty())
        format.setFontFamilies({family});
    format.setFontPointSize(FState.HalfPoints / 2.0);
    format.setFontWeight(FState.Bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(FState.Italic);
    format.setFontUnderline(FState.Underline);
    // QList::value gives an invalid colour for -1 or a number past the table's end, which leaves
    // the text in the automatic colour.
    const QColor color = FColors.value(FState.Color);
    if (color.isValid())
        format.setForeground(color);
    return format;
}

void TRtfReader::ResetCharacterFormat()
{
    FState.Bold = FState.Italic = FState.Underline = false;
    FState.HalfPoints = 24;
    FState.Font = FDefaultFont;
    FState.Color = -1;
}
