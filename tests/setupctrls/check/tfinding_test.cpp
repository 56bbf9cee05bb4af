/*
 * Builds findings, changes copies of them and compares the text and fields they report. Located
 * supplies the same error each time with only the place varying, so the expected texts can be
 * written out in full. The tests cover copies, a finding changed inside a list, and how the text
 * names the place.
 */
#include "tfinding.h"

#include <QList>
#include <gtest/gtest.h>

namespace {

TFinding Located(const QString &file, int line, int column)
{
    TFinding finding = TFinding::MakeError(QStringLiteral("Jumper1"), QStringLiteral("ClosedFor"),
                                           QStringLiteral("no such entry"));
    finding.SetFile(file);
    finding.SetLine(line);
    finding.SetColumn(column);
    return finding;
}

// Findings share their data until one is changed: a change to one copy,
// through any setter, must never show in another.
TEST(TFinding, CopiesChangeApart)
{
    const TFinding original = Located(QStringLiteral("board.ui"), 42, 7);
    TFinding copy = original;
    copy.SetSeverity(TFinding::Warning);
    copy.SetMessage(QStringLiteral("other"));
    copy.SetFile(QStringLiteral("other.ui"));
    copy.SetLine(3);
    // Column 0 means no column is known, so the copy's text ends its place at the line:
    // other.ui:3.
    copy.SetColumn(0);
    copy.SetObject(QStringLiteral("Other"));
    copy.SetProperty(QStringLiteral("LeftFor"));

    // With a file known, the text names neither object nor property, so those two are checked on
    // their own.
    EXPECT_EQ(original.Text(), QStringLiteral("board.ui:42:7: error: no such entry"));
    EXPECT_EQ(original.Object(), QStringLiteral("Jumper1"));
    EXPECT_EQ(original.Property(), QStringLiteral("ClosedFor"));
    EXPECT_EQ(copy.Text(), QStringLiteral("other.ui:3: warning: other"));

    TFinding assigned;
    assigned = copy;
    assigned.SetLine(9);
    EXPECT_EQ(copy.Line(), 3);
    EXPECT_EQ(assigned.Line(), 9);
}

// The form reader completes the last finding of its list in place.
TEST(TFinding, ChangedInItsListStaysChangedThere)
{
    const TFinding kept = Located(QStringLiteral("board.ui"), 5, 0);
    QList<TFinding> findings{kept};
    // Taken before the change: last() on findings gives a reference into that list, so the edit
    // must reach neither this list nor kept.
    const QList<TFinding> before = findings;
    findings.last().SetColumn(12);

    EXPECT_EQ(findings.last().Text(), QStringLiteral("board.ui:5:12: error: no such entry"));
    EXPECT_EQ(before.last().Column(), 0);
    EXPECT_EQ(kept.Column(), 0);
}

// Where the text says the finding lies, by what it knows of the place.
TEST(TFinding, TextNamesThePlaceItKnows)
{
    struct TCase {
        QString File;
        int Line;
        int Column;
        const char *Text;
    };
    const TCase cases[] = {
        {QStringLiteral("board.ui"), 42, 7, "board.ui:42:7: error: no such entry"},
        {QStringLiteral("board.ui"), 42, 0, "board.ui:42: error: no such entry"},
        {QStringLiteral("board.ui"), 0, 7, "board.ui: error: no such entry"},
        {QString(), 42, 7, "Jumper1: error: no such entry"},
    };
    for (const TCase &c : cases)
        EXPECT_EQ(Located(c.File, c.Line, c.Column).Text(), QString::fromLatin1(c.Text)) << c.Text;
    // With neither file nor object there is no prefix, and a default-constructed finding reads as
    // an error.
    TFinding bare;
    bare.SetMessage(QStringLiteral("no form"));
    EXPECT_EQ(bare.Text(), QStringLiteral("error: no form"));
    EXPECT_FALSE(TFinding::MakeWarning({}, {}, {}).IsError());
}

} // namespace
