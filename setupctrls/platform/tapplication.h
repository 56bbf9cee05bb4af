#pragma once

#include "setupctrls_export.h"

#include <QApplication>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

class TApplicationPrivate;

// The application object. Qt calls into our code from its event loop; no
// exception may unwind through Qt, so every boundary where Qt calls us ends in
// HandleException, which shows the error's message and lets the program go on.
class SETUPCTRLS_EXPORT TApplication : public QApplication {
    Q_OBJECT
public:
    // Raised when the event queue has just become empty. The handler may
    // clear itself (SetOnIdle({})) to run once; `done` is kept for callers
    // that want to ask for another idle call at once by clearing it.
    using TIdleEvent = std::function<void(TApplication *sender, bool &done)>;

    TApplication(int &argc, char **argv);
    ~TApplication() override;

    static TApplication *Instance();

    // The first form the program creates; closing it ends the program.
    QWidget *MainForm() const;
    void SetMainForm(QWidget *form);

    void SetOnIdle(TIdleEvent handler);
    bool HasIdleHandler() const;

    // The standard error report: a message box with the error's message.
    static void HandleException(const std::exception &error);
    // Runs `action`, reporting any exception instead of letting it escape.
    static void Guard(const std::function<void()> &action);

    bool notify(QObject *receiver, QEvent *event) override;

protected:
    bool event(QEvent *event) override;

private:
    const std::unique_ptr<TApplicationPrivate> d;
};
