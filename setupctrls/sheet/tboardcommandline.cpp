/*
 * Turns a board window's settings lists into command-line options and carries out what the
 * arguments ask for. The constructor collects the lists, defines the options and parses, but
 * reports nothing; Run then checks the arguments, answers help and version, makes the choices in
 * the window, and prints the settings or writes the sheet. Run returns an exit status when the
 * program is to end, and no value when the window is to be shown. Messages go to the error stream,
 * so standard output carries only the requested result.
 */
#include "tboardcommandline_p.h"

#include "tboardhighlight.h"
#include "theadlessplatform_p.h"
#include "tradiopanel.h"
#include "tsetupsupporter.h"
#include "tsheetwriter_p.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDevice>
#include <QTextStream>
#include <QWidget>
#include <algorithm>

namespace {

const QString SheetOption = QStringLiteral("sheet");
const QString ListOption = QStringLiteral("list-settings");
const QString StandardOutput = QStringLiteral("-");

// Qt's own options, taken by the application object before the program's
// options are read.
const char QtOptionsHelp[] = QT_TRANSLATE_NOOP("TBoardCommandLine", R"(
Qt options:
  -platform <name>          The platform to show the window on (xcb, wayland,
                            offscreen).
  -display <display>        The X display to show the window on.
  -style <style>            The widget style.
  -stylesheet <file>        A style sheet for every window.
  -reverse                  Lays the windows out from right to left.
)");

QString Quoted(const QString &text)
{
    return '"' + text + '"';
}

// Shared by the board's parser and GenericHelp. The form argument is declared for the help text
// only: CheckArguments refuses every positional argument, so the caller must take the form out of
// the list before parsing. With an empty formArgument, neither it nor --check is listed.
void AddCommonOptions(QCommandLineParser &parser, const QString &formArgument)
{
    parser.addHelpOption();
    parser.addVersionOption();
    if (!formArgument.isEmpty())
        parser.addPositionalArgument(formArgument,
                                     QCoreApplication::translate("TBoardCommandLine",
                                                                 "The board's form, as Qt Designer saves it; "
                                                                 "the board's own options follow it."));
    parser.addOptions({
        {SheetOption,
         QCoreApplication::translate("TBoardCommandLine",
                                     "Write the fitting sheet for these settings to FILE as PDF and exit; "
                                     "- writes it to standard output."),
         QCoreApplication::translate("TBoardCommandLine", "FILE")},
        {ListOption, QCoreApplication::translate("TBoardCommandLine", "Print each setting and its values, then exit.")},
    });
    // The runner checks a form before it is shipped; the check itself runs
    // before any parsing, so it is only listed here.
    if (!formArgument.isEmpty())
        parser.addOption({QStringLiteral("check"),
                          QCoreApplication::translate("TBoardCommandLine",
                                                      "Check the form without showing it: print each mistake "
                                                      "as FILE:LINE: error|warning: ..., then exit; the exit "
                                                      "code is 1 when there is an error.")});
}

// The title of the circle whose popup shows the panel, else the list's
// accessible name.
QString PanelTitle(const QWidget &window, const TRadioPanel &panel, const QComboBox &list)
{
    const auto circles = window.findChildren<TBoardHighlight *>();
    // Circles are matched by the panel's address. One with an empty title is passed over, so a
    // later circle for the same panel can still supply the title.
    for (const TBoardHighlight *circle : circles)
        if (circle->RadioPanel() == &panel && !circle->Title().isEmpty())
            return circle->Title();
    return list.accessibleName();
}

QString BoardName(const QWidget &window)
{
    // The window title stands in when the window holds no supporter.
    if (const auto *supporter = window.findChild<TSetupSupporter *>())
        return supporter->CardName();
    return window.windowTitle();
}

} // namespace

TBoardCommandLine::TBoardCommandLine(QWidget &window, const QStringList &arguments, QTextStream &out,
                                     QTextStream &errors, const QList<TExtraOption> &extras,
                                     const QString &formArgument)
    : FWindow(window)
    , FOut(out)
    , FErrors(errors)
    , FExtras(extras)
{
    // The order matters: the options are made from the lists found, the parser must know them
    // before it parses, and the check for missing values needs the list names too. The window and
    // both streams are held by reference and must outlive this object.
    FindListOptions();
    DefineOptions(formArgument);
    FParsed = FParser.parse(arguments);
    FMissingValue = OptionMissingItsValue(arguments);
}

