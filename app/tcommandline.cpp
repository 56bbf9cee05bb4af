/*
 * Builds the termination option as a pair of callbacks on the form: one sets the check box and
 * refreshes the jumper, the other explains a choice that the current mode hides.
 */
#include "tcommandline.h"

#include "tmainform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>

QList<TBoardCommandLine::TExtraOption> TCommandLine::Extras(TMainForm &form)
{
    TBoardCommandLine::TExtraOption termination;
    termination.Name = QStringLiteral("termination");
    termination.Description
        = QCoreApplication::translate("TCommandLine", "RS-485 termination (jumper 485 C): on or off.");
    termination.Values = {QStringLiteral("on"), QStringLiteral("off")};
    termination.After = QStringLiteral("mode");
    // The value is compared as an index into Values: 0 is "on", 1 is "off".
    termination.Choose = [&form](int value) { ChooseTermination(form, value == 0); };
    termination.Note = [&form] { return TerminationNote(form); };
    return {termination};
}

// Picking a mode afterwards draws the jumper from the box again; without
// one, the present mode does.
void TCommandLine::ChooseTermination(TMainForm &form, bool on)
{
    form.TermCheck->setChecked(on);
    // A changed check has already set the jumper in TermCheckClick, whatever the mode; this opens
    // it again outside RS-485.
    form.ModeComboChange(form.ModeCombo);
}

QString TCommandLine::TerminationNote(const TMainForm &form)
{
    // Asks relative to the parent, so the answer holds before the window is shown.
    if (form.TermCheck->isVisibleTo(form.TermCheck->parentWidget()))
        return {};
    return QCoreApplication::translate("TCommandLine",
                                       "--termination applies to the RS-485 modes only; %1 fits no termination jumper")
        .arg(form.ModeCombo->currentText());
}
