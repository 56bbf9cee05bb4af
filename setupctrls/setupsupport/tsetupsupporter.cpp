/*
 * Builds the helper windows of a card's settings program around the host's main window and runs
 * its calibration read-out. ApplicationIdle starts the building through BuildWindows, which ends
 * by asking for one timer tick that shows the help. The same timer then drives CalibrationPass for
 * as long as calibration is on: each pass asks the host's handlers for a text per channel and
 * writes it into the registered read-outs. FCalibrating and FHelpPending together decide whether
 * the timer runs, so while the supporter lives a change to either has to be followed by
 * UpdateTimer.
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

// These texts are only marked for translation here and stay in the source language; Translated
// looks them up when they are shown. The context named in each mark has to be the one Translated
// uses, or the lookup finds nothing.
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

// A text without a translation comes back unchanged, so a title that the host has already
// translated passes through as it is.
QString Translated(const char *text)
{
    return QCoreApplication::translate("TSetupSupporter", text);
}

// Serves texts known only at run time, such as the title settings. The lookup goes by the whole
// source text, so placeholders like {Card} must still be in it.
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

// Finds the menu by its caption, in the source language or the user's, including the ampersand: an
// entry called "File" is not taken. Gives null when the main form is no QMainWindow, has no
// QMenuBar or has no such entry, and also when the entry found opens no menu.
QMenu *FileMenuOf(QWidget *mainForm)
{
    auto *window = qobject_cast<QMainWindow *>(mainForm);
    // menuWidget() only reports what is there, whereas menuBar() would give a window without a
    // menu bar an empty one.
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
    // Each byte gives exactly one character, so the reserved size is the final one: 0x80 becomes
    // U+20AC, while 0xE4 stays U+00E4.
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(TCodePage1252::ToUnicode(static_cast<unsigned char>(byte)));
    return text;
}

} // namespace

TSetupSupporter::TSetupSupporter(QObject *owner)
    : QObject(owner), d(std::make_unique<TSetupSupporterPrivate>(this))
{
    // The timer window is only created here; UpdateTimer is what starts it, once there is help to
    // show or a calibration to run.
    d->FTimerWindow = new TTimerWindow([this](QEvent *message) { return d->TimerWndProc(message); }, this);
}

// The timer window's callback reaches into d, so the window is stopped and deleted while d still
// exists. FCalibrating is cleared directly because SetCalibrating would go through UpdateTimer,
// which starts the timer again if the help is still pending.
TSetupSupporter::~TSetupSupporter()
{
    d->FCalibrating = false;
    d->FTimerWindow->Stop();
    delete d->FTimerWindow;
}

// The settings list is a macro that applies its argument to each setting, so the accessors follow
// the list and none is written by hand here.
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

// Unlike the other handler setters this one also goes through UpdateTimer: a running timer begins
// its period anew, and an idle one stays stopped.
void TSetupSupporter::SetOnBeginCalib(TNotifyEvent handler)
{
    d->FOnBeginCalib = std::move(handler);
    d->UpdateTimer();
}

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

// The idle handler is removed before anything is built, so the windows are built once even if the
// application becomes idle again meanwhile or the building throws.
void TSetupSupporter::ApplicationIdle(TApplication *sender, bool &)
{
    sender->SetOnIdle({});
    BuildWindows();
}

// The order matters: SetTitle writes into the header label and, when no card was found, into the
// card window, so both must exist by then. The help becomes pending only at the end, when the tick
// that shows it can find its form.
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
    d->BuildHeaderLabel(mainForm);
    d->BuildHelpForm(mainForm, cardName);
    d->BuildTechForm(mainForm);
    // Without a card handler there is no card window and the cards count as found. That keeps
    // SetTitle out of its other branch, which needs the window.
    const bool cardsFound = d->FOnGetCardString ? d->BuildPCIForm(mainForm, cardName) : true;
    d->SetTitle(cardsFound, cardName);
    d->FHelpPending = true;
    d->UpdateTimer();
}

void TSetupSupporterPrivate::BuildHeaderLabel(QWidget *mainForm)
{
    auto *label = new QLabel(TFormGeometry::ClientAreaOf(mainForm));
    label->setObjectName("HeaderLabel");
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(QFont("Tahoma", 18, QFont::Bold));
    // The text colour is set to black explicitly, so it does not follow the desktop's palette.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    TAnchors::AlignTop(label);
    // A child added to a window that is already visible stays hidden until it is shown itself.
    label->show();
    FHeaderLabel = label;
}

void TSetupSupporterPrivate::BuildHelpForm(QWidget *mainForm, const QString &cardName)
{
    FHelpForm = new THelpForm(mainForm);
    FHelpForm->SetHelpText(HelpText(cardName));
}

// The help file in the user's language when one lies beside it. A
// translation that cannot be read leaves the help file it translates, and
// a help file that cannot be read the built-in text, rather than an empty
// help window.
QString TSetupSupporterPrivate::HelpText(const QString &cardName) const
{
    const TSupporterSettings &settings = FSettings;
    if (!settings.HelpFile.isEmpty()) {
        const QString translated = TLocalizedFile::For(settings.HelpFile);
        // TLocalizedFile::For gives the path itself when there is no translation, and the file is
        // then tried once only. Otherwise both are tried in turn, for instance help_de.rtf and
        // then help.rtf; the first that can be read ends the search.
        for (const QString &file : translated == settings.HelpFile ? QStringList{settings.HelpFile}
                                                                   : QStringList{translated, settings.HelpFile}) {
            try {
                // A read that throws is logged below and the loop goes on to the next file; after
                // the last one the built-in text is used.
                return FromCodePage1252(TBoundedFile::Read(file, TSetupSupporter::MaxHelpFileBytes));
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
        {settings.CompanyName, cardName, settings.bSeries, settings.MultiPort, static_cast<bool>(FOnGetCardString)});
}

void TSetupSupporterPrivate::BuildTechForm(QWidget *mainForm)
{
    FTechForm = new TTechForm(mainForm);
    const TSupporterSettings &settings = FSettings;
    FTechForm->SetSupportText(
        TTechForm::SupportText(TTechForm::Translated(settings.SupportText), settings.CompanyName, settings.CallHow));
    ConnectCloseButton(FTechForm->CloseButton);
}

// The card window has to exist before ListCards, which fills its memo. The result says whether any
// card was described and so chooses the title.
bool TSetupSupporterPrivate::BuildPCIForm(QWidget *mainForm, const QString &cardName)
{
    AddDisplayPCICommand(mainForm, cardName);
    FPCIForm = new TPCIForm(mainForm);
    FPCIForm->setWindowTitle(TSetupSupporter::tr("%1 Cards installed").arg(cardName));
    ConnectCloseButton(FPCIForm->CloseButton);
    FPCIForm->ShowForm();
    return ListCards();
}

void TSetupSupporterPrivate::AddDisplayPCICommand(QWidget *mainForm, const QString &cardName)
{
    QMenu *fileMenu = FileMenuOf(mainForm);
    if (!fileMenu)
        return;
    // The menu owns the command, while the connection below is bound to the supporter and ends
    // with it, so a command that outlives the supporter does nothing.
    auto *command = new QAction(TSetupSupporter::tr("Display %1 Cards Installed").arg(cardName), fileMenu);
    command->setObjectName("DisplayPCI");
    QObject::connect(command, &QAction::triggered, q,
                     [this, command] { TApplication::Guard([&] { DisplayPCIClick(command); }); });
    // The command goes to the top of the menu. In an empty menu value(0) is null, and insertAction
    // then appends.
    fileMenu->insertAction(fileMenu->actions().value(0), command);
}

// Returns true only if the host described at least one card. With a count of 3 and an empty text
// for index 1, the memo gets the texts of 0 and 2 and the result is true; if all three are empty
// it is false.
bool TSetupSupporterPrivate::ListCards()
{
    TDriverBinding::LoadDriverLibrary();
    // The entry point itself is tested, not DriverLoaded, so a library that lacks other entry
    // points can still report its cards. A missing one counts as no cards.
    const TDriverBinding::TGetNumCards getNumCards = TDriverBinding::GetNumCards();
    const int count = getNumCards ? getNumCards() : 0;
    if (count <= 0)
        return false;
    QPlainTextEdit *memo = FPCIForm->PCIMemo;
    memo->clear();
    bool cardsFound = false;
    for (int cardIndex = 0; cardIndex < count; ++cardIndex) {
        const QString text = FOnGetCardString(q, cardIndex);
        if (text.isEmpty())
            continue;
        memo->appendPlainText(text);
        cardsFound = true;
    }
    return cardsFound;
}

// The card name is put in after the translation, since the lookup needs the text with {Card} in
// it. For a card "X" of a series the default titles become "X Series Settings Program" and "No X
// Series Card Found"; without the series flag, "X Settings Program" and "No X Found".
void TSetupSupporterPrivate::SetTitle(bool cardsFound, const QString &cardName)
{
    const TSupporterSettings &settings = FSettings;
    if (cardsFound) {
        const QString card = settings.bSeries ? TSetupSupporter::tr("%1 Series").arg(cardName) : cardName;
        FHeaderLabel->setText(Translated(settings.TitleText).replace(QLatin1String("{Card}"), card));
    } else {
        FPCIForm->PCIMemo->setPlainText(TSetupSupporter::tr("No Card Found"));
        const QString card = settings.bSeries ? TSetupSupporter::tr("%1 Series Card").arg(cardName) : cardName;
        FHeaderLabel->setText(Translated(settings.NotFoundText).replace(QLatin1String("{Card}"), card));
    }
    TAnchors::AlignTop(FHeaderLabel); // as high as its text
}

// CloseButtonClick hides the button's direct parent, so the button must sit immediately on the
// window it is to close; on a panel it would hide just the panel.
void TSetupSupporterPrivate::ConnectCloseButton(QAbstractButton *button)
{
    QObject::connect(button, &QAbstractButton::clicked, q,
                     [button] { TApplication::Guard([&] { CloseButtonClick(button); }); });
}

// Stopping first makes this usable in any state: the timer ends up running exactly when there is
// work for it, with the present TimerPeriod. Throws when the timer cannot be started.
void TSetupSupporterPrivate::UpdateTimer()
{
    FTimerWindow->Stop();
    if ((FCalibrating || FHelpPending) && !FTimerWindow->Start(FSettings.TimerPeriod))
        throw std::runtime_error("Not enough timers available");
}

bool TSetupSupporterPrivate::TimerWndProc(QEvent *message)
{
    if (message->type() != QEvent::Timer)
        return false;
    TApplication::Guard([this] { TimerTick(); });
    return true;
}

// A pending help takes the whole tick, so a calibration that is already on makes its first pass
// one period later. Once the help is shown, UpdateTimer stops the timer unless a calibration needs
// it.
void TSetupSupporterPrivate::TimerTick()
{
    if (!FHelpPending) {
        CalibrationPass();
        return;
    }
    if (FHelpForm)
        FHelpForm->ShowForm();
    FHelpPending = false;
    UpdateTimer();
}

void TSetupSupporterPrivate::CloseButtonClick(QObject *sender)
{
    auto *control = qobject_cast<QWidget *>(sender);
    if (!control)
        throw std::invalid_argument("Invalid class typecast");
    if (QWidget *window = control->parentWidget())
        window->hide();
}

void TSetupSupporterPrivate::DisplayPCIClick(QObject *)
{
    if (FPCIForm)
        FPCIForm->ShowForm();
}

// Returns the entry's 0-based index. What is stored are the addresses of the host's variables,
// read again at each use, so the variables must outlive their use by the supporter.
int TSetupSupporter::AddCalibEntry(QListWidget **readout, QAbstractButton **button, QWidget **hideControl)
{
    if (d->FCalibEntries.size() >= MaxCalibEntries)
        throw std::length_error("No more than 256 calibration entries can be registered");
    d->FCalibEntries.append({readout, button, hideControl});
    return int(d->FCalibEntries.size()) - 1;
}

// Setting the present value again does nothing; in particular it does not restart the period of a
// running calibration.
void TSetupSupporter::SetCalibrating(bool value)
{
    if (value == d->FCalibrating)
        return;
    d->FCalibrating = value;
    d->UpdateTimer();
}

// The buttons are given back even if calibration is already off. CalibrationPass relies on this,
// as it switches calibration off before it reports a problem.
void TSetupSupporter::StopCalibration(QObject *)
{
    if (d->FSettings.ChangeButtons)
        d->GiveButtonsBack();
    SetCalibrating(false);
}

void TSetupSupporterPrivate::GiveButtonsBack()
{
    for (const TCalibEntry &entry : FCalibEntries) {
        QAbstractButton *button = Control(entry.Button);
        if (!button)
            continue;
        // The button gets this one click handler instead of whatever it had.
        QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
        // The handler is copied into the connection, so one assigned later reaches the buttons
        // only the next time they are given back. With none assigned, the button is left without a
        // click action.
        if (const TSetupSupporter::TNotifyEvent handler = FOnStartButtonClick)
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [button, handler] { TApplication::Guard([&] { handler(button); }); });
        button->setText(TSetupSupporter::tr("Start"));
    }
}

// The channel number is the row in every read-out: channel 3 written to an empty list first adds
// four blank rows and then fills the last.
void TSetupSupporterPrivate::WriteChannelLine(quint8 channel, const QString &text)
{
    const QString line = TSetupSupporter::tr("Channel %1").arg(channel) + '\t' + text;
    for (const TCalibEntry &entry : FCalibEntries) {
        QListWidget *readout = Control(entry.Readout);
        if (!readout)
            continue;
        // A read-out shorter than the channel count grows to take the line.
        while (readout->count() <= channel)
            readout->addItem(QString());
        readout->item(channel)->setText(line);
    }
}

void TSetupSupporterPrivate::CalibrationPass()
{
    // A copy is called, so the handler may replace itself while it runs. OnGetCalibString is
    // checked only afterwards, which lets this handler still assign it.
    if (const TSetupSupporter::TNotifyEvent beginCalib = FOnBeginCalib)
        beginCalib(q);
    if (!FOnGetCalibString) {
        // Calibration goes off before the message, so that the timer starts no further pass while
        // the message waits for an answer. StopCalibration then has only the buttons left to give
        // back.
        q->SetCalibrating(false);
        ReportNotAssigned();
        q->StopCalibration(q);
        return;
    }
    HideEntryControls();
    if (!ReadChannels())
        return;
    // Off before the question for the same reason, and also because Retry turns calibration on
    // again through SetCalibrating, which would ignore a value that had not changed.
    q->SetCalibrating(false);
    ReportTotalFailure();
}

void TSetupSupporterPrivate::HideEntryControls()
{
    for (const TCalibEntry &entry : FCalibEntries)
        if (QWidget *control = Control(entry.HideControl))
            control->hide();
}

// True means total failure. The flag starts as true and is handed to the handler for each channel,
// so a handler that has read a good value must clear it. With no channels to read it stays true.
bool TSetupSupporterPrivate::ReadChannels()
{
    const TSetupSupporter::TCalibEvent getCalibString = FOnGetCalibString;
    bool itsAllBad = true;
    for (int channel = 0; channel < FSettings.Channels; ++channel)
        WriteChannelLine(quint8(channel), getCalibString(q, quint8(channel), itsAllBad));
    return itsAllBad;
}

void TSetupSupporterPrivate::ReportNotAssigned()
{
    TMessageBox::Show(Translated(NotAssignedText), Translated(NotAssignedCaption),
                      MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
}

// Cancel is the default button, and any answer other than Retry ends the calibration. Retry only
// switches it on again; the next pass comes with the timer, one period later.
void TSetupSupporterPrivate::ReportTotalFailure()
{
    const int answer
        = TMessageBox::Show(Translated(TotalFailureText), Translated(TotalFailureCaption),
                            MB_RETRYCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_SETFOREGROUND | MB_TOPMOST);
    if (answer == IDRETRY)
        q->SetCalibrating(true);
    else
        q->StopCalibration(q);
}
