#include "tboarddefinition.h"

#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tmainform.h"
#include "tradiopanel.h"
#include "tscreen.h"
#include "tsetupsupporter.h"
#include "tthreejumper.h"
#include "ttwojumper.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <optional>
#include <stdexcept>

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
    {"File1", "&File", {{"Exit2", "&Exit", &TMainForm::Exit2Click}}},
    {"Help1", "&Help",
     {{"Howtousethisprogram1", "H&ow to use this program", &TMainForm::Howtousethisprogram1Click},
      {"TechnicalSupport1", "&Technical Support", &TMainForm::TechnicalSupport1Click}}},
};

const char *const BoardPhotograph = ":/assets/board.jpg";

// Highlights lie on the picture panel's 400 × 400 client area, over which
// the 600 × 660 photograph is stretched. A row without a type keeps the
// highlight's own initial type, htSettings.
struct THighlightRow {
    const char *Name;
    QRect Bounds;
    std::optional<THighlightType> Type;
    const char *Panel;
    const char *Title;
};

const THighlightRow HighlightRows[] = {
    {"ModeHighlight", {126, 292, 100, 26}, {}, "ModePanel", "Protocol/Mode"},
    {"InfoIDEHighlight", {380, 9, 16, 137}, htOptions, "InfoIDEPanel", "IDE Connector"},
    {"InfoPwrRstHighlight", {377, 159, 22, 33}, htOptions, "InfoPwrRstPanel", "Power / Reset"},
    {"InfoLVDSHighlight", {376, 194, 24, 82}, htOptions, "InfoLVDSPanel", "LVDS Floppy Connector"},
    {"InfoCOM2Highlight", {299, 287, 48, 24}, htOptions, "InfoCOM2Panel", "COM2"},
    {"VIOHighlight", {337, 252, 20, 33}, {}, "VIOPanel", "I/O Voltage"},
    {"InfoPC104PlusHighlight", {79, 237, 221, 47}, htOptions, "InfoPC104PlusPanel", "PC/104+ Connector"},
    {"InfoPC104Highlight", {52, 6, 282, 47}, htOptions, "InfoPC104Panel", "PC/104 Connector"},
    {"InfoPowerHighlight", {370, 300, 30, 73}, htOptions, "InfoPowerPanel", "Power Connector"},
};

// Option panels wait hidden on the main window; their places are where the
// popups appear, laid out against the picture panel's design position.
struct TPanelRow {
    const char *Name;
    QRect Bounds;
    const char *Line;
};

const TPanelRow PanelRows[] = {
    {"ModePanel", {128, 536, 241, 121},
     "These jumpers select the communication mode of COM1 - RS-232, RS-422, or RS-485(two-wire or "
     "four-wire). In RS-485 modes, termination can also be jumper-selected."},
    {"InfoIDEPanel", {608, 40, 273, 9}, "Connector P3 is the IDE connector."},
    {"InfoPwrRstPanel", {600, 176, 273, 9}, "These are the mini-connectors for the reset and power buttons."},
    {"InfoLVDSPanel", {600, 312, 273, 9}, "Connector J9 is the LVDS floppy connector."},
    {"InfoCOM2Panel", {392, 536, 194, 9}, "Connector P2 is COM2."},
    {"VIOPanel", {600, 448, 273, 97}, "Set the I/O voltage to match the PC/104+ boards installed, if any."},
    {"InfoPC104Panel", {-88, 144, 273, 9}, "This is the PC/104 bus connector."},
    {"InfoPC104PlusPanel", {-88, 384, 273, 9}, "This is the PC/104+ bus connector."},
    {"InfoPowerPanel", {480, 648, 194, 9}, "Connector J8 is the power connector."},
};

// The controls of the two settings panels, in creation order. Jumper sizes
// are as they appear on screen, already turned to lie otLeft.
enum class TKind { Label, TwoJumper, ThreeJumper, List, CheckBox };

struct TControlRow {
    const char *Panel;
    const char *Name;
    TKind Kind;
    QRect Bounds;
    // Text of a label or check box; for a jumper, the name it is read out by.
    const char *Caption = nullptr;
    // A three-pin jumper's bridged pairs as read out: pins 1 and 2, pins 2 and 3.
    std::pair<const char *, const char *> PairNames = {};
    Qt::Alignment Alignment = Qt::AlignLeft;
    bool WordWrap = false;
    bool Closed = false;
    QStringList Entries = {};
    bool Checked = false;
    bool Hidden = false;
    THandler Handler = nullptr;
};

enum TTextLayout { LeftAligned, Centred, CentredWrapped };
enum TJumperFit { Open, Fitted };

