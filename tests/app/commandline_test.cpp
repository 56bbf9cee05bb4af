/*
 * Runs the program's command line inside the test process and checks the returned status, the text
 * written to two strings and the state of the form's controls. Run() supplies the program name and
 * turns "go on to the window" into -1, so a test compares a single number. Rejected and accepted
 * arguments are tables of cases for two parameterised fixtures; the other tests cover the sheet,
 * the listing, the termination note, help and version. Form and strings last for one test, and a
 * test that calls Run() repeatedly clears the strings when it wants only the latest text.
 */
#include "tcommandline.h"
#include "tmainform.h"
#include "tmodelogiccheck.h"
#include "tpdfreadback.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// The command line run against a fresh main window, its output kept.
class CommandLine : public testing::Test {
protected:
    TMainForm Form;
    // Made anew for each test and removed with its contents, so a check for a file cannot meet a
    // sheet left by another test.
    QTemporaryDir Folder;
    // A QTextStream appends to its string, so the output of several runs adds up until the test
    // clears it. The same holds for Errors.
    QString Out;
    QString Errors;

    // The exit status, or -1 when the program would go on to show its window.
    int Run(QStringList arguments)
    {
        // The first argument is the program's name by convention; tests pass the options only. The
        // list is a copy, so the caller's stays as it was.
        arguments.prepend(QStringLiteral("korva9-setup"));
        // Locals are destroyed in reverse order, so the streams outlive the command line object
        // that was given them.
        QTextStream out(&Out), errors(&Errors);
        TBoardCommandLine commandLine(Form, arguments, out, errors, TCommandLine::Extras(Form));
        // The optional is empty when there is no exit status. -1 cannot be mistaken for the
        // statuses expected here, which are 0, 1 and 2.
        return commandLine.Run().value_or(-1);
    }

    QString Path(const char *name) const { return Folder.filePath(name); }
};

struct TBadArguments {
    QStringList Arguments;
    QStringList Named; // what the error must mention
};

// Found by googletest through the argument's namespace; it makes a failing case show its arguments
// instead of raw bytes.
void PrintTo(const TBadArguments &bad, std::ostream *out)
{
    *out << bad.Arguments.join(' ').toStdString();
}

// CommandLine already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would add a second Test base.
class BadArguments : public CommandLine, public testing::WithParamInterface<TBadArguments> {};

// Nothing is chosen and no sheet is written: status 2 and a message that
// names the option and what it takes.
TEST_P(BadArguments, EndWithStatusTwoBeforeAnythingIsChosenOrWritten)
{
    const QString sheet = Path("sheet.pdf");
    // The valid options stand first, so acting on options while still reading them would show:
    // rs422 would move ModeCombo to 1 and the sheet would exist.
    EXPECT_EQ(Run(QStringList{"--sheet", sheet, "--mode", "rs422"} + GetParam().Arguments), 2);
    for (const QString &named : GetParam().Named)
        EXPECT_TRUE(Errors.contains(named)) << named.toStdString() << " missing in: " << Errors.toStdString();
    EXPECT_FALSE(QFile::exists(sheet));
    // Entry 0 is where both lists stand without any arguments, as the first row of GoodArguments
    // expects.
    EXPECT_EQ(Form.ModeCombo->currentIndex(), 0);
    EXPECT_EQ(Form.VIOCombo->currentIndex(), 0);
    EXPECT_TRUE(Out.isEmpty());
}

// All that the error must offer as values: the short words and, in double quotes, the texts of the
// list entries.
const QStringList ModeValues{"rs232", "rs422", "rs485-2w", "rs485-4w", "\"RS-232 (factory default)\"",
                             "\"RS-422\"", "\"RS-485 (Two-Wire)\"", "\"RS-485 (Four-Wire)\""};
const QStringList VoltageValues{"none", "5v", "3.3v", "\"No PC/104+ Boards Installed\"",
                                "\"PC/104+ Boards Using 5V\"", "\"PC/104+ Boards Using 3.3V\""};

