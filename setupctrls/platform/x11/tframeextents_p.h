#pragma once

#include <QMargins>
#include <QtGlobal>
#include <optional>

class QWidget;

// The frame that the window manager says it puts around a top-level window
// (on X11 the window's _NET_FRAME_EXTENTS), read from the X server. Qt keeps
// its own copy of the frame, which it may take before the window manager
// has framed a window that it maps again and keep at none afterwards. What
// was read is kept until the window manager changes the property, so the
// pointer's frequent looks at a popup's frame cost no round trip.
class TFrameExtents {
public:
    // The announced frame, or nothing: on other platforms, for a window
    // without a native window, or before the window manager said.
    static std::optional<QMargins> Announced(const QWidget *window);
    // The atom of _NET_FRAME_EXTENTS, or 0 where there is no X connection.
    static quint32 Atom();
};
