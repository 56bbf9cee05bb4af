#include "tmainform.h"

#include "tapplication.h"
#include "tboarddefinition.h"
#include "tformgeometry_p.h"
#include "tmessagebox_p.h"
#include "tsetupsupporter.h"
#include "tsheetcommands_p.h"
#include "tspokennotice_p.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>

TMainForm::TMainForm(bool runCreateEvent)
{
    if (TApplication *application = TApplication::Instance(); application && !application->MainForm())
        application->SetMainForm(this);
    TBoardDefinition::Load(*this);
    AddFittingSheetCommands();
    if (runCreateEvent)
        FormCreate();
}

QWidget *TMainForm::ClientArea() const
{
    return centralWidget();
}

void TMainForm::SetRestoredClientSize(QSize size)
{
    TFormGeometry::SetClientSize(this, size);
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
    NameListsForAssistiveTechnology();
    ModeCombo->setCurrentIndex(0);
    VIOCombo->setCurrentIndex(0);
    ModeComboChange(nullptr);
}

void TMainForm::NameListsForAssistiveTechnology()
{
    NameList(ModeCombo, QStringLiteral("ModeListLabel"), tr("Communication mode"));
    NameList(VIOCombo, QStringLiteral("VIOListLabel"), tr("I/O voltage"));
}

// Screen readers on Linux read a list as its label followed by its current
// entry: Qt names a list by that entry there, ignoring an accessible name,
// and tells of a new pick as a change of that name. The label is therefore
// a buddy label, kept off screen as the panels were laid out without one;
// the accessible name serves platforms that read names directly.
void TMainForm::NameList(QComboBox *list, const QString &objectName, const QString &name)
{
    auto *label = new QLabel(name, list->parentWidget());
    label->setObjectName(objectName);
    label->setGeometry(list->geometry());
    label->setBuddy(list);
    label->hide();
    list->setAccessibleName(name);
}

void TMainForm::Exit2Click(QObject *)
{
    close();
}

// The supporter builds its windows at the first idle moment; a command that
// comes before then has nothing to show.
void TMainForm::Howtousethisprogram1Click(QObject *)
{
    SetSup->ShowHelp();
}

void TMainForm::TechnicalSupport1Click(QObject *)
{
    SetSup->ShowTechSupport();
}

// The sheet commands stand in the File menu before "&Exit", which stays
// last; an installed-cards command, when the supporter adds one, goes first.
void TMainForm::AddFittingSheetCommands()
{
    QAction *exit = findChild<QAction *>(QStringLiteral("Exit2"));
    auto *file = findChild<QMenu *>(QStringLiteral("File1"));
    if (!exit || !file)
        return;
    const TSheetCommands::TEntries entries = TSheetCommands::Add(*this, *file, exit);
    PrintFittingSheet1 = entries.Print;
    ExportFittingSheet1 = entries.Export;
}

void TMainForm::PrintFittingSheet1Click(QObject *)
{
    TSheetCommands::Print(*this);
}

void TMainForm::ExportFittingSheet1Click(QObject *)
{
    TSheetCommands::Export(*this);
}

bool TMainForm::ExportFittingSheet(const QString &path)
{
    return TSheetCommands::ExportTo(*this, path);
}

void TMainForm::ModeComboChange(QObject *)
{
    const int mode = ModeCombo->currentIndex();
    const bool rs485 = IsRS485(mode);
    for (TTwoJumper *jumper : {TwoWireJumperA, TwoWireJumperB})
        jumper->SetClosed(mode == mdTwoWire);
    TermJumper->SetClosed(rs485 && TermCheck->isChecked());
    TermJumper->setEnabled(rs485);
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

void TMainForm::TwoWireJumperClick(QObject *sender)
{
    SelectMode(ClosedOf(sender) ? mdTwoWire : mdFourWire);
}

// The box changes a jumper away from the focus: a screen reader hears which
// one and how it is now, by the name the sheet prints ("485 C, fitted").
void TMainForm::TermCheckClick(QObject *)
{
    TermJumper->SetClosed(TermCheck->isChecked());
    if (TermCheck->hasFocus())
        TSpokenNotice::Say(this, TermJumper->accessibleName());
}

void TMainForm::TermJumperClick(QObject *)
{
    // A changed check raises the box's click, which writes the same value
    // back to the jumper.
    TermCheck->setChecked(TermJumper->Closed());
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, also while popups and the
    // supporter's windows are still on screen. Not quit(): it first asks
    // every window to close, and a popup, which only hides when closed,
    // would call the ending off.
    event->accept();
    QCoreApplication::exit(0);
}
