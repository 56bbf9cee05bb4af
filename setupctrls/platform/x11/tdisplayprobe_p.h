#pragma once

#include <QByteArray>
#include <QString>

// Whether a display server is there to talk to, asked before the
// application object exists: Qt aborts when its platform finds no display,
// and a platform choice made afterwards comes too late.
class TDisplayProbe {
public:
    // Whether an X server accepts connections at `display` (a DISPLAY
    // value). ":0", ":0.0" and "unix:0" are local servers, listening on an
    // abstract socket, a socket file or both; a server on another host is
    // taken to be there, since only the connection itself could tell.
    static bool XServerAnswers(const QByteArray &display);
    // Whether a Wayland compositor accepts connections at `display` (a
    // WAYLAND_DISPLAY value: a socket name in XDG_RUNTIME_DIR or a path).
    static bool WaylandServerAnswers(const QByteArray &display);
    // Why an X server at `display` that answers turns a client away (an
    // authorisation it does not accept, a screen it lacks), or empty when a
    // client can connect. It connects and authorises as Qt would.
    static QString XConnectionRefusal(const QByteArray &display);

private:
    // Whether a server accepts a connection on the local socket `path`; an
    // abstract socket's path begins with a zero byte.
    static bool LocalSocketAnswers(const QByteArray &path);
};
