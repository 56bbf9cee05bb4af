#include "tframeextentswatch_p.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

constexpr char ExtentsName[] = "_NET_FRAME_EXTENTS";

} // namespace

TFrameExtentsWatch::TFrameExtentsWatch(QWidget *window, std::function<void()> changed)
    : FWindow(window)
    , FChanged(std::move(changed))
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(ExtentsName), ExtentsName), nullptr);
    if (!reply)
        return;
    FExtentsAtom = reply->atom;
    std::free(reply);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TFrameExtentsWatch::~TFrameExtentsWatch()
{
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
    if (notify->atom == FExtentsAtom && notify->window == FWindow->internalWinId())
        QMetaObject::invokeMethod(FWindow, FChanged, Qt::QueuedConnection);
    return false;
}
