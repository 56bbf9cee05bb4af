#include "tboarddefinition.h"

#include "tformloading.h"
#include "tmainform.h"
#include "tscreen_p.h"
#include "tsetupsupporter.h"
#include "ui_mainform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

namespace {

using THandler = void (TMainForm::*)(QObject *);

struct TMenuItemRow {
    const char *Name;
    const char *Caption;
    THandler Handler;
};

struct TMenuRow {
    const char *Name;
    const char *Caption;
    std::initializer_list<TMenuItemRow> Items;
};

const TMenuRow MenuBarRows[] = {
    {"File1",
     QT_TRANSLATE_NOOP("TBoardDefinition", "&File"),
     {{"Exit2", QT_TRANSLATE_NOOP("TBoardDefinition", "&Exit"), &TMainForm::Exit2Click}}},
    {"Help1",
     QT_TRANSLATE_NOOP("TBoardDefinition", "&Help"),
     {{"Howtousethisprogram1", QT_TRANSLATE_NOOP("TBoardDefinition", "H&ow to use this program"),
       &TMainForm::Howtousethisprogram1Click},
      {"TechnicalSupport1", QT_TRANSLATE_NOOP("TBoardDefinition", "&Technical Support"),
       &TMainForm::TechnicalSupport1Click}}},
};

struct TSupporterSettings {
    const char *CompanyName = "BRAVIK";
    const char *CardNameA = "KORVA-9";
    const char *CardNameB = "KORVA-9";
    const char *CallHow = QT_TRANSLATE_NOOP(
        "TBoardDefinition", "Monday to Friday, 8:00 to 17:00 Central European Time, at +49 30 5557 2190,");
    // The help text in English; a translation lies beside it as help_<language>.rtf.
    const char *HelpFile = ":/assets/help.rtf";
    bool ChangeButtons = true;
    bool bSeries = false;
};

QString Translated(const char *text)
{
    return QCoreApplication::translate("TBoardDefinition", text);
}

void TakeComponents(TMainForm &form, const Ui::MainForm &ui)
{
    form.MainMenu1 = ui.MainMenu1;
    form.BoardImage1 = ui.BoardImage1;
    form.ModeHighlight = ui.ModeHighlight;
    form.ModeCombo = ui.ModeCombo;
    form.TermCheck = ui.TermCheck;
    form.RS232JumperA = ui.RS232JumperA;
    form.RS232JumperB = ui.RS232JumperB;
    form.RS232JumperC = ui.RS232JumperC;
    form.RS422JumperA = ui.RS422JumperA;
    form.RS422JumperB = ui.RS422JumperB;
    form.TwoWireJumperA = ui.TwoWireJumperA;
    form.TwoWireJumperB = ui.TwoWireJumperB;
    form.RS485JumperA = ui.RS485JumperA;
    form.RS485JumperB = ui.RS485JumperB;
    form.RS485JumperC = ui.RS485JumperC;
    form.RS485JumperD = ui.RS485JumperD;
    form.TermJumper = ui.TermJumper;
    form.VIOCombo = ui.VIOCombo;
    form.VIOJumper = ui.VIOJumper;
    form.VIOWarningLabel = ui.VIOWarningLabel;
}

void Bind(TMainForm &form, QWidget *control, THandler handler)
{
    auto call = [&form, control, handler] { (form.*handler)(control); };
    if (auto *jumper = qobject_cast<TJumperFrame *>(control))
        QObject::connect(jumper, &TJumperFrame::clicked, &form, call);
    else if (auto *list = qobject_cast<QComboBox *>(control))
        QObject::connect(list, &QComboBox::activated, &form, call); // the user's pick only
    else if (auto *check = qobject_cast<QCheckBox *>(control))
        QObject::connect(check, &QCheckBox::toggled, &form, call); // also when code changes it
}

} // namespace

// The assets are linked into a static library, whose resources Qt does not
// register by itself.
static void RegisterBoardAssets()
{
    Q_INIT_RESOURCE(resources);
}

void TBoardDefinition::Load(TMainForm &form)
{
    RegisterBoardAssets();
    Ui::MainForm ui;
    ui.setupUi(&form);
    // A form file stores no visibility: the box waits hidden for an RS-485
    // mode.
    ui.TermCheck->hide();
    CreateMenuEntries(form);
    ApplyFrame(form);
    CreateSupporter(form);
    TFormLoading::Finish(&form);
    TakeComponents(form, ui);
    BindHandlers(form);
}

// A form file holds fonts in points and no place on the screen. The size
// it stores is the client area's, below the menu bar, which gets its height
// only from its font and entries.
void TBoardDefinition::ApplyFrame(TMainForm &form)
{
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    form.setFont(font);
    form.SetRestoredClientSize(form.size());
    // Restored from maximised, the window stands in the middle of the screen.
    const QSize screen = TScreen::Size();
    form.move((screen.width() - form.width()) / 2, (screen.height() - form.height()) / 2);
}

void TBoardDefinition::CreateMenuEntries(TMainForm &form)
{
    QMenuBar *bar = form.menuBar();
    for (const TMenuRow &row : MenuBarRows) {
        QMenu *menu = bar->addMenu(Translated(row.Caption));
        menu->setObjectName(row.Name);
        for (const TMenuItemRow &itemRow : row.Items) {
            QAction *item = menu->addAction(Translated(itemRow.Caption));
            item->setObjectName(itemRow.Name);
            QObject::connect(item, &QAction::triggered, &form,
                             [&form, item, handler = itemRow.Handler] { (form.*handler)(item); });
        }
    }
}

void TBoardDefinition::CreateSupporter(TMainForm &form)
{
    const TSupporterSettings settings;
    auto *supporter = new TSetupSupporter(&form);
    supporter->setObjectName("SetSup");
    supporter->SetCompanyName(settings.CompanyName);
    supporter->SetCardNameA(settings.CardNameA);
    supporter->SetCardNameB(settings.CardNameB);
    supporter->SetCallHow(Translated(settings.CallHow));
    supporter->SetHelpFile(settings.HelpFile);
    supporter->SetChangeButtons(settings.ChangeButtons);
    supporter->SetbSeries(settings.bSeries);
    form.SetSup = supporter;
}

void TBoardDefinition::BindHandlers(TMainForm &form)
{
    using F = TMainForm;
    // The other jumpers follow their lists through the form.
    const std::pair<QWidget *, THandler> bindings[] = {
        {form.TwoWireJumperA, &F::TwoWireJumperClick}, {form.TermJumper, &F::TermJumperClick},
        {form.TwoWireJumperB, &F::TwoWireJumperClick}, {form.ModeCombo, &F::ModeComboChange},
        {form.TermCheck, &F::TermCheckClick},
    };
    for (const auto &[control, handler] : bindings)
        Bind(form, control, handler);
}