// The third row pairs a valid 5V with a bad termination. VIOCombo must still be at 0 afterwards,
// so one bad option discards the good ones with it.
INSTANTIATE_TEST_SUITE_P(
    Values, BadArguments,
    testing::Values(TBadArguments{{"--io-voltage", "12v"}, QStringList{"--io-voltage", "\"12v\""} + VoltageValues},
                    TBadArguments{{"--termination", "yes"}, {"--termination", "\"yes\"", "on", "off"}},
                    TBadArguments{{"--io-voltage", "5V", "--termination", "1"}, {"--termination"}},
                    // the last --mode counts, and RS-232 without the entry's words is no value
                    TBadArguments{{"--mode", "RS-232"}, QStringList{"--mode", "\"RS-232\""} + ModeValues},
                    TBadArguments{{"--colour", "red"}, {"Unknown option 'colour'", "--help"}},
                    TBadArguments{{"--mode"}, {"Missing value after '--mode'"}},
                    // the next option is no value
                    TBadArguments{{"--mode", "--io-voltage", "5v"}, {"Missing value after '--mode'"}},
                    TBadArguments{{"--io-voltage", "--list-settings"}, {"Missing value after '--io-voltage'"}},
                    // every value given counts, not only the last
                    TBadArguments{{"--mode", "bogus", "--mode", "rs422"}, {"--mode", "\"bogus\""}},
                    TBadArguments{{"--termination", "maybe", "--termination", "on"}, {"--termination", "\"maybe\""}},
                    TBadArguments{{"--sheet", "-", "--list-settings"}, {"standard output"}},
                    TBadArguments{{"board.pdf"}, {"unexpected argument \"board.pdf\""}}));

struct TGoodArguments {
    QStringList Arguments;
    // Index in ModeCombo: 0 is RS-232, 1 RS-422, 2 two-wire and 3 four-wire RS-485.
    int Mode;
    // The state of the check box, not of the termination jumper: with no arguments it is true
    // although the mode is RS-232.
    bool Termination;
    int Voltage;
};

void PrintTo(const TGoodArguments &good, std::ostream *out)
{
    *out << good.Arguments.join(' ').toStdString();
}

class GoodArguments : public CommandLine, public testing::WithParamInterface<TGoodArguments> {};

// The window goes on with the settings chosen through its own handlers: the
// lists, the check box and every drawing agree, as after the user's picks.
TEST_P(GoodArguments, ChooseTheSettingsAsTheUserWould)
{
    EXPECT_EQ(Run(GetParam().Arguments), -1) << Errors.toStdString();
    EXPECT_EQ(Form.ModeCombo->currentIndex(), GetParam().Mode);
    EXPECT_EQ(Form.TermCheck->isChecked(), GetParam().Termination);
    EXPECT_EQ(Form.VIOCombo->currentIndex(), GetParam().Voltage);
    TModeLogicCheck(Form).ExpectDrawingsMatchTheLists();
    EXPECT_FALSE(Form.isVisible()) << "the window is shown by the program, after the command line";
}

// RS485-4W and "pc/104+ boards using 5v" show that case does not matter, for short words and entry
// texts alike. The third row gives --termination before --mode, so the order of different options
// must not matter either.
INSTANTIATE_TEST_SUITE_P(
    Values, GoodArguments,
    testing::Values(TGoodArguments{{}, 0, true, 0},
                    TGoodArguments{{"--mode", "rs485-2w", "--termination", "off"}, 2, false, 0},
                    TGoodArguments{{"--termination", "off", "--mode", "RS485-4W", "--io-voltage", "3.3V"}, 3, false, 2},
                    TGoodArguments{{"--mode", "RS-485 (Four-Wire)", "--io-voltage", "pc/104+ boards using 5v"}, 3, true, 1},
                    // hidden, the box keeps its check for a later RS-485 pick and fits nothing now
                    TGoodArguments{{"--mode", "rs422", "--termination", "off"}, 1, false, 0},
                    TGoodArguments{{"--termination", "on", "--io-voltage", "none"}, 0, true, 0},
                    // the last of repeated options wins
                    TGoodArguments{{"--mode", "rs422", "--mode", "rs485-2w", "--termination", "on", "--termination", "off"},
                                   2, false, 0}));

TEST_F(CommandLine, SheetIsWrittenForTheChosenSettingsWithoutShowingAWindow)
{
    const QString sheet = Path("sheet.pdf");
    // Status 0 rather than -1: once the sheet is written the program ends and does not go on to
    // its window.
    EXPECT_EQ(Run({"--mode", "rs485-4w", "--io-voltage", "3.3v", "--sheet", sheet}), 0) << Errors.toStdString();
    const TPdfReadback pdf(sheet);
    EXPECT_EQ(pdf.Pages(), 1);
    EXPECT_TRUE(pdf.Text().contains("RS-485 (Four-Wire)"));
    EXPECT_TRUE(pdf.Text().contains("PC/104+ Boards Using 3.3V"));
    // Goes through all top-level widgets of the process, so a dialog would be caught as well as
    // the main window.
    for (const QWidget *window : QApplication::topLevelWidgets())
        EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
}

