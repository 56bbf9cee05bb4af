#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QTextCursor>

class QTextCharFormat;
class QTextDocument;

// Reads the part of RTF that plain formatted text needs into a text
// document: groups, the font and colour tables, bold, italic, underline,
// font, size and colour, paragraphs, tabs, line breaks, the typographic
// symbols, hex and Unicode escapes. Other control words are passed over and
// unknown destinations are skipped with their groups. Malformed input
// (unbalanced braces, cut-off escapes) gives what could be read, never a
// failure.
class TRtfReader {
public:
    // Replaces the document's content with the text of `rtf`.
    static void Read(const QString &rtf, QTextDocument *document);

private:
    enum TDestination { dText, dFontTable, dColorTable, dSkip };

    // What a group inherits and its closing brace gives back.
    struct TState {
        TDestination Destination = dText;
        bool Bold = false;
        bool Italic = false;
        bool Underline = false;
        int HalfPoints = 24;
        int Font = 0;
        int Color = -1;  // -1: the automatic colour
        int UnicodeSkip = 1;
    };

    struct TControlWord {
        QString Word;
        bool HasParameter = false;
        int Parameter = 0;
    };

    TRtfReader(const QString &rtf, QTextDocument *document);

    void Parse();
    void BeginGroup();
    void EndGroup();
    void ReadControl();
    TControlWord ReadControlWord();
    void ReadHexEscape();
    void ControlSymbol(QChar symbol);
    void ControlWord(const TControlWord &control);
    void TableWord(const TControlWord &control);
    bool CharacterWord(const TControlWord &control);
    bool SpecialCharacterWord(const QString &word);
    void Character(QChar character);
    void TableCharacter(QChar character);
    void EndFontEntry();
    void EndColorEntry();
    void NewParagraph();
    void Flush();
    QTextCharFormat CurrentFormat() const;
    void ResetCharacterFormat();

    const QString FRtf;
    qsizetype FPos = 0;
    QTextCursor FCursor;
    TState FState;
    QList<TState> FSavedStates;
    bool FIgnorableDestination = false;
    int FSkipCharacters = 0;
    QString FRun;

    int FDefaultFont = 0;
    QHash<int, QString> FFonts;
    int FFontNumber = 0;
    QString FFontName;
    QList<QColor> FColors;
    int FRed = 0, FGreen = 0, FBlue = 0;
    bool FColorGiven = false;
};
