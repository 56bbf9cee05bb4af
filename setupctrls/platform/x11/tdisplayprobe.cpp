/*
 * Tests for a display server by opening a stream connection to its local socket and closing it at
 * once. The X and the Wayland check each turn a display value into a socket path and hand it to
 * LocalSocketAnswers. Why a listening X server still turns a client away takes a full xcb
 * connection, made and dropped in XConnectionRefusal.
 */
#include "tdisplayprobe_p.h"

#include <QtGlobal>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

bool TDisplayProbe::XServerAnswers(const QByteArray &display)
{
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0)
        return false;
    const QByteArray host = display.left(colon);
    if (!host.isEmpty() && host != "unix")
        return true;
    // For ":0.1" this is "0.1"; cutting at the dot leaves "0", and so the socket X0, since screens
    // share their server's socket.
    QByteArray number = display.mid(colon + 1);
    const qsizetype screen = number.indexOf('.');
    if (screen >= 0)
        number.truncate(screen);
    if (number.isEmpty())
        return false;
    for (const char digit : number)
        if (digit < '0' || digit > '9')
            return false;
    const QByteArray socket = "/tmp/.X11-unix/X" + number;
    // The leading zero byte names an abstract socket, which has no file; the socket file is tried
    // only when that fails.
    return LocalSocketAnswers(QByteArray(1, '\0') + socket) || LocalSocketAnswers(socket);
}

bool TDisplayProbe::WaylandServerAnswers(const QByteArray &display)
{
    if (display.isEmpty())
        return false;
    if (display.startsWith('/'))
        return LocalSocketAnswers(display);
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && LocalSocketAnswers(runtime + '/' + display);
}

bool TDisplayProbe::LocalSocketAnswers(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Keeps the copy below within sun_path, with at least one byte to spare for a file path's
    // closing zero.
    if (path.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), path.size());
    const int handle = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (handle < 0)
        return false;
    // An abstract name is delimited by this length alone, so counting the unused zeros of sun_path
    // would name a different socket.
    const socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + path.size());
    const bool answers = ::connect(handle, reinterpret_cast<const sockaddr *>(&address), length) == 0;
    ::close(handle);
    return answers;
}

QString TDisplayProbe::XConnectionRefusal(const QByteArray &display)
{
    // xcb_connect returns an object even when it fails, so the error is read from it and it is
    // released in either case.
    xcb_connection_t *connection = xcb_connect(display.constData(), nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    switch (error) {
    case 0:
        return QString();
    case XCB_CONN_ERROR:
        return QStringLiteral("the X server refused the connection (is XAUTHORITY right for it?)");
    case XCB_CONN_CLOSED_PARSE_ERR:
        return QStringLiteral("not a display name");
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return QStringLiteral("the X server has no such screen");
    default:
        return QStringLiteral("the connection to the X server failed (error %1)").arg(error);
    }
}
