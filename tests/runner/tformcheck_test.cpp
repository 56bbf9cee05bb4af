/*
 * Builds boards in a temporary folder and runs TCheckCommand::Check on them. Each board is a known
 * good form with one piece of text replaced, and beside it lie pictures derived from one
 * photograph. The fixture's Check() does the replacing, writing and running, and hands back the
 * output lines with the exit code for the tests to compare. Two further tests stand apart from the
 * fixture: one checks the example board where it lies, the other tries TFailureReport on a pipe
 * and a pseudo-terminal.
 */
#include "tcheckcommand.h"
#include "tfailurereport.h"
#include "tjpegimage.h"
#include "tscopedanswerer.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

// setupctrls-run --check on a small board with one fault each: the line it
// writes names the file, the line of the element or property at fault and
// whether it is an error, and the exit code follows.
namespace {

const QString Photograph = QStringLiteral(EXAMPLES_DIR "/velta4/board.jpg");
const QString GoodForm = QStringLiteral(FORMS_DIR "/board.ui");

// A file that cannot be opened reads as empty. For the form this shows up in Check(), whose search
// for the text to replace then fails.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The photograph with its frame header declaring another size.
QByteArray Resized(QByteArray jpeg, int width, int height)
{
    for (qsizetype i = 0; i + 9 < jpeg.size(); ++i) {
        // The casts matter where char is signed: a byte 0xFF would then be -1 and never equal
        // 0xFF.
        const auto marker = quint8(jpeg.at(i + 1));
        if (quint8(jpeg.at(i)) == 0xFF && (marker == 0xC0 || marker == 0xC2)) {
            // After the marker come two length bytes and one precision byte, then the height
            // before the width, each high byte first. For 9000 x 300 the height becomes 0x01 0x2C
            // and the width 0x23 0x28. The loop's bound keeps i + 8 inside the array, and only the
            // first frame header found is changed.
            jpeg[i + 5] = char(height >> 8);
            jpeg[i + 6] = char(height & 0xFF);
            jpeg[i + 7] = char(width >> 8);
            jpeg[i + 8] = char(width & 0xFF);
            break;
        }
    }
    return jpeg;
}

// Each test gets its own fixture and so its own folder, which is removed with it. Folder is
// declared last but, being a member, is ready before the constructor's body writes into it.
class FormCheck : public testing::Test {
protected:
    FormCheck()
    {
        Write("board.jpg", ReadFile(Photograph));
        // The first half keeps the start of the file, so it still looks like a JPEG but its data
        // ends too soon.
        Write("cut.jpg", ReadFile(Photograph).left(ReadFile(Photograph).size() / 2));
        Write("huge.jpg", Resized(ReadFile(Photograph), 9000, 300));
        // The format is given explicitly, since Qt would otherwise pick it from the .jpg suffix
        // and write a real JPEG.
        QImage(40, 30, QImage::Format_RGB32).save(Folder.filePath("png.jpg"), "PNG");
    }

    void Write(const QString &name, const QByteArray &contents)
    {
        QFile file(Folder.filePath(name));
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(contents);
    }

    // The check's lines and exit code for the form with `from` replaced.
    std::pair<QStringList, int> Check(const QString &from, const QString &to)
    {
        // Read afresh on each call, so that faults from earlier calls do not add up.
        QString form = QString::fromUtf8(ReadFile(GoodForm));
        if (!from.isEmpty()) {
            // Text missing from the form would leave the board good, and a row would then seem to
            // test a fault it never made. The replacement below changes every occurrence, so
            // `from` has to be specific enough.
            EXPECT_TRUE(form.contains(from)) << from.toStdString();
            form.replace(from, to);
        }
        Write("board.ui", form.toUtf8());
        QString output;
        QTextStream out(&output);
        const int code = TCheckCommand::Check(Folder.filePath("board.ui"), out);
        // Dropping empty parts removes the one after the last newline: silence gives an empty list
        // and one message a list of one.
        return {output.split(QLatin1Char('\n'), Qt::SkipEmptyParts), code};
    }

