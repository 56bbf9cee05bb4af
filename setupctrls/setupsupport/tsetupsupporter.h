#pragma once

#include "setupctrls_export.h"

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QAbstractButton;
class QListWidget;
class TApplication;
class THelpForm;
class TPCIForm;
class TSetupSupporterPrivate;
class TTechForm;

// The non-visual component that gives a settings program its standard
// frame: the title line across the main window, the help window that opens
// by itself shortly after start, the technical-support window and, when the
// host supplies card texts, the installed-cards window with its menu
// command. Its 100 ms timer serves the first showing of the help window and
// the calibration cycle, in which the host reads a card's channels into the
// read-out lists of the registered calibration entries.
//
// The windows and the label belong to the main window, which destroys them
// with itself. Nothing is built before the first idle moment: the host hooks
// the application's idle event to ApplicationIdle.
class SETUPCTRLS_EXPORT TSetupSupporter : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString CompanyName MEMBER CompanyName)
    Q_PROPERTY(QString CardNameA MEMBER CardNameA)
    Q_PROPERTY(QString CardNameB MEMBER CardNameB)
    Q_PROPERTY(bool UseCardNameB MEMBER UseCardNameB)
    Q_PROPERTY(QString CallHow MEMBER CallHow)
    Q_PROPERTY(bool MultiPort MEMBER MultiPort)
    Q_PROPERTY(quint8 Channels MEMBER Channels)
    Q_PROPERTY(bool ChangeButtons MEMBER ChangeButtons)
    Q_PROPERTY(bool bSeries MEMBER bSeries)
    Q_PROPERTY(QString HelpFile MEMBER HelpFile)
    Q_PROPERTY(int TimerPeriod MEMBER TimerPeriod)
    Q_PROPERTY(QString SupportText MEMBER SupportText)
    Q_PROPERTY(QString TitleText MEMBER TitleText)
    Q_PROPERTY(QString NotFoundText MEMBER NotFoundText)
public:
    using TNotifyEvent = std::function<void(QObject *sender)>;
    using TPCIEvent = std::function<QString(QObject *sender, int cardIndex)>;
    using TCalibEvent = std::function<QString(QObject *sender, quint8 channel, bool &itsAllBad)>;

    static constexpr int MaxCalibEntries = 256;
    static constexpr int TimerPeriodMs = 100;

    explicit TSetupSupporter(QObject *owner = nullptr);
    ~TSetupSupporter() override;

    QString CompanyName;
    QString CardNameA;
    QString CardNameB;
    bool UseCardNameB = false;
    QString CallHow;
    bool MultiPort = false;
    quint8 Channels = 8;
    bool ChangeButtons = true;
    bool bSeries = true;
    // An RTF document that the help window shows in place of the text
    // built from the names above; empty for that text. One that is not a
    // regular file or is larger than the limit is refused, with a warning.
    QString HelpFile;
    static constexpr qint64 MaxHelpFileBytes = 2 * 1024 * 1024;
    // Milliseconds from the windows being built to the help window showing
    // by itself, and between two calibration passes.
    int TimerPeriod = TimerPeriodMs;
    // What the support window says, {CompanyName} and {CallHow} standing
    // for the names above; and the title line with the cards found and with
    // none, {Card} standing for the card's name (with " Series", or with
    // " Series Card" when none is found, while bSeries is set).
    QString SupportText;
    QString TitleText = QStringLiteral("{Card} Settings Program");
    QString NotFoundText = QStringLiteral("No {Card} Found");

    const TNotifyEvent &OnBeginCalib() const;
    void SetOnBeginCalib(TNotifyEvent handler);
    TPCIEvent OnGetCardString;
    TCalibEvent OnGetCalibString;
    // Kept for the host; the supporter never calls it.
    TNotifyEvent OnStopButtonClick;
    TNotifyEvent OnStartButtonClick;

    // CardNameB when UseCardNameB is set, else CardNameA.
    QString CardName() const;

    // The handler of the application's idle event: runs once, then builds
    // the windows.
    void ApplicationIdle(TApplication *sender, bool &done);
    void BuildWindows();

    void UpdateTimer();
    bool TimerWndProc(QEvent *message);
    void TimerTick();

    void CloseButtonClick(QObject *sender);
    void DisplayPCIClick(QObject *sender);

    // Calibration: the host registers its entries, then starts a cycle with
    // SetCalibrating(true). Throws std::length_error beyond MaxCalibEntries.
    int AddCalibEntry(QListWidget **readout, QAbstractButton **button, QWidget **hideControl);
    bool Calibrating() const;
    void SetCalibrating(bool value);
    void StopCalibration(QObject *sender);
    void WriteChannelLine(quint8 channel, const QString &text);

    QLabel *HeaderLabel() const;
    THelpForm *HelpForm() const;
    TTechForm *TechForm() const;
    TPCIForm *PCIForm() const;
    bool HelpPending() const;
    bool TimerRunning() const;

private:
    void BuildHeaderLabel(QWidget *mainForm);
    void BuildHelpForm(QWidget *mainForm, const QString &cardName);
    QString HelpText(const QString &cardName) const;
    void BuildTechForm(QWidget *mainForm);
    bool BuildPCIForm(QWidget *mainForm, const QString &cardName);
    void AddDisplayPCICommand(QWidget *mainForm, const QString &cardName);
    bool ListCards();
    void SetTitle(bool cardsFound, const QString &cardName);
    void ConnectCloseButton(QAbstractButton *button);

    void CalibrationPass();
    void HideEntryControls();
    bool ReadChannels();
    void ReportNotAssigned();
    void ReportTotalFailure();
    void GiveButtonsBack();

    const std::unique_ptr<TSetupSupporterPrivate> d;
};
