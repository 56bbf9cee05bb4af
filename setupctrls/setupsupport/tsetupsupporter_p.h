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
// events, its timer, the windows and the title label it built, and the
// calibration cycle's state and entries. The component set's own parts and
// the tests reach them through Of().
class TSetupSupporterPrivate {
public:
    static TSetupSupporterPrivate &Of(const TSetupSupporter &supporter) { return *supporter.d; }

    QLabel *HeaderLabel() const { return FHeaderLabel; }
    THelpForm *HelpForm() const { return FHelpForm; }
    TTechForm *TechForm() const { return FTechForm; }
    TPCIForm *PCIForm() const { return FPCIForm; }
    bool TimerRunning() const { return FTimerWindow->Running(); }
    // Hides the window of a close button; throws std::invalid_argument for
    // a sender that is no control.
    static void CloseButtonClick(QObject *sender);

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
