#pragma once

#include "tapplication.h"

#include <QPointer>
#include <QWidget>

// What the application keeps behind its d-pointer: the main form, and the
// idle handler with the state that decides when it is due.
class TApplicationPrivate {
public:
    explicit TApplicationPrivate(TApplication *application) : q(application) {}

    // Posts the idle call when the queue has drained after new events.
    void QueueIdleIfDue();
    void RunIdle();

    TApplication *const q;
    QPointer<QWidget> FMainForm;
    TApplication::TIdleEvent FOnIdle;
    bool FIdlePosted = false;
    bool FEventsSinceIdle = true;
};
