#include "tcommandline.h"

#include "theadlessplatform.h"
#include "tmainform.h"
#include "tsheetwriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDevice>
#include <QTextStream>

namespace {

const QString ModeOption = QStringLiteral("mode");
const QString TerminationOption = QStringLiteral("termination");
const QString VoltageOption = QStringLiteral("io-voltage");
const QString SheetOption = QStringLiteral("sheet");
const QString ListOption = QStringLiteral("list-settings");
const QStringList TerminationValues{QStringLiteral("on"), QStringLiteral("off")};
const QString StandardOutput = QStringLiteral("-");

// Qt's own options, taken by the application object before the program's
// options are read.
const char QtOptionsHelp[] = R"(
Qt options:
  -platform <name>          The platform to show the window on (xcb, wayland,
                            offscreen).
  -display <display>        The X display to show the window on.
  -style <style>            The widget style.
  -stylesheet <file>        A style sheet for every window.
  -reverse                  Lays the windows out from right to left.
)";

QString Quoted(const QString &text)
{
    return '"' + text + '"';
}

} // namespace

const QList<TCommandLine::TListSetting> &TCommandLine::ListSettings()
{
    static const QList<TListSetting> settings{
        {ModeOption, {"rs232", "rs422", "rs485-2w", "rs485-4w"}, &TMainForm::ModeCombo,
         &TMainForm::ModeComboChange},
        {VoltageOption, {"none", "5v", "3.3v"}, &TMainForm::VIOCombo, nullptr},
    };
    return settings;
}

void TCommandLine::DefineOptions()
{
    QCommandLineParser &parser = FParser;
    parser.setApplicationDescription(QStringLiteral(
        "Shows how to fit the jumpers of the KORVA-9 board. Settings given here are chosen as if "
        "picked in the window; --sheet and --list-settings show no window."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {ModeOption, QStringLiteral("Communication mode of COM1: rs232, rs422, rs485-2w, rs485-4w or the "
                                    "list entry's text."),
         QStringLiteral("VALUE")},
        {TerminationOption, QStringLiteral("RS-485 termination: on or off."), QStringLiteral("on|off")},
        {VoltageOption, QStringLiteral("PC/104+ signalling voltage: none, 5v, 3.3v or the list entry's text."),
         QStringLiteral("VALUE")},
        {SheetOption, QStringLiteral("Write the fitting sheet for these settings to FILE as PDF and exit; "
                                     "- writes it to standard output."),
         QStringLiteral("FILE")},
        {ListOption, QStringLiteral("Print each setting and its values, then exit.")},
    });
}

QStringList TCommandLine::ValueOptions()
{
    return {ModeOption, TerminationOption, VoltageOption, SheetOption};
}

TCommandLine::TCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &errors)
    : FOut(out)
    , FErrors(errors)
{
    DefineOptions();
    FParsed = FParser.parse(arguments);
    FMissingValue = OptionMissingItsValue(arguments);
}

bool TCommandLine::ShowsNoWindow(int argc, const char *const *argv)
{
    static const QByteArrayList outputOnly{"-h", "-?", "--help", "--help-all", "-v", "--version",
                                           "--" + ListOption.toLatin1(), "--" + SheetOption.toLatin1()};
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
QString TCommandLine::OptionMissingItsValue(const QStringList &arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--"))
            break;
        const QString &next = arguments[i + 1];
        const bool nextIsOption = next.startsWith(u'-') && next != StandardOutput;
        if (nextIsOption && arguments[i].startsWith(QStringLiteral("--"))
            && ValueOptions().contains(arguments[i].mid(2)))
            return arguments[i];
    }
    return {};
}

std::optional<int> TCommandLine::CheckArguments()
{
    const QString tryHelp = QStringLiteral("\nTry --help for the options.");
    if (!FMissingValue.isEmpty())
        return Fail(BadArguments, QStringLiteral("Missing value after '%1'.").arg(FMissingValue) + tryHelp);
    if (!FParsed)
        return Fail(BadArguments, FParser.errorText() + tryHelp);
    if (!FParser.positionalArguments().isEmpty())
        return Fail(BadArguments, QStringLiteral("unexpected argument %1")
                                          .arg(Quoted(FParser.positionalArguments().constFirst()))
                                      + tryHelp);
    if (FParser.isSet(ListOption) && FParser.value(SheetOption) == StandardOutput)
        return Fail(BadArguments, QStringLiteral("--sheet - and --list-settings would both write to standard "
                                                 "output; give the sheet a file name"));
    return std::nullopt;
}

std::optional<int> TCommandLine::RunBeforeWindow()
{
    if (const std::optional<int> status = CheckArguments())
        return status;
    const bool helpAll = FParser.isSet(QStringLiteral("help-all"));
    if (helpAll || FParser.isSet(QStringLiteral("help"))) {
        FOut << FParser.helpText();
        if (helpAll)
            FOut << QtOptionsHelp;
        return Flushed();
    }
    if (FParser.isSet(QStringLiteral("version"))) {
        FOut << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << "\n";
        return Flushed();
    }
    return std::nullopt;
}

// Output that cannot be written (a full disk, a closed pipe) fails the
// command: a script must not take a cut-off list for the whole.
int TCommandLine::Flushed()
{
    FOut.flush();
    if (FOut.status() == QTextStream::Ok)
        return 0;
    const auto *file = qobject_cast<const QFileDevice *>(FOut.device());
    return Fail(Failed, QStringLiteral("cannot write to standard output: %1")
                            .arg(file ? file->errorString() : QStringLiteral("the write failed")));
}

