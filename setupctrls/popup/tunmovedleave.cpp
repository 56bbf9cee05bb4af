#include "tunmovedleave_p.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QTimer>
#include <utility>

TUnmovedLeave::TUnmovedLeave(QObject *parent)
    : QObject(parent)
{
}

void TUnmovedLeave::Start(std::function<void(const QWidget *, QPoint)> seen)
{
    FSeen = std::move(seen);
    FTelling = false;
    if (!FWatching && QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    FWatching = true;
}

void TUnmovedLeave::Stop()
{
    FSeen = nullptr;
    FTelling = false;
    StopWatching();
}

void TUnmovedLeave::StopWatching()
{
    if (FWatching && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    FWatching = false;
}

// The pointer coming back into a window is told to its widgets from the
// window down, each with the same screen position; the first one seen is
// enough. What the verdict runs may open, pin or close windows, which is
// not done while Qt is still handing the event on.
bool TUnmovedLeave::eventFilter(QObject *watched, QEvent *event)
{
    QPoint at;
    switch (event->type()) {
    case QEvent::Enter:
        at = static_cast<QEnterEvent *>(event)->globalPosition().toPoint();
        break;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
        at = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
        break;
    default:
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    StopWatching();
    FTelling = true;
    const QPointer<QWidget> over = static_cast<QWidget *>(watched);
    QTimer::singleShot(0, this, [this, over, at] {
        if (!std::exchange(FTelling, false))
            return; // stopped meanwhile: the pointer came back to the circle, or the popup closed
        if (const std::function<void(const QWidget *, QPoint)> seen = std::exchange(FSeen, nullptr))
            seen(over.data(), at);
    });
    return false;
}
