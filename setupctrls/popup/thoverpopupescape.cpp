#include "thoverpopupescape_p.h"

#include "tboardhighlight.h"
#include "tboardhighlight_p.h"
#include "tpopupform_p.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

THoverPopupEscape::THoverPopupEscape(QWidget *window)
    : QObject(window)
    , FWindow(window)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void THoverPopupEscape::Watch(QWidget *window)
{
    if (window && !window->findChild<THoverPopupEscape *>(QString(), Qt::FindDirectChildrenOnly))
        new THoverPopupEscape(window);
}

// Esc is taken before the window's controls see it: one of them may hold
// the focus and swallow the key without a use for it, as the menu bar does
// once it has been worked from the keyboard. A list or menu that is open
// is a window of its own and keeps its Esc.
bool THoverPopupEscape::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const auto *widget = qobject_cast<QWidget *>(watched);
    return key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier && widget
        && widget->window() == FWindow && CloseHoverPopups();
}

bool THoverPopupEscape::CloseHoverPopups()
{
    bool closed = false;
    for (TBoardHighlight *highlight : FWindow->findChildren<TBoardHighlight *>()) {
        TPopupForm *popup = TBoardHighlightPrivate::Of(*highlight).Popup();
        if (popup && popup->isVisible() && !highlight->Pinned()) {
            popup->close();
            closed = true;
        }
    }
    return closed;
}
