/*
 * Runs the windows and the calibration of a card's settings program from one timer.
 * ApplicationIdle builds the title line, the help and support windows and, if a card handler is
 * assigned, the card list. It then marks the help as pending; the first timer tick shows it, and
 * later ticks each run a calibration pass while calibrating is on. UpdateTimer starts or stops the
 * timer from these two flags, so it must follow a change of either. Handlers supply the card and
 * channel texts, and a pass that finds all channels bad ends in a question to the user.
 */
#include "tsetupsupporter.h"
#include "tsetupsupporter_p.h"
#include "tboundedfile_p.h"

#include "tanchors_p.h"
#include "tapplication.h"
#include "tcodepage1252_p.h"
#include "tdesignmode.h"
#include "tdriverbinding_p.h"
#include "tformgeometry_p.h"
#include "thelpform_p.h"
#include "thelptext_p.h"
#include "tlocalizedfile_p.h"
#include "tmessagebox_p.h"
#include "tpciform_p.h"
#include "ttechform_p.h"
#include "ttimerwindow_p.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <stdexcept>

namespace {

// These texts stay English here and are looked up when shown, through Translated; the context
// named in the macro must be the one Translated uses.
const char *const NotAssignedText
    = QT_TRANSLATE_NOOP("TSetupSupporter", "Error: calibration begun, but OnGetCalibString isn't assigned.");
const char *const NotAssignedCaption = QT_TRANSLATE_NOOP("TSetupSupporter", "OnGetCalibString Not Assigned");
const char *const TotalFailureText = QT_TRANSLATE_NOOP("TSetupSupporter",
                                                       "Total A/D failure. The card may not be installed, or it "
                                                       "may be installed at a different base address.");
const char *const TotalFailureCaption = QT_TRANSLATE_NOOP("TSetupSupporter", "Total A/D failure");
// The title line's texts a supporter starts with, said in the user's
// language; a form's own come translated with the form.
[[maybe_unused]] const char *const DefaultTitles[] = {QT_TRANSLATE_NOOP("TSetupSupporter", "{Card} Settings Program"),
                                                      QT_TRANSLATE_NOOP("TSetupSupporter", "No {Card} Found")};

const char *const FileCaption = QT_TRANSLATE_NOOP("TSetupSupporter", "&File");

QString Translated(const char *text)
{
    return QCoreApplication::translate("TSetupSupporter", text);
}

QString Translated(const QString &text)
{
    return Translated(text.toUtf8().constData());
}

// The control a host variable holds at this moment, if any.
template <typename T>
T *Control(T **variable)
{
    return variable ? *variable : nullptr;
}

QMenu *FileMenuOf(QWidget *mainForm)
{
    auto *window = qobject_cast<QMainWindow *>(mainForm);
    // QMainWindow::menuBar() would create a bar where there is none; menuWidget() just reports
    // what is there.
    auto *bar = window ? qobject_cast<QMenuBar *>(window->menuWidget()) : nullptr;
    if (!bar)
        return nullptr;
    for (QAction *item : bar->actions())
        if (item->text() == QLatin1String("&File") || item->text() == Translated(FileCaption))
            return item->menu();
    return nullptr;
}

// An RTF file is 8-bit text in the code page it declares, Western Windows
// for the documents this reader takes.
QString FromCodePage1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(TCodePage1252::ToUnicode(static_cast<unsigned char>(byte)));
    return text;
}

} // namespace

TSetupSupporter::TSetupSupporter(QObject *owner)
    : QObject(owner), d(std::make_unique<TSetupSupporterPrivate>())
{
    d->FTimerWindow = new TTimerWindow([this](QEvent *message) { return TimerWndProc(message); }, this);
}

TSetupSupporter::~TSetupSupporter()
{
    // The timer window calls back into this object and reads d. As a child it would be deleted by
    // the QObject base, after d is gone, so it is stopped and deleted here.
    d->FCalibrating = false;
    d->FTimerWindow->Stop();
    delete d->FTimerWindow;
}

#define SETTING_ACCESSORS(Type, Param, Name) SETUPCTRLS_SUPPORTER_SETTING_ACCESSORS(TSetupSupporter, Type, Param, Name)
SETUPCTRLS_SUPPORTER_SETTINGS(SETTING_ACCESSORS)
#undef SETTING_ACCESSORS

