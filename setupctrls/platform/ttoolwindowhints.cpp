/*
 * Sets the window type property of a top-level window directly over Qt's own X11 connection, and
 * leaves the window alone when the platform, the connection or an atom is not available.
 */
#include "ttoolwindowhints.h"

#include <QGuiApplication>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    // Waits for the server's reply, so each name costs a round trip.
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    // xcb allocates replies with malloc and leaves them to the caller.
    std::free(reply);
    return atom;
}

} // namespace

void TToolWindowHints::Apply(QWidget *window)
{
    // Other platforms (offscreen among them) may speak to an X server too,
    // but do not manage their windows through it.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window->isWindow())
        return;
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // Order matters: the property lists types by preference, the first one known to the window
    // manager being used.
    const std::array<xcb_atom_t, 2> types{Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                          Atom(connection, "_NET_WM_WINDOW_TYPE_UTILITY")};
    const xcb_atom_t property = Atom(connection, "_NET_WM_WINDOW_TYPE");
    if (property == XCB_ATOM_NONE || types[0] == XCB_ATOM_NONE || types[1] == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window->winId(), property, XCB_ATOM_ATOM,
                        32, types.size(), types.data());
    // xcb only queues the request; flushing sends it now, ahead of the mapping that follows.
    xcb_flush(connection);
}
