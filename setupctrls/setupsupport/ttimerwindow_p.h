#pragma once

#include <QObject>
#include <functional>

// An invisible receiver with its own message handler and one timer: every
// event it gets goes first to the handler, and what the handler does not
// take goes to the default handling.
class TTimerWindow : public QObject {
    Q_OBJECT
public:
    using TWndProc = std::function<bool(QEvent *message)>;

    explicit TTimerWindow(TWndProc wndProc, QObject *parent = nullptr);
    ~TTimerWindow() override;

    // Starts the timer afresh with the given period; false when the system
    // refuses a timer.
    bool Start(int periodMs);
    // Stops the timer, whether it runs or not.
    void Stop();
    bool Running() const { return FTimerId != 0; }

protected:
    bool event(QEvent *message) override;

private:
    TWndProc FWndProc;
    int FTimerId = 0;
};
