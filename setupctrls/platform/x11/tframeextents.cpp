/*
 * Reads a window's frame extents from the X server and remembers them by window id. Announced
 * looks in the cache first and calls ReadFrame only for a window that has no entry. The cache is
 * itself a native event filter and drops an entry when the window's property changes or the window
 * is destroyed, so the next call reads afresh. Without an xcb connection the atom is 0 and nothing
 * is read or cached.
 */
#include "tframeextents_p.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

constexpr char ExtentsName[] = "_NET_FRAME_EXTENTS";

xcb_connection_t *Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The frames read so far, by window; a change of a window's property, or
// the window's end, drops what was read for it.
class TKnownFrames final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit TKnownFrames(quint32 atom)
        : QObject(qApp)
        , FAtom(atom)
    {
        // As a child of the application the cache is deleted with it, and the filter's base class
        // unregisters itself on destruction.
        qApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        // The top bit marks an event sent by another client; without masking it such an event
        // would match neither type.
        const int type = event->response_type & ~0x80;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (notify->atom == FAtom)
                Frames.remove(notify->window);
        } else if (type == XCB_DESTROY_NOTIFY) {
            Frames.remove(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window);
        }
        return false;
    }

    // An empty optional is an answer too: the property was read and held no usable frame, which is
    // not asked again until it changes.
    QHash<quint32, std::optional<QMargins>> Frames;

private:
    const quint32 FAtom;
};

TKnownFrames *KnownFrames(quint32 atom)
{
    // Becomes null when the application deletes the cache, so a later application object gets a
    // new one.
    static QPointer<TKnownFrames> known;
    if (!known)
        known = new TKnownFrames(atom);
    return known;
}

std::optional<QMargins> ReadFrame(xcb_connection_t *connection, quint32 window, quint32 atom)
{
    // The length is counted in 32-bit units: 4 of them make the 16 bytes tested below.
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> extents;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4 * 4) {
        // The property's order differs from that of QMargins: values 1, 2, 30, 4 become left 1,
        // top 30, right 2, bottom 4.
        const auto *value = static_cast<const quint32 *>(xcb_get_property_value(reply));
        // left, right, top, bottom
        extents = QMargins(int(value[0]), int(value[2]), int(value[1]), int(value[3]));
    }
    std::free(reply);
    return extents;
}

} // namespace

quint32 TFrameExtents::Atom()
{
    xcb_connection_t *connection = Connection();
    if (!connection)
        return 0;
    // Interned by the first call that has a connection; the return above keeps a call without one
    // from fixing the value at 0.
    static const quint32 atom = [connection] {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, std::strlen(ExtentsName), ExtentsName), nullptr);
        const quint32 interned = reply ? reply->atom : 0;
        std::free(reply);
        return interned;
    }();
    return atom;
}

std::optional<QMargins> TFrameExtents::Announced(const QWidget *window)
{
    // Only a top-level widget whose native window exists is looked up, and looking does not create
    // one.
    if (!window->isWindow() || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    const quint32 atom = Atom();
    if (!atom)
        return std::nullopt;
    // Watched before it is read, so that no change slips between the two.
    TKnownFrames *known = KnownFrames(atom);
    const auto id = quint32(window->internalWinId());
    auto found = known->Frames.constFind(id);
    if (found == known->Frames.constEnd())
        found = known->Frames.insert(id, ReadFrame(Connection(), id, atom));
    return *found;
}