TEST_F(CommandLine, UnwritableSheetNamesThePathAndTheReasonAndEndsWithStatusOne)
{
    // The subfolder is never created, so opening the file fails whatever rights the tests run
    // with; a write-protected file could still be written by root.
    const QString sheet = Path("missing/sheet.pdf");
    EXPECT_EQ(Run({"--sheet", sheet}), 1);
    EXPECT_TRUE(Errors.contains(sheet)) << Errors.toStdString();
    EXPECT_TRUE(Errors.contains("No such file or directory")) << Errors.toStdString();
    EXPECT_FALSE(QFile::exists(sheet));
}

TEST_F(CommandLine, ListsEverySettingWithItsValuesOneALine)
{
    EXPECT_EQ(Run({"--list-settings"}), 0);
    // Drops the empty piece after the last newline, but blank lines between the settings as well,
    // so those are not checked.
    const QStringList lines = Out.split('\n', Qt::SkipEmptyParts);
    // Spacing counts: after two spaces the value is padded to 11 characters, so rs232 is followed
    // by six spaces and rs485-2w by three. The values on and off have no list entry and no second
    // column.
    const QStringList expected{"--mode",
                               "  rs232      RS-232 (factory default)",
                               "  rs422      RS-422",
                               "  rs485-2w   RS-485 (Two-Wire)",
                               "  rs485-4w   RS-485 (Four-Wire)",
                               "--termination",
                               "  on",
                               "  off",
                               "--io-voltage",
                               "  none       No PC/104+ Boards Installed",
                               "  5v         PC/104+ Boards Using 5V",
                               "  3.3v       PC/104+ Boards Using 3.3V"};
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(Errors.isEmpty());
}

// Kept, as the window keeps the hidden box's check, and said, since no
// drawing shows it.
TEST_F(CommandLine, TerminationOutsideAnRS485ModeIsNotedAndKept)
{
    for (const char *mode : {"rs232", "rs422"}) {
        Errors.clear();
        // --list-settings makes the run end with a status, yet the settings are still applied, as
        // the cleared check box shows.
        EXPECT_EQ(Run({"--mode", mode, "--termination", "off", "--list-settings"}), 0);
        EXPECT_TRUE(Errors.contains("--termination applies to the RS-485 modes only")) << Errors.toStdString();
        EXPECT_FALSE(Form.TermCheck->isChecked());
    }
    Errors.clear();
    // The same form goes on with its check still cleared; in an RS-485 mode the option has its
    // effect, so no note is expected.
    EXPECT_EQ(Run({"--mode", "rs485-4w", "--termination", "on", "--list-settings"}), 0);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.toStdString();
}

TEST_F(CommandLine, HelpAndVersion)
{
    EXPECT_EQ(Run({"--help"}), 0);
    for (const char *option : {"--mode", "--termination", "--io-voltage", "--sheet", "--list-settings", "--version"})
        EXPECT_TRUE(Out.contains(option)) << option;
    // -platform is one of Qt's own options, which --help leaves out and --help-all adds after the
    // program's own help.
    EXPECT_FALSE(Out.contains("-platform"));
    const QString help = Out;
    Out.clear();
    EXPECT_EQ(Run({"--help-all"}), 0);
    EXPECT_TRUE(Out.startsWith(help)) << Out.toStdString();
    EXPECT_TRUE(Out.contains("-platform")) << Out.toStdString();
    Out.clear();
    // The version belongs to the application object, not to the form, so it has to be set before
    // Run() and stays set for later tests in the process.
    QCoreApplication::setApplicationVersion(KORVA9_VERSION);
    EXPECT_EQ(Run({"--version"}), 0);
    // Only the end is compared, since the text before it depends on the application's name. The
    // literals join at compile time, so KORVA9_VERSION must be a string literal.
    EXPECT_TRUE(Out.endsWith(" " KORVA9_VERSION "\n")) << Out.toStdString();
}

} // namespace