const TSetupSupporter::TNotifyEvent &TSetupSupporter::OnBeginCalib() const { return d->FOnBeginCalib; }
const TSetupSupporter::TPCIEvent &TSetupSupporter::OnGetCardString() const { return d->FOnGetCardString; }
const TSetupSupporter::TCalibEvent &TSetupSupporter::OnGetCalibString() const { return d->FOnGetCalibString; }
const TSetupSupporter::TNotifyEvent &TSetupSupporter::OnStopButtonClick() const { return d->FOnStopButtonClick; }
const TSetupSupporter::TNotifyEvent &TSetupSupporter::OnStartButtonClick() const { return d->FOnStartButtonClick; }
void TSetupSupporter::SetOnGetCardString(TPCIEvent handler) { d->FOnGetCardString = std::move(handler); }
void TSetupSupporter::SetOnGetCalibString(TCalibEvent handler) { d->FOnGetCalibString = std::move(handler); }
void TSetupSupporter::SetOnStopButtonClick(TNotifyEvent handler) { d->FOnStopButtonClick = std::move(handler); }
void TSetupSupporter::SetOnStartButtonClick(TNotifyEvent handler) { d->FOnStartButtonClick = std::move(handler); }
bool TSetupSupporter::Calibrating() const { return d->FCalibrating; }

// Besides storing the handler this restarts the timer, if one is needed, with a full period.
void TSetupSupporter::SetOnBeginCalib(TNotifyEvent handler)
{
    d->FOnBeginCalib = std::move(handler);
    UpdateTimer();
}

// Does nothing until BuildWindows has made the help window.
void TSetupSupporter::ShowHelp()
{
    if (d->FHelpForm)
        d->FHelpForm->ShowForm();
}

void TSetupSupporter::ShowTechSupport()
{
    if (d->FTechForm)
        d->FTechForm->ShowForm();
}

QString TSetupSupporter::CardName() const
{
    return d->FSettings.UseCardNameB ? d->FSettings.CardNameB : d->FSettings.CardNameA;
}

void TSetupSupporter::ApplicationIdle(TApplication *sender, bool &)
{
    // The idle handler is taken off first, so the windows are not built again even if BuildWindows
    // throws.
    sender->SetOnIdle({});
    BuildWindows();
}

void TSetupSupporter::BuildWindows()
{
    // A supporter on a form being designed builds nothing and starts no
    // timer: its windows belong to the running program.
    if (TDesignMode::IsDesigning(this))
        return;
    QWidget *mainForm = TApplication::Instance()->MainForm();
    if (!mainForm)
        throw std::logic_error("The setup supporter needs the application's main window");
    const QString cardName = CardName();
    BuildHeaderLabel(mainForm);
    BuildHelpForm(mainForm, cardName);
    BuildTechForm(mainForm);
    // Without a card handler there is no card window, and SetTitle writes to that window when no
    // card was found. So this case has to count as found.
    const bool cardsFound = d->FOnGetCardString ? BuildPCIForm(mainForm, cardName) : true;
    SetTitle(cardsFound, cardName);
    // Set before UpdateTimer, which would otherwise leave the timer off while no calibration runs.
    d->FHelpPending = true;
    UpdateTimer();
}