std::optional<int> TCommandLine::RunWithWindow(TMainForm &form)
{
    const std::optional<TChoices> choices = ResolveChoices(form);
    if (!choices)
        return BadArguments;
    Apply(form, *choices);
    NoteInapplicableTermination(form);
    if (FParser.isSet(ListOption) || FParser.isSet(SheetOption))
        return RunWindowlessCommands(form);
    if (THeadlessPlatform::Chosen())
        return Fail(Failed, QStringLiteral("no display to show the window on; --sheet and --list-settings "
                                           "work without one"));
    return std::nullopt;
}

// The window hides the termination box where it does not apply and keeps
// its check for a later RS-485 pick; the command line keeps it too, and says
// so, since nothing on the sheet will show it.
void TCommandLine::NoteInapplicableTermination(const TMainForm &form)
{
    if (!FParser.isSet(TerminationOption) || form.TermCheck->isVisibleTo(form.TermCheck->parentWidget()))
        return;
    FErrors << QCoreApplication::applicationName() << ": note: --" << TerminationOption
            << " applies to the RS-485 modes only; " << form.ModeCombo->currentText()
            << " fits no termination jumper\n";
    FErrors.flush();
}

int TCommandLine::RunWindowlessCommands(const TMainForm &form)
{
    if (FParser.isSet(ListOption)) {
        PrintSettings(form);
        if (const int status = Flushed())
            return status;
    }
    if (FParser.isSet(SheetOption)) {
        const QString failure = TSheetWriter::WritePdf(form, FParser.value(SheetOption));
        if (!failure.isEmpty())
            return Fail(Failed, failure);
    }
    return 0;
}

int TCommandLine::Fail(int status, const QString &message)
{
    FErrors << QCoreApplication::applicationName() << ": " << message << "\n";
    FErrors.flush();
    return status;
}

// Every value is checked before any is chosen: a wrong one changes nothing.
// An option given twice takes its last value, but each must be valid.
std::optional<TCommandLine::TChoices> TCommandLine::ResolveChoices(const TMainForm &form)
{
    TChoices choices;
    for (const TListSetting &setting : ListSettings()) {
        std::optional<int> entry;
        for (const QString &value : FParser.values(setting.Option))
            if (!(entry = ResolveEntry(form, setting, value)))
                return std::nullopt;
        if (entry)
            choices.Entries.append({&setting, *entry});
    }
    for (const QString &value : FParser.values(TerminationOption)) {
        const qsizetype known = TerminationValues.indexOf(value.toLower());
        if (known < 0) {
            ReportUnknownValue(TerminationOption, value, TerminationValues);
            return std::nullopt;
        }
        choices.Termination = known == 0;
    }
    return choices;
}

// A short name or the entry's text, in any letter case.
std::optional<int> TCommandLine::ResolveEntry(const TMainForm &form, const TListSetting &setting,
                                              const QString &value)
{
    const QComboBox *list = form.*setting.List;
    for (int entry = 0; entry < list->count(); ++entry) {
        const bool named = entry < setting.Names.size() && value.compare(setting.Names[entry], Qt::CaseInsensitive) == 0;
        if (named || value.compare(list->itemText(entry), Qt::CaseInsensitive) == 0)
            return entry;
    }
    ReportUnknownValue(setting.Option, value, ValidValues(form, setting));
    return std::nullopt;
}

QStringList TCommandLine::ValidValues(const TMainForm &form, const TListSetting &setting)
{
    const QComboBox *list = form.*setting.List;
    QStringList valid = setting.Names.mid(0, list->count());
    for (int entry = 0; entry < list->count(); ++entry)
        valid.append(Quoted(list->itemText(entry)));
    return valid;
}

// The termination box is set first, as a click on it would; picking the
// mode then draws the termination jumper from the box, fitted only in an
// RS-485 mode, exactly as the window does when the mode changes.
void TCommandLine::Apply(TMainForm &form, const TChoices &choices)
{
    if (choices.Termination)
        form.TermCheck->setChecked(*choices.Termination);
    bool modeChosen = false;
    for (const TChoice &choice : choices.Entries) {
        QComboBox *list = form.*choice.Setting->List;
        list->setCurrentIndex(choice.Entry);
        if (choice.Setting->Change)
            (form.*choice.Setting->Change)(list);
        modeChosen |= choice.Setting->List == &TMainForm::ModeCombo;
    }
    if (choices.Termination && !modeChosen)
        form.ModeComboChange(form.ModeCombo);
}

void TCommandLine::PrintSettings(const TMainForm &form)
{
    for (const TListSetting &setting : ListSettings()) {
        const QComboBox *list = form.*setting.List;
        FOut << "--" << setting.Option << "\n";
        for (int entry = 0; entry < list->count(); ++entry) {
            const QString name = entry < setting.Names.size() ? setting.Names[entry] : QString();
            FOut << "  " << name.leftJustified(10) << ' ' << list->itemText(entry) << "\n";
        }
        if (setting.List == &TMainForm::ModeCombo) {
            FOut << "--" << TerminationOption << "\n";
            for (const QString &value : TerminationValues)
                FOut << "  " << value << "\n";
        }
    }
}

void TCommandLine::ReportUnknownValue(const QString &option, const QString &value, const QStringList &valid)
{
    Fail(BadArguments, QStringLiteral("unknown value %1 for --%2; valid values: %3")
                           .arg(Quoted(value), option, valid.join(QStringLiteral(", "))));
}