TControlRow Label(const char *panel, const char *name, QRect bounds, const char *caption,
                  TTextLayout layout)
{
    TControlRow row{panel, name, TKind::Label, bounds, caption};
    row.Alignment = layout == LeftAligned ? Qt::AlignLeft : Qt::AlignHCenter;
    row.WordWrap = layout == CentredWrapped;
    return row;
}

TControlRow TwoPin(const char *panel, const char *name, QRect bounds, const char *spoken,
                   TJumperFit fit, THandler click)
{
    TControlRow row{panel, name, TKind::TwoJumper, bounds, spoken};
    row.Closed = fit == Fitted;
    row.Handler = click;
    return row;
}

TControlRow ThreePin(const char *panel, const char *name, QRect bounds, const char *spoken,
                     std::pair<const char *, const char *> pairs, THandler click)
{
    TControlRow row{panel, name, TKind::ThreeJumper, bounds, spoken};
    row.PairNames = pairs;
    row.Handler = click;
    return row;
}

TControlRow List(const char *panel, const char *name, QRect bounds, QStringList entries, THandler change)
{
    TControlRow row{panel, name, TKind::List, bounds};
    row.Entries = std::move(entries);
    row.Handler = change;
    return row;
}

TControlRow HiddenCheckedBox(const char *panel, const char *name, QRect bounds, const char *caption,
                             THandler click)
{
    TControlRow row{panel, name, TKind::CheckBox, bounds, caption};
    row.Checked = true;
    row.Hidden = true;
    row.Handler = click;
    return row;
}

const std::vector<TControlRow> &ControlRows()
{
    using F = TMainForm;
    static const std::vector<TControlRow> rows = {
        Label("ModePanel", "Label31", {120, 8, 113, 17}, "485", Centred),
        Label("ModePanel", "Label15", {72, 8, 33, 17}, "422", Centred),
        Label("ModePanel", "Label27", {8, 8, 49, 17}, "232", Centred),
        TwoPin("ModePanel", "RS422JumperA", {72, 24, 16, 32}, "RS-422 jumper A", Open, &F::RS422JumperClick),
        TwoPin("ModePanel", "TwoWireJumperA", {120, 24, 16, 32}, "Two-wire jumper A", Open, &F::TwoWireJumperClick),
        TwoPin("ModePanel", "RS422JumperB", {88, 24, 16, 32}, "RS-422 jumper B", Open, &F::RS422JumperClick),
        TwoPin("ModePanel", "RS232JumperB", {24, 24, 16, 32}, "RS-232 jumper B", Fitted, &F::RS232JumperClick),
        TwoPin("ModePanel", "RS232JumperA", {8, 24, 16, 32}, "RS-232 jumper A", Fitted, &F::RS232JumperClick),
        TwoPin("ModePanel", "RS232JumperC", {40, 24, 16, 32}, "RS-232 jumper C", Fitted, &F::RS232JumperClick),
        TwoPin("ModePanel", "TermJumper", {152, 24, 16, 32}, "Termination jumper", Open, &F::TermJumperClick),
        TwoPin("ModePanel", "TwoWireJumperB", {136, 24, 16, 32}, "Two-wire jumper B", Open, &F::TwoWireJumperClick),
        TwoPin("ModePanel", "RS485JumperA", {168, 24, 16, 32}, "RS-485 jumper A", Open, &F::RS485JumperClick),
        TwoPin("ModePanel", "RS485JumperB", {184, 24, 16, 32}, "RS-485 jumper B", Open, &F::RS485JumperClick),
        TwoPin("ModePanel", "RS485JumperC", {200, 24, 16, 32}, "RS-485 jumper C", Open, &F::RS485JumperClick),
        TwoPin("ModePanel", "RS485JumperD", {216, 24, 16, 32}, "RS-485 jumper D", Open, &F::RS485JumperClick),
        List("ModePanel", "ModeCombo", {8, 88, 225, 21},
             {"RS-232 (factory default)", "RS-422", "RS-485 (Two-Wire)", "RS-485 (Four-Wire)"},
             &F::ModeComboChange),
        HiddenCheckedBox("ModePanel", "TermCheck", {24, 64, 185, 17}, "RS-485 Termination",
                         &F::TermCheckClick),
        ThreePin("VIOPanel", "VIOJumper", {8, 8, 18, 43}, "VI/O jumper",
                 {"VI/O to 5V", "VI/O to 3.3V"}, &F::VIOJumperClick),
        Label("VIOPanel", "Label1", {32, 8, 33, 17}, "3.3V", LeftAligned),
        Label("VIOPanel", "Label2", {32, 24, 33, 17}, "VI/O", LeftAligned),
        Label("VIOPanel", "Label3", {32, 40, 33, 17}, "5V", LeftAligned),
        Label("VIOPanel", "VIOWarningLabel", {64, 8, 201, 49},
              "It is possible to damage other boards in the stack if an improper VI/O signaling "
              "level is used.",
              CentredWrapped),
        List("VIOPanel", "VIOCombo", {8, 64, 257, 21},
             {"No PC/104+ Boards Installed", "PC/104+ Boards Using 5V", "PC/104+ Boards Using 3.3V"},
             &F::VIOComboChange),
    };
    return rows;
}