// A panel without Option, or without a list, offers no option.
void TBoardCommandLine::FindListOptions()
{
    const auto panels = FWindow.findChildren<TRadioPanel *>();
    for (TRadioPanel *panel : panels) {
        if (panel->Option().isEmpty() || panel->ListName().isEmpty())
            continue;
        // The panel refers to its list by object name; the search covers the whole window, not
        // just the panel's children.
        auto *list = FWindow.findChild<QComboBox *>(panel->ListName());
        if (!list)
            continue;
        FLists.append({panel->Option(), PanelTitle(FWindow, *panel, *list), panel->OptionKeys(), list});
    }
}

void TBoardCommandLine::DefineOptions(const QString &formArgument)
{
    FParser.setApplicationDescription(
        QCoreApplication::translate("TBoardCommandLine",
                                    "Shows how to fit the jumpers of the %1 board. Settings given here are "
                                    "chosen as if picked in the window; --sheet and "
                                    "--list-settings show no window.")
            .arg(BoardName(FWindow)));
    for (const TListOption &option : FLists) {
        // Keys beyond the list's last entry select nothing and are left out. With keys a, b, c and
        // two entries, the help reads "a, b or the list entry's text".
        const QStringList keys = option.Keys.mid(0, option.List->count());
        const QString values = keys.isEmpty()
            ? QString()
            : keys.join(QStringLiteral(", ")) + QCoreApplication::translate("TBoardCommandLine", " or ");
        // Both texts go into one arg call, so a percent sign in the title is not taken for a
        // placeholder.
        FParser.addOption(
            {option.Name,
             QCoreApplication::translate("TBoardCommandLine", "%1: %2the list entry's text.").arg(option.Title, values),
             QCoreApplication::translate("TBoardCommandLine", "VALUE")});
    }
    // The allowed values serve as the value's name, so the help shows them as a|b.
    for (const TExtraOption &extra : FExtras)
        FParser.addOption({extra.Name, extra.Description, extra.Values.join(u'|')});
    AddCommonOptions(FParser, formArgument);
}

QString TBoardCommandLine::GenericHelp(const QString &formArgument)
{
    // A parser of its own, used only to format the help; it needs no window and parses nothing.
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "TBoardCommandLine",
        "Shows a board made of a form built with the board setup components. The board's own options "
        "(one per settings list) are listed by FORM.ui --help."));
    AddCommonOptions(parser, formArgument);
    return parser.helpText();
}

// The names, without dashes, of the options defined here that take a value. A new option with a
// value must be added here too, or OptionMissingItsValue will not notice when it swallows the next
// option.
QStringList TBoardCommandLine::ValueOptions() const
{
    QStringList options{SheetOption};
    for (const TListOption &option : FLists)
        options.append(option.Name);
    for (const TExtraOption &extra : FExtras)
        options.append(extra.Name);
    return options;
}

bool TBoardCommandLine::ShowsNoWindow(int argc, const char *const *argv)
{
    // Works on the raw arguments, so it can be asked before any parser or window exists. --sheet
    // counts both as a word of its own and in the form --sheet=file.
    static const QByteArrayList outputOnly{"-h", "-?", "--help", "--help-all", "-v", "--version",
                                           "--" + ListOption.toLatin1(), "--" + SheetOption.toLatin1()};
    // Starts after the program's name.
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--")
            break;
        if (outputOnly.contains(argument) || argument.startsWith("--" + SheetOption.toLatin1() + '='))
            return true;
    }
    return false;
}

// The parser takes the word after an option as its value even when it is
// the next option ("--sheet --list-settings"). No value of ours begins with
// a dash but the sheet's "-"; one that must can be given as --sheet=-name.
QString TBoardCommandLine::OptionMissingItsValue(const QStringList &arguments) const
{
    const QStringList valueOptions = ValueOptions();
    // The last argument has no follower and is left to the parser, which reports a missing value
    // itself. In "--sheet --list-settings" the result is "--sheet"; "--sheet=-name" passes,
    // because "sheet=-name" is not an option's name.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--"))
            break;
        const QString &next = arguments[i + 1];
        const bool nextIsOption = next.startsWith(u'-') && next != StandardOutput;
        if (nextIsOption && arguments[i].startsWith(QStringLiteral("--")) && valueOptions.contains(arguments[i].mid(2)))
            return arguments[i];
    }
    return {};
}

