#include "tcommandline.h"

#include "theadlessplatform.h"
#include "tmainform.h"
#include "tsheetwriter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QTextStream>

namespace {

const QString ModeOption = QStringLiteral("mode");
const QString TerminationOption = QStringLiteral("termination");
const QString VoltageOption = QStringLiteral("io-voltage");
const QString SheetOption = QStringLiteral("sheet");
const QString ListOption = QStringLiteral("list-settings");
const QStringList TerminationValues{QStringLiteral("on"), QStringLiteral("off")};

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
        {SheetOption, QStringLiteral("Write the fitting sheet for these settings to FILE as PDF and exit."),
         QStringLiteral("FILE")},
        {ListOption, QStringLiteral("Print each setting and its values, then exit.")},
    });
}

TCommandLine::TCommandLine(const QStringList &arguments, QTextStream &out, QTextStream &errors)
    : FOut(out)
    , FErrors(errors)
{
    DefineOptions();
    FParsed = FParser.parse(arguments);
}

std::optional<int> TCommandLine::RunBeforeWindow()
{
    if (!FParsed)
        return Fail(BadArguments, FParser.errorText() + QStringLiteral("\nTry --help for the options."));
    if (!FParser.positionalArguments().isEmpty())
        return Fail(BadArguments, QStringLiteral("unexpected argument %1\nTry --help for the options.")
                                      .arg(Quoted(FParser.positionalArguments().constFirst())));
    if (FParser.isSet(QStringLiteral("help"))) {
        FOut << FParser.helpText();
        FOut.flush();
        return 0;
    }
    if (FParser.isSet(QStringLiteral("version"))) {
        FOut << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << "\n";
        FOut.flush();
        return 0;
    }
    return std::nullopt;
}

std::optional<int> TCommandLine::RunWithWindow(TMainForm &form)
{
    const std::optional<TChoices> choices = ResolveChoices(form);
    if (!choices)
        return BadArguments;
    Apply(form, *choices);
    if (FParser.isSet(ListOption) || FParser.isSet(SheetOption))
        return RunWindowlessCommands(form);
    if (THeadlessPlatform::Chosen())
        return Fail(Failed, QStringLiteral("no display to show the window on; --sheet and --list-settings "
                                           "work without one"));
    return std::nullopt;
}

int TCommandLine::RunWindowlessCommands(const TMainForm &form)
{
    if (FParser.isSet(ListOption))
        PrintSettings(form);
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
std::optional<TCommandLine::TChoices> TCommandLine::ResolveChoices(const TMainForm &form)
{
    TChoices choices;
    for (const TListSetting &setting : ListSettings()) {
        if (!FParser.isSet(setting.Option))
            continue;
        const std::optional<int> entry = ResolveEntry(form, setting);
        if (!entry)
            return std::nullopt;
        choices.Entries.append({&setting, *entry});
    }
    if (FParser.isSet(TerminationOption)) {
        const QString value = FParser.value(TerminationOption);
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
std::optional<int> TCommandLine::ResolveEntry(const TMainForm &form, const TListSetting &setting)
{
    const QString value = FParser.value(setting.Option);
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
    FOut.flush();
}

void TCommandLine::ReportUnknownValue(const QString &option, const QString &value, const QStringList &valid)
{
    Fail(BadArguments, QStringLiteral("unknown value %1 for --%2; valid values: %3")
                           .arg(Quoted(value), option, valid.join(QStringLiteral(", "))));
}