    QTemporaryDir Folder;
};

// Placeholders in the good form where a test puts one more widget. The widgets built below contain
// no line break, so the elements after them keep their line numbers.
const QString Circle = QStringLiteral("<!-- CIRCLE -->");
const QString Jumper = QStringLiteral("<!-- JUMPER -->");
const QString ModeJumper = QStringLiteral(
    "<property name=\"LeftFor\"><string>0</string></property><property name=\"RightFor\"><string>1</string></property>");

QString Highlight(const QString &name, const QString &title, const QString &type, const QString &panel)
{
    // The four values are filled in at one go, so a percent sign in one is not taken for a
    // placeholder. They go into the XML unescaped. An empty panel name leaves the circle without a
    // panel.
    return QStringLiteral("<widget class=\"TBoardHighlight\" name=\"%1\"><property name=\"Title\"><string>%2</string>"
                          "</property><property name=\"HighlightType\"><enum>THighlightTypes::%3</enum></property>"
                          "<property name=\"RadioPanel\"><string>%4</string></property></widget>")
        .arg(name, title, type, panel);
}

QString TwoJumper(const QString &closedFor)
{
    return QStringLiteral("<widget class=\"TTwoJumper\" name=\"PowerJumper\"><property name=\"Caption\"><string>Power "
                          "jumper</string></property><property name=\"ClosedFor\"><string>%1</string></property>"
                          "</widget>")
        .arg(closedFor);
}

TEST_F(FormCheck, TheGoodBoardAndTwinsSharingAPanelPassInSilence)
{
    EXPECT_EQ(Check(QString(), QString()), std::make_pair(QStringList(), 0));
    // Same title and type as ModeHighlight, so both may name ModePanel. The first two rows of the
    // next test change one of these each and get an error.
    EXPECT_EQ(Check(Circle, Highlight("ModeHighlight2", "Mode", "htSettings", "ModePanel")),
              std::make_pair(QStringList(), 0));
}

TEST_F(FormCheck, EachFaultIsOneLineWithItsFileAndLine)
{
    struct TRow {
        const char *Fault;
        QString From, To;
        int Line;
        const char *Severity;
        const char *Says; // a part of the message
    };
    const TRow rows[] = {
        {"a panel shared across titles", Circle, Highlight("PowerHighlight", "Power", "htSettings", "ModePanel"), 17,
         "error", "PowerHighlight (title \"Power\", Setting) names ModePanel, which ModeHighlight (title \"Mode\""},
        {"a panel shared across types", Circle, Highlight("ModeInfo", "Mode", "htOptions", "ModePanel"), 17, "error",
         "circles share a panel only with one title and type"},
        {"ClosedFor malformed", Jumper, TwoJumper("0;1"), 23, "error",
         "PowerJumper.ClosedFor \"0;1\" is not a comma-separated list of entry numbers"},
        {"ClosedFor past the list", Jumper, TwoJumper("0,5"), 23, "error",
         "PowerJumper.ClosedFor names entry 5, but ModeCombo has 3 entries (0 to 2)"},
        {"LeftFor malformed", "<string>0</string></property><property name=\"RightFor\">",
         "<string>on</string></property><property name=\"RightFor\">", 22, "error", "ModeJumper.LeftFor \"on\" is not"},
        {"RightFor negative", ModeJumper,
         "<property name=\"LeftFor\"><string>0</string></property><property name=\"RightFor\"><string>-1</string></property>",
         22, "error", "ModeJumper.RightFor \"-1\" is not"},
        {"an entry on both pairs", ModeJumper,
         "<property name=\"LeftFor\"><string>0</string></property><property name=\"RightFor\"><string>0,1</string></property>",
         22, "error", "ModeJumper: entry 0 is in both LeftFor and RightFor"},
        {"an unknown type", "htSettings</enum>", "htWarning</enum>", 13, "error",
         "ModeHighlight.HighlightType: unknown value THighlightTypes::htWarning; it takes htOptions, htSettings, "
         "htCalibration"},
        {"a PNG named .jpg", "board.jpg", "png.jpg", 9, "error", "BoardImage1.Picture: png.jpg: Not a readable JPEG"},
        {"a JPEG cut short", "board.jpg", "cut.jpg", 9, "error", "cut.jpg: Not a readable JPEG image: Premature end"},
        {"a JPEG too large", "board.jpg", "huge.jpg", 9, "error", "declares 9000 x 300 pixels; a picture holds at most 8192 x 8192"},
        {"a reference of the wrong kind", "<string>ModePanel</string>", "<string>ModeLabel</string>", 15, "error",
         "ModeHighlight.RadioPanel names ModeLabel, a QLabel, but wants a TRadioPanel"},
        {"an unknown class", Jumper, "<widget class=\"TFourJumper\" name=\"Four\"/>", 23, "error",
         "unknown class TFourJumper"},
        {"a settings circle without a list", Circle, Highlight("PowerHighlight", "Power", "htSettings", ""), 17,
         "warning", "PowerHighlight is a settings circle without a panel"},
        {"a list without a label", "<cstring>ModeCombo</cstring>", "<cstring></cstring>", 28, "warning",
         "ModeCombo has no label"},
        {"a jumper without a caption", "<property name=\"Caption\"><string>Mode jumper</string></property>", "", 22,
         "warning", "ModeJumper has no Caption"},
        {"a circle outside the picture", "<x>10</x><y>10</y><width>40</width>", "<x>380</x><y>10</y><width>40</width>",
         12, "warning", "ModeHighlight (380, 10, 40 × 40) lies outside its picture BoardImage1 (400 × 300)"},
        {"a popup too tall", "<width>200</width><height>100</height>", "<width>200</width><height>700</height>", 11,
         "warning", "the popup of ModeHighlight (200 × 809 pixels with panel ModePanel) finds no room"},
        {"entries alike", ModeJumper, "<property name=\"LeftFor\"><string>0</string></property>", 28, "warning",
         "entries 1 (\"RS-485\") and 2 (\"Off\") of ModeCombo fit the jumpers alike"},
    };
    const QString path = Folder.filePath("board.ui");
    for (const TRow &row : rows) {
        const auto [lines, code] = Check(row.From, row.To);
        // The form's path leads the line even where a picture is at fault; the picture is named in
        // the message.
        const QString where = QStringLiteral("%1:%2: %3: ").arg(path).arg(row.Line).arg(row.Severity);
        // Stops the test here, because constFirst() below needs a line to exist.
        ASSERT_EQ(lines.size(), 1) << row.Fault << ":\n" << lines.join('\n').toStdString();
        EXPECT_TRUE(lines.constFirst().startsWith(where)) << row.Fault << ": " << lines.constFirst().toStdString();
        EXPECT_TRUE(lines.constFirst().contains(QString::fromUtf8(row.Says)))
            << row.Fault << ": " << lines.constFirst().toStdString();
        // Warnings alone leave the exit code at 0.
        EXPECT_EQ(code, QLatin1String(row.Severity) == QLatin1String("error") ? 1 : 0) << row.Fault;
    }
}

TEST_F(FormCheck, EveryFaultIsFoundInTheOrderOfTheFile)
{
    // A malformed LeftFor does not keep RightFor from being checked against the list, whose last
    // entry is 2. Both properties stand on one line, so their order within it decides.
    const auto [lines, code] = Check(ModeJumper, "<property name=\"LeftFor\"><string>0;</string></property>"
                                                 "<property name=\"RightFor\"><string>7</string></property>");
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.at(0).contains("LeftFor \"0;\" is not")) << lines.at(0).toStdString();
    EXPECT_TRUE(lines.at(1).contains("RightFor names entry 7")) << lines.at(1).toStdString();
    EXPECT_EQ(code, 1);
}

