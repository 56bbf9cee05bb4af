/*
 * An event filter on the application keeps a single flag, raised by navigation keys or Show() and
 * lowered by a mouse press; Visible() reports it, as false until Watch() has run.
 */
#include "tfocuscues_p.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

TFocusCues *TFocusCues::FInstance = nullptr;

TFocusCues::TFocusCues(QObject *parent)
    : QObject(parent)
{
}

void TFocusCues::Watch()
{
    if (FInstance || !qApp)
        return;
    FInstance = new TFocusCues(qApp);
    qApp->installEventFilter(FInstance);
    // The application owns the filter as its child; clearing the pointer when it dies lets Watch()
    // start again and keeps Visible() off a deleted object.
    connect(FInstance, &QObject::destroyed, [] { FInstance = nullptr; });
}

bool TFocusCues::Visible()
{
    return FInstance && FInstance->FVisible;
}

void TFocusCues::Show()
{
    if (FInstance)
        FInstance->SetVisible(true);
}

bool TFocusCues::eventFilter(QObject *watched, QEvent *event)
{
    // A key event reaches the window first and then each widget on its way;
    // the first sighting decides.
    if (!watched->isWidgetType())
        return false;
    if (event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            SetVisible(true);
            break;
        default:
            break;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        SetVisible(false);
    }
    return false;
}

void TFocusCues::SetVisible(bool visible)
{
    if (visible == FVisible)
        return;
    FVisible = visible;
    // The filter runs before Tab moves the focus, so this repaints the widget about to lose it.
    if (QWidget *focused = QApplication::focusWidget())
        focused->update();
}