std::optional<int> TBoardCommandLine::CheckArguments()
{
    const QString tryHelp = QCoreApplication::translate("TBoardCommandLine", "\nTry --help for the options.");
    // Tested before FParsed, since the parser may have succeeded by taking the next option as the
    // value.
    if (!FMissingValue.isEmpty())
        return Fail(BadArguments,
                    QCoreApplication::translate("TBoardCommandLine", "Missing value after '%1'.").arg(FMissingValue)
                        + tryHelp);
    if (!FParsed)
        return Fail(BadArguments, FParser.errorText() + tryHelp);
    if (!FParser.positionalArguments().isEmpty())
        return Fail(BadArguments,
                    QCoreApplication::translate("TBoardCommandLine", "unexpected argument %1")
                            .arg(Quoted(FParser.positionalArguments().constFirst()))
                        + tryHelp);
    // When --sheet is not given, its value is empty and cannot equal "-".
    if (FParser.isSet(ListOption) && FParser.value(SheetOption) == StandardOutput)
        return Fail(BadArguments,
                    QCoreApplication::translate("TBoardCommandLine",
                                                "--sheet - and --list-settings would both write to "
                                                "standard output; give the sheet a file name"));
    return std::nullopt;
}

std::optional<int> TBoardCommandLine::Run()
{
    // Comes first, so a wrong argument is reported even when --help is given as well.
    if (const std::optional<int> status = CheckArguments())
        return status;
    // --help-all prints the same text as --help and adds Qt's own options. Both return before any
    // setting is chosen.
    const bool helpAll = FParser.isSet(QStringLiteral("help-all"));
    if (helpAll || FParser.isSet(QStringLiteral("help"))) {
        FOut << FParser.helpText();
        if (helpAll)
            FOut << QCoreApplication::translate("TBoardCommandLine", QtOptionsHelp);
        return Flushed();
    }
    if (FParser.isSet(QStringLiteral("version"))) {
        FOut << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << "\n";
        return Flushed();
    }
    // The choices must be in place before the sheet is written or the window shown, since both
    // present the window's current settings.
    if (const std::optional<int> status = ResolveAndChoose())
        return status;
    if (FParser.isSet(ListOption) || FParser.isSet(SheetOption))
        return RunWindowlessCommands();
    // Reached only when a window is wanted, so the commands above also work without a display.
    if (THeadlessPlatform::Chosen())
        return Fail(Failed,
                    QCoreApplication::translate("TBoardCommandLine",
                                                "no display to show the window on; --sheet and "
                                                "--list-settings work without one"));
    return std::nullopt;
}

// Output that cannot be written (a full disk, a closed pipe) fails the
// command: a script must not take a cut-off list for the whole.
int TBoardCommandLine::Flushed()
{
    // The stream buffers its output, so a failed write may not show in the status until it is
    // flushed.
    FOut.flush();
    if (FOut.status() == QTextStream::Ok)
        return 0;
    // Null when the stream writes to something other than a file; the general message is used
    // then.
    const auto *file = qobject_cast<const QFileDevice *>(FOut.device());
    return Fail(
        Failed,
        QCoreApplication::translate("TBoardCommandLine", "cannot write to standard output: %1")
            .arg(file ? file->errorString() : QCoreApplication::translate("TBoardCommandLine", "the write failed")));
}

// Every value is checked before any is chosen: a wrong one changes nothing.
// An option given twice takes its last value, but each must be valid. A
// list's pick is made as the user's: the list's activated signal follows
// its new entry, so that the program's handlers run as for a click.
std::optional<int> TBoardCommandLine::ResolveAndChoose()
{
    // Holds pointers into FExtras, which must not change until the notes are printed below.
    QList<std::pair<const TExtraOption *, int>> extras;
    for (const TExtraOption &extra : FExtras) {
        std::optional<int> chosen;
        for (const QString &value : FParser.values(extra.Name)) {
            // Only the typed value is put in lower case, so an extra's Values must be lower case
            // to be found.
            const qsizetype known = extra.Values.indexOf(value.toLower());
            if (known < 0) {
                ReportUnknownValue(extra.Name, value, extra.Values);
                return BadArguments;
            }
            chosen = int(known);
        }
        if (chosen)
            extras.append({&extra, *chosen});
    }
    QList<std::pair<QComboBox *, int>> entries;
    for (const TListOption &option : FLists) {
        std::optional<int> entry;
        // Each value given is resolved, and the first wrong one ends the call; ResolveEntry has
        // already reported it.
        for (const QString &value : FParser.values(option.Name))
            if (!(entry = ResolveEntry(option, value)))
                return BadArguments;
        if (entry)
            entries.append({option.List, *entry});
    }
    // Extras are chosen before the lists, so the handlers run by a list's signal find them already
    // set.
    for (const auto &[extra, value] : extras)
        extra->Choose(value);
    for (const auto &[list, entry] : entries) {
        list->setCurrentIndex(entry);
        // setCurrentIndex does not emit activated by itself. It is emitted here even if the entry
        // was already current, as when a user picks the same entry again.
        emit list->activated(entry);
    }
    // Notes are asked for only after every choice is made, so they can take the final settings
    // into account. An extra may have no Note function or return an empty note; neither prints
    // anything.
    for (const auto &[extra, value] : extras)
        if (const QString note = extra->Note ? extra->Note() : QString(); !note.isEmpty()) {
            FErrors << QCoreApplication::applicationName() << ": "
                    << QCoreApplication::translate("TBoardCommandLine", "note: %1").arg(note) << "\n";
            FErrors.flush();
        }
    return std::nullopt;
}

