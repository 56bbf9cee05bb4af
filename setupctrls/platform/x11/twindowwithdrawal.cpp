/*
 * Sends the root window a synthetic UnmapNotify naming the given window, with the two substructure
 * masks through which a window manager listens there.
 */
#include "twindowwithdrawal_p.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

void TWindowWithdrawal::Confirm(QWidget *window)
{
    // Without the test for a created window, winId() below would create a native window just to
    // withdraw it.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->isWindow()
        || !window->testAttribute(Qt::WA_WState_Created))
        return;
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // xcb_send_event copies 32 bytes, whatever the event's own size.
    union {
        xcb_unmap_notify_event_t Unmap;
        char Padded[32];
    } event{};
    event.Unmap.response_type = XCB_UNMAP_NOTIFY;
    event.Unmap.event = root;
    event.Unmap.window = window->winId();
    event.Unmap.from_configure = false;
    xcb_send_event(connection, false, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   event.Padded);
    // xcb only buffers the request; the flush sends it now.
    xcb_flush(connection);
}
