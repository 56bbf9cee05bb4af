/*
 * Closes the unpinned popups of a window's highlights when Escape reaches that window. Watch()
 * attaches one filter to a window as its child, and the filter swallows the key only if it closed
 * something.
 */
#include "thoverpopupescape.h"

#include "tboardhighlight.h"
#include "tpopupform.h"

#include <QKeyEvent>
#include <QWidget>

THoverPopupEscape::THoverPopupEscape(QWidget *window)
    : QObject(window)
    , FWindow(window)
{
    window->installEventFilter(this);
}

void THoverPopupEscape::Watch(QWidget *window)
{
    // A filter left by an earlier call is found among the direct children, so watching twice adds
    // no second one.
    if (window && !window->findChild<THoverPopupEscape *>(QString(), Qt::FindDirectChildrenOnly))
        new THoverPopupEscape(window);
}

// The window hears of a key only when none of its controls took it.
bool THoverPopupEscape::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FWindow && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && CloseHoverPopups())
            return true;
    }
    return QObject::eventFilter(watched, event);
}

bool THoverPopupEscape::CloseHoverPopups()
{
    bool closed = false;
    // The search is recursive, so highlights at any depth below the window count.
    for (TBoardHighlight *highlight : FWindow->findChildren<TBoardHighlight *>()) {
        TPopupForm *popup = highlight->Popup();
        if (popup && popup->isVisible() && !highlight->Pinned()) {
            popup->close();
            closed = true;
        }
    }
    return closed;
}
