#include "tapplication.h"
#include "tapplication_p.h"

#include "taltreplayguard_p.h"
#include "tenterpress_p.h"
#include "tmessagebox_p.h"

#include <QAbstractEventDispatcher>
#include <QEvent>

namespace {
const QEvent::Type IdleEventType = static_cast<QEvent::Type>(QEvent::registerEventType());
}

TApplication::TApplication(int &argc, char **argv)
    : QApplication(argc, argv), d(std::make_unique<TApplicationPrivate>(this))
{
    // The glib dispatcher announces every loop pass, even with events still
    // pending; posting the idle call puts it behind what is already queued.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
            this, [this] { d->QueueIdleIfDue(); });
    TAltReplayGuard::Install();
    TEnterPress::Watch();
}

TApplication::~TApplication() = default;

TApplication *TApplication::Instance()
{
    return qobject_cast<TApplication *>(QCoreApplication::instance());
}

QWidget *TApplication::MainForm() const { return d->FMainForm; }
void TApplication::SetMainForm(QWidget *form) { d->FMainForm = form; }

void TApplication::SetOnIdle(TIdleEvent handler)
{
    d->FOnIdle = std::move(handler);
    d->FEventsSinceIdle = true;
}

bool TApplication::HasIdleHandler() const
{
    return static_cast<bool>(d->FOnIdle);
}

void TApplication::HandleException(const std::exception &error)
{
    TMessageBox::Show(QString::fromUtf8(error.what()), QCoreApplication::applicationName(),
                      MB_OK | MB_ICONERROR);
}

void TApplication::Guard(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &error) {
        HandleException(error);
    }
}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
    if (event->type() != IdleEventType)
        d->FEventsSinceIdle = true;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        HandleException(error);
        return true;
    }
}

bool TApplication::event(QEvent *event)
{
    if (event->type() == IdleEventType) {
        d->RunIdle();
        return true;
    }
    return QApplication::event(event);
}

void TApplicationPrivate::QueueIdleIfDue()
{
    // Only one idle call per time the queue drains: without new events since
    // the last call the loop really is idle and must be allowed to sleep.
    if (!FOnIdle || FIdlePosted || !FEventsSinceIdle)
        return;
    FIdlePosted = true;
    FEventsSinceIdle = false;
    QCoreApplication::postEvent(q, new QEvent(IdleEventType), Qt::LowEventPriority);
}

void TApplicationPrivate::RunIdle()
{
    FIdlePosted = false;
    if (!FOnIdle)
        return;
    bool done = true;
    TApplication::TIdleEvent handler = FOnIdle; // the handler may unhook itself while running
    TApplication::Guard([&] { handler(q, done); });
    if (!done)
        FEventsSinceIdle = true;
}
