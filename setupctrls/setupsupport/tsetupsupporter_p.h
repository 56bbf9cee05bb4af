#pragma once

#include "tcalibentry_p.h"
#include "thelpform_p.h"
#include "tpciform_p.h"
#include "tsetupsupporter.h"
#include "ttechform_p.h"
#include "ttimerwindow_p.h"

#include <QLabel>
#include <QList>
#include <QPointer>

// What the setup supporter keeps behind its d-pointer: its timer, the
// windows and the title label it built, and the calibration cycle's state
// and entries.
class TSetupSupporterPrivate {
public:
    bool FHelpPending = false;
    bool FCalibrating = false;
    TTimerWindow *FTimerWindow = nullptr;
    TSetupSupporter::TNotifyEvent FOnBeginCalib;
    QPointer<QLabel> FHeaderLabel;
    QPointer<TPCIForm> FPCIForm;
    QPointer<THelpForm> FHelpForm;
    QPointer<TTechForm> FTechForm;
    QList<TCalibEntry> FCalibEntries;
};
