#include "tscreen.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

QSize TScreen::Size()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize();
}

QPoint TScreen::CursorPos()
{
    return QCursor::pos();
}