void TSetupSupporter::BuildHeaderLabel(QWidget *mainForm)
{
    auto *label = new QLabel(TFormGeometry::ClientAreaOf(mainForm));
    label->setObjectName("HeaderLabel");
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(QFont("Tahoma", 18, QFont::Bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    TAnchors::AlignTop(label);
    label->show();
    d->FHeaderLabel = label;
}

void TSetupSupporter::BuildHelpForm(QWidget *mainForm, const QString &cardName)
{
    d->FHelpForm = new THelpForm(mainForm);
    d->FHelpForm->SetHelpText(HelpText(cardName));
}

// The help file in the user's language when one lies beside it. A
// translation that cannot be read leaves the help file it translates, and
// a help file that cannot be read the built-in text, rather than an empty
// help window.
QString TSetupSupporter::HelpText(const QString &cardName) const
{
    const TSupporterSettings &settings = d->FSettings;
    if (!settings.HelpFile.isEmpty()) {
        const QString translated = TLocalizedFile::For(settings.HelpFile);
        // Tries the translation, then the original, and returns the first that can be read. When
        // both are the same path it is listed once, so a failure is not reported twice.
        for (const QString &file : translated == settings.HelpFile ? QStringList{settings.HelpFile}
                                                                   : QStringList{translated, settings.HelpFile}) {
            try {
                return FromCodePage1252(TBoundedFile::Read(file, MaxHelpFileBytes));
            } catch (const std::exception &error) {
                qWarning().noquote() << QStringLiteral("The help file cannot be read (%1); %2")
                                            .arg(QString::fromUtf8(error.what()),
                                                 file == settings.HelpFile
                                                     ? QStringLiteral("the built-in help text is shown")
                                                     : QStringLiteral("the untranslated one is shown"));
            }
        }
    }
    return THelpText::Rtf(
        {settings.CompanyName, cardName, settings.bSeries, settings.MultiPort, static_cast<bool>(d->FOnGetCardString)});
}

void TSetupSupporter::BuildTechForm(QWidget *mainForm)
{
    d->FTechForm = new TTechForm(mainForm);
    const TSupporterSettings &settings = d->FSettings;
    d->FTechForm->SetSupportText(
        TTechForm::SupportText(TTechForm::Translated(settings.SupportText), settings.CompanyName, settings.CallHow));
    ConnectCloseButton(d->FTechForm->CloseButton);
}

bool TSetupSupporter::BuildPCIForm(QWidget *mainForm, const QString &cardName)
{
    AddDisplayPCICommand(mainForm, cardName);
    d->FPCIForm = new TPCIForm(mainForm);
    d->FPCIForm->setWindowTitle(tr("%1 Cards installed").arg(cardName));
    ConnectCloseButton(d->FPCIForm->CloseButton);
    d->FPCIForm->ShowForm();
    return ListCards();
}

void TSetupSupporter::AddDisplayPCICommand(QWidget *mainForm, const QString &cardName)
{
    QMenu *fileMenu = FileMenuOf(mainForm);
    if (!fileMenu)
        return;
    auto *command = new QAction(tr("Display %1 Cards Installed").arg(cardName), fileMenu);
    command->setObjectName("DisplayPCI");
    connect(command, &QAction::triggered, this,
            [this, command] { TApplication::Guard([&] { DisplayPCIClick(command); }); });
    // Goes to the top of the menu; for an empty menu value(0) is null and the command is appended.
    fileMenu->insertAction(fileMenu->actions().value(0), command);
}

// Returns whether at least one card gave a text. A missing library or a count of 0 or less returns
// early and leaves the memo as it was. With three cards of which the second gives an empty text,
// the memo gets the other two texts and the result is true.
bool TSetupSupporter::ListCards()
{
    TDriverBinding::LoadDriverLibrary();
    const TDriverBinding::TGetNumCards getNumCards = TDriverBinding::GetNumCards();
    const int count = getNumCards ? getNumCards() : 0;
    if (count <= 0)
        return false;
    QPlainTextEdit *memo = d->FPCIForm->PCIMemo;
    memo->clear();
    bool cardsFound = false;
    for (int cardIndex = 0; cardIndex < count; ++cardIndex) {
        const QString text = d->FOnGetCardString(this, cardIndex);
        if (text.isEmpty())
            continue;
        memo->appendPlainText(text);
        cardsFound = true;
    }
    return cardsFound;
}

// The placeholder is replaced after the translation, so a translated title has to keep {Card} as
// it is. For a card ABC with bSeries set, "{Card} Settings Program" becomes "ABC Series Settings
// Program".
void TSetupSupporter::SetTitle(bool cardsFound, const QString &cardName)
{
    const TSupporterSettings &settings = d->FSettings;
    if (cardsFound) {
        d->FHeaderLabel->setText(
            Translated(settings.TitleText)
                .replace(QLatin1String("{Card}"), settings.bSeries ? tr("%1 Series").arg(cardName) : cardName));
    } else {
        d->FPCIForm->PCIMemo->setPlainText(tr("No Card Found"));
        d->FHeaderLabel->setText(
            Translated(settings.NotFoundText)
                .replace(QLatin1String("{Card}"), settings.bSeries ? tr("%1 Series Card").arg(cardName) : cardName));
    }
    TAnchors::AlignTop(d->FHeaderLabel); // as high as its text
}

void TSetupSupporter::ConnectCloseButton(QAbstractButton *button)
{
    connect(button, &QAbstractButton::clicked, this,
            [button] { TApplication::Guard([&] { TSetupSupporterPrivate::CloseButtonClick(button); }); });
}

// One timer serves both the pending help and the calibration. It is stopped first and started
// again if either still needs it, which also takes up a changed period.
void TSetupSupporter::UpdateTimer()
{
    d->FTimerWindow->Stop();
    if ((d->FCalibrating || d->FHelpPending) && !d->FTimerWindow->Start(d->FSettings.TimerPeriod))
        throw std::runtime_error("Not enough timers available");
}

bool TSetupSupporter::TimerWndProc(QEvent *message)
{
    if (message->type() != QEvent::Timer)
        return false;
    TApplication::Guard([this] { TimerTick(); });
    return true;
}

void TSetupSupporter::TimerTick()
{
    // Calibration waits until the help has been shown, even when it was switched on earlier.
    if (!d->FHelpPending) {
        CalibrationPass();
        return;
    }
    if (d->FHelpForm)
        d->FHelpForm->ShowForm();
    // With the flag down, UpdateTimer keeps the timer running for calibration or leaves it
    // stopped.
    d->FHelpPending = false;
    UpdateTimer();
}

void TSetupSupporterPrivate::CloseButtonClick(QObject *sender)
{
    auto *control = qobject_cast<QWidget *>(sender);
    if (!control)
        throw std::invalid_argument("Invalid class typecast");
    // Hides the button's direct parent, so a close button must sit on the window itself and not in
    // a panel inside it.
    if (QWidget *window = control->parentWidget())
        window->hide();
}

void TSetupSupporter::DisplayPCIClick(QObject *)
{
    if (d->FPCIForm)
        d->FPCIForm->ShowForm();
}

int TSetupSupporter::AddCalibEntry(QListWidget **readout, QAbstractButton **button, QWidget **hideControl)
{
    if (d->FCalibEntries.size() >= MaxCalibEntries)
        throw std::length_error("No more than 256 calibration entries can be registered");
    d->FCalibEntries.append({readout, button, hideControl});
    return int(d->FCalibEntries.size()) - 1;
}

void TSetupSupporter::SetCalibrating(bool value)
{
    // Setting the present value again must not restart the period that is running.
    if (value == d->FCalibrating)
        return;
    d->FCalibrating = value;
    UpdateTimer();
}

// The buttons are given back even if calibration is off already; CalibrationPass and
// ReportTotalFailure rely on this, as calibration is switched off before their messages.
void TSetupSupporter::StopCalibration(QObject *)
{
    if (d->FSettings.ChangeButtons)
        GiveButtonsBack();
    SetCalibrating(false);
}

void TSetupSupporter::GiveButtonsBack()
{
    for (const TCalibEntry &entry : d->FCalibEntries) {
        QAbstractButton *button = Control(entry.Button);
        if (!button)
            continue;
        // The button gets this one click handler instead of whatever it had.
        disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        // The handler is copied into the connection, so a handler assigned later reaches the
        // button at the next call of this method. The button is the context, so the connection
        // goes with it.
        if (const TNotifyEvent handler = d->FOnStartButtonClick)
            connect(button, &QAbstractButton::clicked, button,
                    [button, handler] { TApplication::Guard([&] { handler(button); }); });
        button->setText(tr("Start"));
    }
}

// The channel number is also the row. Channel 3 on an empty read-out adds rows 0 to 3, the first
// three blank, and writes row 3.
void TSetupSupporter::WriteChannelLine(quint8 channel, const QString &text)
{
    const QString line = tr("Channel %1").arg(channel) + '\t' + text;
    for (const TCalibEntry &entry : d->FCalibEntries) {
        QListWidget *readout = Control(entry.Readout);
        if (!readout)
            continue;
        // A read-out shorter than the channel count grows to take the line.
        while (readout->count() <= channel)
            readout->addItem(QString());
        readout->item(channel)->setText(line);
    }
}

void TSetupSupporter::CalibrationPass()
{
    // This handler runs before the check below, so it may still assign OnGetCalibString. It is
    // called through a copy, so it may also replace itself while running.
    if (const TNotifyEvent beginCalib = d->FOnBeginCalib)
        beginCalib(this);
    if (!d->FOnGetCalibString) {
        // Stops the timer before the message, so the timer begins no further pass while it is
        // shown.
        SetCalibrating(false);
        ReportNotAssigned();
        StopCalibration(this);
        return;
    }
    HideEntryControls();
    // One good channel is enough to go on: the timer is left as it is, and the next tick makes the
    // next pass.
    if (!ReadChannels())
        return;
    SetCalibrating(false);
    ReportTotalFailure();
}

void TSetupSupporter::HideEntryControls()
{
    for (const TCalibEntry &entry : d->FCalibEntries)
        if (QWidget *control = Control(entry.HideControl))
            control->hide();
}

bool TSetupSupporter::ReadChannels()
{
    const TCalibEvent getCalibString = d->FOnGetCalibString;
    // One flag goes to the handler for each channel in turn. It starts as true, and if it is still
    // true after the last channel the pass counts as a total failure. With 0 channels it stays
    // true.
    bool itsAllBad = true;
    for (int channel = 0; channel < d->FSettings.Channels; ++channel)
        WriteChannelLine(quint8(channel), getCalibString(this, quint8(channel), itsAllBad));
    return itsAllBad;
}

void TSetupSupporter::ReportNotAssigned()
{
    TMessageBox::Show(Translated(NotAssignedText), Translated(NotAssignedCaption),
                      MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
}

void TSetupSupporter::ReportTotalFailure()
{
    // Calibration was switched off before the question, so Retry has to switch it on again, which
    // starts a new timer period. Cancel, the default button, leaves it off and gives the buttons
    // back if ChangeButtons is set.
    const int answer
        = TMessageBox::Show(Translated(TotalFailureText), Translated(TotalFailureCaption),
                            MB_RETRYCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_SETFOREGROUND | MB_TOPMOST);
    if (answer == IDRETRY)
        SetCalibrating(true);
    else
        StopCalibration(this);
}
