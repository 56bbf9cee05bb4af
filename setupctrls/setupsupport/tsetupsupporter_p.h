#pragma once

#include "tcalibentry_p.h"
#include "thelpform_p.h"
#include "tpciform_p.h"
#include "tsetupsupporter.h"
#include "tsupportersettings_p.h"
#include "ttechform_p.h"
#include "ttimerwindow_p.h"

#include <QLabel>
#include <QList>
#include <QPointer>

// What the setup supporter keeps behind its d-pointer: its settings and
// events, its timer, the windows and the title label it built, the
// calibration cycle's state and entries, and the work behind its public
// functions. The component set's own parts and the tests reach them through
// Of().
class TSetupSupporterPrivate {
public:
    explicit TSetupSupporterPrivate(TSetupSupporter *supporter) : q(supporter) {}

    static TSetupSupporterPrivate &Of(const TSetupSupporter &supporter) { return *supporter.d; }

    QLabel *HeaderLabel() const { return FHeaderLabel; }
    THelpForm *HelpForm() const { return FHelpForm; }
    TTechForm *TechForm() const { return FTechForm; }
    TPCIForm *PCIForm() const { return FPCIForm; }
    bool TimerRunning() const { return FTimerWindow->Running(); }
    // Hides the window of a close button; throws std::invalid_argument for
    // a sender that is no control.
    static void CloseButtonClick(QObject *sender);

    void UpdateTimer();
    bool TimerWndProc(QEvent *message);
    void TimerTick();
    void DisplayPCIClick(QObject *sender);
    void WriteChannelLine(quint8 channel, const QString &text);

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

    TSetupSupporter *const q;

    TSupporterSettings FSettings;
    TSetupSupporter::TNotifyEvent FOnBeginCalib;
    TSetupSupporter::TPCIEvent FOnGetCardString;
    TSetupSupporter::TCalibEvent FOnGetCalibString;
    TSetupSupporter::TNotifyEvent FOnStopButtonClick;
    TSetupSupporter::TNotifyEvent FOnStartButtonClick;
    bool FHelpPending = false;
    bool FCalibrating = false;
    TTimerWindow *FTimerWindow = nullptr;
    QPointer<QLabel> FHeaderLabel;
    QPointer<TPCIForm> FPCIForm;
    QPointer<THelpForm> FHelpForm;
    QPointer<TTechForm> FTechForm;
    QList<TCalibEntry> FCalibEntries;
};
