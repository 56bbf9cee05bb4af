#include "tpointermotion_p.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>

TPointerMotion *TPointerMotion::FInstance = nullptr;

TPointerMotion::TPointerMotion(QObject *parent)
    : QObject(parent)
{
}

void TPointerMotion::Watch()
{
    if (FInstance || !qApp)
        return;
    FInstance = new TPointerMotion(qApp);
    qApp->installEventFilter(FInstance);
    connect(FInstance, &QObject::destroyed, [] { FInstance = nullptr; });
}

bool TPointerMotion::RestsAt(QPoint global)
{
    return FInstance && FInstance->FKnown && FInstance->FLastGlobal == global;
}

// Only events that reach a widget count: Qt hands the window a mouse move
// first and sends the enter notifications it causes before the widget gets
// the move, so at an enter the last widget event is still the one before.
bool TPointerMotion::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        if (watched->isWidgetType()) {
            FLastGlobal = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            FKnown = true;
        }
        break;
    case QEvent::Enter:
        // The pointer came into a window elsewhere than it last moved: it
        // moved where no widget saw it, as over a frame or another
        // program's window under Wayland, where the pointer's place is
        // known only over the program's own windows.
        if (FKnown && static_cast<QEnterEvent *>(event)->globalPosition().toPoint() != FLastGlobal)
            FKnown = false;
        break;
    case QEvent::Leave:
        // Left for somewhere else: coming back to the same place later is
        // a move of its own, not a window going away above a resting pointer.
        if (FKnown && QCursor::pos() != FLastGlobal)
            FKnown = false;
        break;
    default:
        break;
    }
    return false;
}
