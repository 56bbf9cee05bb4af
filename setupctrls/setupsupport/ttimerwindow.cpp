/*
 * Holds at most one timer, whose id is zero while none runs.
 */
#include "ttimerwindow_p.h"

TTimerWindow::TTimerWindow(TWndProc wndProc, QObject *parent)
    : QObject(parent), FWndProc(std::move(wndProc))
{
}

TTimerWindow::~TTimerWindow()
{
    Stop();
}

bool TTimerWindow::Start(int periodMs)
{
    // Overwriting a live id would leave its timer running with nothing to kill it.
    Stop();
    FTimerId = startTimer(periodMs);
    return FTimerId != 0;
}

void TTimerWindow::Stop()
{
    if (FTimerId == 0)
        return;
    killTimer(FTimerId);
    FTimerId = 0;
}

bool TTimerWindow::event(QEvent *message)
{
    if (FWndProc && FWndProc(message))
        return true;
    return QObject::event(message);
}