// Keyboard order on each panel: the list first, then the check box, then
// the jumper drawings from left to right as they stand on the board.
const std::initializer_list<const char *> TabChains[] = {
    {"ModeCombo", "TermCheck", "RS232JumperA", "RS232JumperB", "RS232JumperC", "RS422JumperA",
     "RS422JumperB", "TwoWireJumperA", "TwoWireJumperB", "TermJumper", "RS485JumperA",
     "RS485JumperB", "RS485JumperC", "RS485JumperD"},
    {"VIOCombo", "VIOJumper"},
};

struct TSupporterSettings {
    const char *CompanyName = "BRAVIK";
    const char *CardNameA = "KORVA-9";
    const char *CardNameB = "KORVA-9";
    const char *CallHow = "Monday to Friday, 8:00 to 17:00 Central European Time, at +49 30 5557 2190,";
    bool ChangeButtons = true;
    bool bSeries = false;
};

template <typename T>
T *Find(const TMainForm &form, const char *name)
{
    T *found = form.findChild<T *>(name);
    if (!found)
        throw std::logic_error(std::string("board definition has no component ") + name);
    return found;
}

QWidget *CreateControl(TKind kind, QWidget *panel)
{
    switch (kind) {
    case TKind::Label: return new QLabel(panel);
    case TKind::TwoJumper: return new TTwoJumper(panel);
    case TKind::ThreeJumper: return new TThreeJumper(panel);
    case TKind::List: return new QComboBox(panel);
    case TKind::CheckBox: return new QCheckBox(panel);
    }
    return nullptr;
}

void ApplySettings(const TControlRow &row, QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(row.Caption);
        label->setAlignment(row.Alignment | Qt::AlignTop);
        label->setWordWrap(row.WordWrap);
    } else if (auto *jumper = qobject_cast<TJumperFrame *>(control)) {
        jumper->SetCaption(row.Caption);
        jumper->SetOrientation(otLeft);
        if (auto *twoPin = qobject_cast<TTwoJumper *>(jumper))
            twoPin->SetClosed(row.Closed);
        if (auto *threePin = qobject_cast<TThreeJumper *>(jumper)) {
            threePin->SetLeftPairName(row.PairNames.first);
            threePin->SetRightPairName(row.PairNames.second);
        }
    } else if (auto *list = qobject_cast<QComboBox *>(control)) {
        list->addItems(row.Entries);
        list->setCurrentIndex(-1); // no selection until the create event
    } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
        check->setText(row.Caption);
        check->setChecked(row.Checked);
    }
    if (row.Hidden)
        control->hide();
}

void Bind(TMainForm &form, QWidget *control, THandler handler)
{
    auto call = [&form, control, handler] { (form.*handler)(control); };
    if (auto *jumper = qobject_cast<TJumperFrame *>(control))
        jumper->OnClick = [call](QObject *) { call(); };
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
    ApplyFrame(form);
    CreateMenuBar(form);
    CreatePicturePanel(form);
    CreateHighlights(form);
    CreateOptionPanels(form);
    CreatePanelControls(form);
    CreateSupporter(form);
    ResolveReferences(form);
    BindHandlers(form);
}

void TBoardDefinition::ApplyFrame(TMainForm &form)
{
    form.setObjectName("MainForm");
    form.setWindowTitle("Setup");
    QFont font("MS Sans Serif");
    font.setPixelSize(11);
    form.setFont(font);
    QPalette palette = form.ClientArea()->palette();
    palette.setColor(QPalette::Window, Qt::white);
    form.ClientArea()->setPalette(palette);
    form.ClientArea()->setAutoFillBackground(true);
    // The design client size; restored from maximised, the window stands in
    // the middle of the screen.
    form.resize(804, 671);
    const QSize screen = TScreen::Size();
    form.move((screen.width() - form.width()) / 2, (screen.height() - form.height()) / 2);
}

void TBoardDefinition::CreateMenuBar(TMainForm &form)
{
    QMenuBar *bar = form.menuBar();
    bar->setObjectName("MainMenu1");
    for (const TMenuRow &row : MenuBarRows) {
        QMenu *menu = bar->addMenu(row.Caption);
        menu->setObjectName(row.Name);
        for (const TMenuItemRow &itemRow : row.Items) {
            QAction *item = menu->addAction(itemRow.Caption);
            item->setObjectName(itemRow.Name);
            QObject::connect(item, &QAction::triggered, &form,
                             [&form, item, handler = itemRow.Handler] { (form.*handler)(item); });
        }
    }
}

