#include "tmainform.h"

#include "tapplication.h"
#include "tboarddefinition.h"
#include "thelpform.h"
#include "tsetupsupporter.h"
#include "ttechform.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <array>

namespace {

// The voltage list's entries in order, each with the jumper position it asks
// for: none, VI/O to 5V (the lower pair), VI/O to 3.3V (the upper pair).
constexpr std::array<TJumperState, 3> VoltageStates{jsOpen, jsLeft, jsRight};

} // namespace

TMainForm::TMainForm(bool runCreateEvent)
{
    if (TApplication *application = TApplication::Instance(); application && !application->MainForm())
        application->SetMainForm(this);
    TBoardDefinition::Load(*this);
    if (runCreateEvent)
        FormCreate();
}

QWidget *TMainForm::ClientArea() const
{
    return centralWidget();
}

void TMainForm::FormCreate()
{
    if (TApplication *application = TApplication::Instance()) {
        // The supporter unhooks itself at the first idle moment; a window
        // closed before then takes its supporter along, and the hook with it.
        application->SetOnIdle([supporter = QPointer(SetSup)](TApplication *sender, bool &done) {
            if (supporter)
                supporter->ApplicationIdle(sender, done);
            else
                sender->SetOnIdle({});
        });
    }
    QFont warningFont = VIOWarningLabel->font();
    warningFont.setBold(true);
    VIOWarningLabel->setFont(warningFont);
    ModeCombo->setCurrentIndex(0);
    VIOCombo->setCurrentIndex(0);
    ModeComboChange(nullptr);
    VIOComboChange(nullptr);
}

void TMainForm::Exit2Click(QObject *)
{
    close();
}

// The supporter builds its windows at the first idle moment; a command that
// comes before then has nothing to show.
void TMainForm::Howtousethisprogram1Click(QObject *)
{
    if (THelpForm *help = SetSup->HelpForm())
        help->ShowForm();
}

void TMainForm::TechnicalSupport1Click(QObject *)
{
    if (TTechForm *tech = SetSup->TechForm())
        tech->ShowForm();
}

void TMainForm::ModeComboChange(QObject *)
{
    const int mode = ModeCombo->currentIndex();
    const bool rs485 = IsRS485(mode);
    for (TTwoJumper *jumper : {RS232JumperA, RS232JumperB, RS232JumperC})
        jumper->SetClosed(mode == mdRS232);
    for (TTwoJumper *jumper : {RS422JumperA, RS422JumperB})
        jumper->SetClosed(mode == mdRS422);
    for (TTwoJumper *jumper : {TwoWireJumperA, TwoWireJumperB})
        jumper->SetClosed(mode == mdTwoWire);
    TermJumper->SetClosed(rs485 && TermCheck->isChecked());
    TermJumper->setEnabled(rs485);
    for (TTwoJumper *jumper : {RS485JumperA, RS485JumperB, RS485JumperC, RS485JumperD})
        jumper->SetClosed(rs485);
    TermCheck->setVisible(rs485); // hiding keeps the check for the next RS-485 mode
}

void TMainForm::SelectMode(int mode)
{
    ModeCombo->setCurrentIndex(mode);
    ModeComboChange(ModeCombo);
}

bool TMainForm::ClosedOf(QObject *sender)
{
    const auto *jumper = qobject_cast<const TTwoJumper *>(sender);
    return jumper && jumper->Closed();
}

void TMainForm::RS232JumperClick(QObject *sender)
{
    SelectMode(ClosedOf(sender) ? mdRS232 : mdRS422);
}

void TMainForm::RS422JumperClick(QObject *sender)
{
    SelectMode(ClosedOf(sender) ? mdRS422 : mdRS232);
}

void TMainForm::TwoWireJumperClick(QObject *sender)
{
    SelectMode(ClosedOf(sender) ? mdTwoWire : mdFourWire);
}

void TMainForm::RS485JumperClick(QObject *sender)
{
    SelectMode(ClosedOf(sender) ? mdTwoWire : mdRS232);
}

void TMainForm::TermCheckClick(QObject *)
{
    TermJumper->SetClosed(TermCheck->isChecked());
}

void TMainForm::TermJumperClick(QObject *)
{
    // A changed check raises the box's click, which writes the same value
    // back to the jumper.
    TermCheck->setChecked(TermJumper->Closed());
}

void TMainForm::VIOComboChange(QObject *)
{
    const int entry = VIOCombo->currentIndex();
    if (entry >= 0 && entry < int(VoltageStates.size()))
        VIOJumper->SetJumperState(VoltageStates[entry]);
}

void TMainForm::VIOJumperClick(QObject *)
{
    const auto found = std::find(VoltageStates.begin(), VoltageStates.end(), VIOJumper->JumperState());
    VIOCombo->setCurrentIndex(int(found - VoltageStates.begin()));
    VIOComboChange(VIOCombo);
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, also while popups and the
    // supporter's windows are still on screen.
    event->accept();
    QCoreApplication::quit();
}
