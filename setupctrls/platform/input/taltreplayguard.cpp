#include "taltreplayguard_p.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

TAltReplayGuard *TAltReplayGuard::FInstance = nullptr;

TAltReplayGuard::TAltReplayGuard(QObject *parent)
    : QObject(parent)
{
}

void TAltReplayGuard::Install()
{
    if (FInstance || !qApp)
        return;
    FInstance = new TAltReplayGuard(qApp);
    qApp->installEventFilter(FInstance);
    connect(FInstance, &QObject::destroyed, [] { FInstance = nullptr; });
}

bool TAltReplayGuard::IsAlt(const QEvent *event)
{
    return static_cast<const QKeyEvent *>(event)->key() == Qt::Key_Alt;
}

// The shortcut check comes the moment a key goes down, before any key event
// is held back, so it tells when the Alt really went down. A key delivered
// again is no longer spontaneous.
bool TAltReplayGuard::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride && IsAlt(event)) {
        FMenuOpenAtAlt = qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr;
        return false;
    }
    if (event->type() != QEvent::KeyPress || event->spontaneous() || !IsAlt(event))
        return false;
    return !FMenuOpenAtAlt && qobject_cast<QMenu *>(QApplication::activePopupWidget());
}
