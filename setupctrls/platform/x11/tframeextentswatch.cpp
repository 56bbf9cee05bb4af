/*
 * Watches the application's native events for a change of one window's frame extents and queues
 * the callback on that window. The atom taken at construction governs the filter's life: when it
 * is 0, none is installed and the destructor removes none.
 */
#include "tframeextentswatch_p.h"

#include "tframeextents_p.h"

#include <QCoreApplication>
#include <QWidget>
#include <xcb/xcb.h>

TFrameExtentsWatch::TFrameExtentsWatch(QWidget *window, std::function<void()> changed)
    : FWindow(window)
    , FChanged(std::move(changed))
    , FExtentsAtom(TFrameExtents::Atom())
{
    if (FExtentsAtom)
        QCoreApplication::instance()->installNativeEventFilter(this);
}

TFrameExtentsWatch::~TFrameExtentsWatch()
{
    // The application object may already be gone when the watch is destroyed.
    if (FExtentsAtom && QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

// Qt handles the event after this filter, so the call is queued behind it.
bool TFrameExtentsWatch::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != "xcb_generic_event_t" || !FWindow)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & ~0x80) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
    // With the window as context, a queued call is dropped if the window is destroyed before it
    // runs.
    if (notify->atom == FExtentsAtom && notify->window == FWindow->internalWinId())
        QMetaObject::invokeMethod(FWindow, FChanged, Qt::QueuedConnection);
    return false;
}