void TBoardDefinition::CreatePicturePanel(TMainForm &form)
{
    auto *image = new TBoardImage(form.ClientArea());
    image->setObjectName("BoardImage1");
    image->setGeometry(195, 133, 400, 400);
    image->SetAutoSize(false);
    image->setMaximumSize(400, 400);
    TPicture photograph;
    photograph.SetGraphic(TJpegImage::LoadFromFile(BoardPhotograph));
    image->SetPicture(photograph);
    image->SetStretch(true);
}

void TBoardDefinition::CreateHighlights(TMainForm &form)
{
    auto *image = Find<TBoardImage>(form, "BoardImage1");
    for (const THighlightRow &row : HighlightRows) {
        auto *highlight = new TBoardHighlight(image);
        highlight->setObjectName(row.Name);
        highlight->setGeometry(row.Bounds);
        if (row.Type)
            highlight->SetHighlightType(*row.Type);
        highlight->SetTitle(row.Title);
    }
}

void TBoardDefinition::CreateOptionPanels(TMainForm &form)
{
    for (const TPanelRow &row : PanelRows) {
        auto *panel = new TRadioPanel(form.ClientArea());
        panel->setObjectName(row.Name);
        panel->setGeometry(row.Bounds);
        panel->SetLines({row.Line});
    }
}

void TBoardDefinition::CreatePanelControls(TMainForm &form)
{
    for (const TControlRow &row : ControlRows()) {
        QWidget *control = CreateControl(row.Kind, Find<TRadioPanel>(form, row.Panel));
        control->setObjectName(row.Name);
        control->setGeometry(row.Bounds);
        ApplySettings(row, control);
    }
    for (const auto &chain : TabChains)
        for (auto next = chain.begin() + 1; next != chain.end(); ++next)
            QWidget::setTabOrder(Find<QWidget>(form, *(next - 1)), Find<QWidget>(form, *next));
}

void TBoardDefinition::CreateSupporter(TMainForm &form)
{
    const TSupporterSettings settings;
    auto *supporter = new TSetupSupporter(&form);
    supporter->setObjectName("SetSup");
    supporter->CompanyName = settings.CompanyName;
    supporter->CardNameA = settings.CardNameA;
    supporter->CardNameB = settings.CardNameB;
    supporter->CallHow = settings.CallHow;
    supporter->ChangeButtons = settings.ChangeButtons;
    supporter->bSeries = settings.bSeries;
}

void TBoardDefinition::ResolveReferences(TMainForm &form)
{
    form.MainMenu1 = Find<QMenuBar>(form, "MainMenu1");
    form.BoardImage1 = Find<TBoardImage>(form, "BoardImage1");
    form.ModeHighlight = Find<TBoardHighlight>(form, "ModeHighlight");
    form.BoardImage1->First = form.ModeHighlight;
    form.BoardImage1->Menu = form.MainMenu1;
    for (const THighlightRow &row : HighlightRows)
        Find<TBoardHighlight>(form, row.Name)->SetRadioPanel(Find<TRadioPanel>(form, row.Panel));

    form.SetSup = Find<TSetupSupporter>(form, "SetSup");
    form.ModeCombo = Find<QComboBox>(form, "ModeCombo");
    form.TermCheck = Find<QCheckBox>(form, "TermCheck");
    form.RS232JumperA = Find<TTwoJumper>(form, "RS232JumperA");
    form.RS232JumperB = Find<TTwoJumper>(form, "RS232JumperB");
    form.RS232JumperC = Find<TTwoJumper>(form, "RS232JumperC");
    form.RS422JumperA = Find<TTwoJumper>(form, "RS422JumperA");
    form.RS422JumperB = Find<TTwoJumper>(form, "RS422JumperB");
    form.TwoWireJumperA = Find<TTwoJumper>(form, "TwoWireJumperA");
    form.TwoWireJumperB = Find<TTwoJumper>(form, "TwoWireJumperB");
    form.RS485JumperA = Find<TTwoJumper>(form, "RS485JumperA");
    form.RS485JumperB = Find<TTwoJumper>(form, "RS485JumperB");
    form.RS485JumperC = Find<TTwoJumper>(form, "RS485JumperC");
    form.RS485JumperD = Find<TTwoJumper>(form, "RS485JumperD");
    form.TermJumper = Find<TTwoJumper>(form, "TermJumper");
    form.VIOCombo = Find<QComboBox>(form, "VIOCombo");
    form.VIOJumper = Find<TThreeJumper>(form, "VIOJumper");
    form.VIOWarningLabel = Find<QLabel>(form, "VIOWarningLabel");
}

void TBoardDefinition::BindHandlers(TMainForm &form)
{
    for (const TControlRow &row : ControlRows())
        if (row.Handler)
            Bind(form, Find<QWidget>(form, row.Name), row.Handler);
}
