#pragma once

#include <QPoint>
#include <QSize>

// The whole screen (not the work area) and the pointer, as the components
// place and test their windows against them.
class TScreen {
public:
    static QSize Size();
    static QPoint CursorPos();
};
