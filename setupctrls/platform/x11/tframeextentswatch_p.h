#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <functional>

class QWidget;

// Tells when the window manager sets or changes the frame it puts around a
// window (on X11 the window's _NET_FRAME_EXTENTS). A window manager may
// frame a window without moving or resizing its client area, and then Qt
// sends the widget no event at all: kwin can map a window at the client
// place it was asked for and only then say that a title bar stands above it.
class TFrameExtentsWatch : public QAbstractNativeEventFilter {
public:
    // Runs `changed` after Qt has taken in each new frame of `window`, for
    // as long as the watch lives. Does nothing on platforms other than X11.
    TFrameExtentsWatch(QWidget *window, std::function<void()> changed);
    ~TFrameExtentsWatch() override;
    TFrameExtentsWatch(const TFrameExtentsWatch &) = delete;
    TFrameExtentsWatch &operator=(const TFrameExtentsWatch &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    QPointer<QWidget> FWindow;
    std::function<void()> FChanged;
    quint32 FExtentsAtom = 0;
};
