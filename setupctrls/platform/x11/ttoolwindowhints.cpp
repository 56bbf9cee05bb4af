#include "ttoolwindowhints_p.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <vector>
#include <xcb/xcb.h>

namespace {

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// The value of a window property of one item (a window id), or none.
xcb_window_t WindowProperty(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    xcb_window_t value = XCB_WINDOW_NONE;
    if (reply && xcb_get_property_value_length(reply) == sizeof(xcb_window_t))
        std::memcpy(&value, xcb_get_property_value(reply), sizeof value);
    std::free(reply);
    return value;
}

// The name the running window manager gives itself on its check window.
QByteArray WindowManagerName(xcb_connection_t *connection, xcb_window_t root)
{
    const xcb_window_t check = WindowProperty(connection, root,
                                              Atom(connection, "_NET_SUPPORTING_WM_CHECK"));
    if (check == XCB_WINDOW_NONE)
        return {};
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, check, Atom(connection, "_NET_WM_NAME"),
                         Atom(connection, "UTF8_STRING"), 0, 64),
        nullptr);
    QByteArray name;
    if (reply)
        name = QByteArray(static_cast<const char *>(xcb_get_property_value(reply)),
                          xcb_get_property_value_length(reply));
    std::free(reply);
    return name;
}

void SetAtoms(xcb_connection_t *connection, xcb_window_t window, const char *property,
              const std::vector<const char *> &names)
{
    std::vector<xcb_atom_t> atoms;
    for (const char *name : names)
        atoms.push_back(Atom(connection, name));
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, Atom(connection, property),
                        XCB_ATOM_ATOM, 32, atoms.size(), atoms.data());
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
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_window_t id = window->winId();
    const QByteArray manager = WindowManagerName(connection, root);
    if (manager == "Openbox")
        SetAtoms(connection, id, "_NET_WM_WINDOW_TYPE",
                 {"_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_UTILITY"});
    else if (manager == "Weston WM")
        SetAtoms(connection, id, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_DIALOG"});
    // Set on the unmapped window, the state is read at mapping; Qt keeps
    // what it does not manage itself when it adds its own.
    SetAtoms(connection, id, "_NET_WM_STATE",
             {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    xcb_flush(connection);
}