TEST(ExampleBoardCheck, PassesWithNoOutput)
{
    QString output;
    QTextStream out(&output);
    EXPECT_EQ(TCheckCommand::Check(QStringLiteral(EXAMPLES_DIR "/velta4/velta4.ui"), out), 0);
    // Compared whole, so even a blank line fails, which Check() of the fixture would drop.
    EXPECT_EQ(output.toStdString(), "");
}

// A board started from its desktop entry writes to no terminal: the reason
// it stops comes in a box too, where a screen shows it.
TEST(FailureReport, ABoxOnlyWhereNoTerminalReadsAndAScreenShows)
{
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    // O_NOCTTY keeps the new terminal from becoming the test process's controlling one.
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    EXPECT_TRUE(TFailureReport::WantsBox(pipe[1], "xcb"));
    EXPECT_TRUE(TFailureReport::WantsBox(pipe[1], "wayland"));
    EXPECT_FALSE(TFailureReport::WantsBox(terminal, "xcb"));
    EXPECT_FALSE(TFailureReport::WantsBox(pipe[1], "offscreen"));
    {
        // Has to exist before Report() runs, since the box is read back from its requests.
        TScopedAnswerer answerer;
        TFailureReport::Report("board.ui:3: error: unknown class", pipe[1], "xcb");
        ASSERT_EQ(answerer.Requests().size(), 1);
        EXPECT_EQ(answerer.Requests().constFirst().Text, "board.ui:3: error: unknown class");
        EXPECT_EQ(answerer.Requests().constFirst().Flags, unsigned(MB_OK | MB_ICONERROR));
    }
    char written[64] = {};
    // The text has 32 characters and Report() adds a newline, making 33. The box does not replace
    // the written line. One byte of the buffer is held back so that the text stays zero-terminated
    // for the comparison below.
    EXPECT_EQ(::read(pipe[0], written, sizeof written - 1), 33);
    EXPECT_STREQ(written, "board.ui:3: error: unknown class\n");
    ::close(pipe[0]);
    ::close(pipe[1]);
    ::close(terminal);
}

} // namespace
