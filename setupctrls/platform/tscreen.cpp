/*
 * Answers where the pointer is and which monitor a widget's window stands on. Both area queries go
 * through Of, which falls back to the primary screen. With no screen at all, the size and the
 * areas come back empty.
 */
#include "tscreen_p.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QSize TScreen::Size()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

QPoint TScreen::CursorPos()
{
    return QCursor::pos();
}

bool TScreen::WindowPlacesKnown()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

QScreen *TScreen::Of(const QWidget *widget)
{
    const QWidget *window = widget ? widget->window() : nullptr;
    QScreen *best = nullptr;
    if (window && window->isVisible()) {
        const QRect frame = window->frameGeometry();
        qint64 bestShare = 0;
        for (QScreen *screen : QGuiApplication::screens()) {
            const QRect shared = screen->geometry().intersected(frame);
            // A screen apart from the frame shares an empty rectangle, so 0, and the strict
            // comparison below passes it over; on a tie the screen listed first stays.
            const qint64 share = qint64(shared.width()) * shared.height();
            if (share > bestShare) {
                bestShare = share;
                best = screen;
            }
        }
    }
    return best ? best : QGuiApplication::primaryScreen();
}

QRect TScreen::AreaOf(const QWidget *widget)
{
    const QScreen *screen = Of(widget);
    return screen ? screen->geometry() : QRect();
}

QRect TScreen::WorkAreaOf(const QWidget *widget)
{
    const QScreen *screen = Of(widget);
    return screen ? screen->availableGeometry() : QRect();
}