// A key or the entry's text, in any letter case.
std::optional<int> TBoardCommandLine::ResolveEntry(const TListOption &option, const QString &value)
{
    // Keys pair with entries by position, and there may be fewer keys than entries; the remaining
    // entries match by text alone. The first entry that matches wins, whether by key or by text.
    for (int entry = 0; entry < option.List->count(); ++entry) {
        const bool keyed = entry < option.Keys.size() && value.compare(option.Keys[entry], Qt::CaseInsensitive) == 0;
        if (keyed || value.compare(option.List->itemText(entry), Qt::CaseInsensitive) == 0)
            return entry;
    }
    ReportUnknownValue(option.Name, value, ValidValues(option));
    return std::nullopt;
}

QStringList TBoardCommandLine::ValidValues(const TListOption &option)
{
    // Lists the keys first, then the entries' texts in quotes, which tells the two kinds apart in
    // the message.
    QStringList valid = option.Keys.mid(0, option.List->count());
    for (int entry = 0; entry < option.List->count(); ++entry)
        valid.append(Quoted(option.List->itemText(entry)));
    return valid;
}

int TBoardCommandLine::RunWindowlessCommands()
{
    // With both options given, the list is printed first, and if that fails no sheet is written.
    if (FParser.isSet(ListOption)) {
        PrintSettings();
        if (const int status = Flushed())
            return status;
    }
    if (FParser.isSet(SheetOption)) {
        // An empty result means success; otherwise it is the message to report.
        const QString failure = TSheetWriter::WritePdf(FWindow, FParser.value(SheetOption));
        if (!failure.isEmpty())
            return Fail(Failed, failure);
    }
    return 0;
}

void TBoardCommandLine::PrintSettings()
{
    PrintExtrasAfter(QString());
    for (const TListOption &option : FLists) {
        FOut << "--" << option.Name << "\n";
        for (int entry = 0; entry < option.List->count(); ++entry) {
            // value gives an empty string for an entry without a key, and the padding to ten
            // characters keeps the texts in one column. A longer key is not cut.
            const QString key = option.Keys.value(entry);
            FOut << "  " << key.leftJustified(10) << ' ' << option.List->itemText(entry) << "\n";
        }
        PrintExtrasAfter(option.Name);
    }
}

// With no option named, the extras that follow no list option: these go
// first, where no list names them.
void TBoardCommandLine::PrintExtrasAfter(const QString &option)
{
    for (const TExtraOption &extra : FExtras) {
        // An After that names no existing list counts as following none, so such an extra is
        // printed in the first group instead of being lost.
        const bool afterAList = std::any_of(FLists.begin(), FLists.end(),
                                            [&extra](const TListOption &list) { return list.Name == extra.After; });
        // For the first group this skips extras that belong after a list; for a named option it
        // skips those that belong elsewhere.
        if (option.isEmpty() ? afterAList : extra.After != option)
            continue;
        FOut << "--" << extra.Name << "\n";
        for (const QString &value : extra.Values)
            FOut << "  " << value << "\n";
    }
}

// Returns the status it was given, so that a caller can report and return in one statement.
int TBoardCommandLine::Fail(int status, const QString &message)
{
    FErrors << QCoreApplication::applicationName() << ": " << message << "\n";
    FErrors.flush();
    return status;
}

void TBoardCommandLine::ReportUnknownValue(const QString &option, const QString &value, const QStringList &valid)
{
    // The status is not needed here; the callers return BadArguments themselves. All three texts
    // are filled in at once, so a value such as "%2" is shown as typed.
    Fail(BadArguments,
         QCoreApplication::translate("TBoardCommandLine", "unknown value %1 for --%2; valid values: %3")
             .arg(Quoted(value), option, valid.join(QStringLiteral(", "))));
}
