/*
 * Makes a circle usable from the keyboard: Tab reaches it, Space or Enter opens and pins its
 * popup, and a child ring marks the focus. Attach() creates an event filter that the circle owns
 * and that sees the circle's events before the circle does. OrderByMenu() works on a whole picture
 * panel and reads the menu entries, so it has to run after they are made.
 */
#include "thighlightkeys_p.h"

#include "tboardhighlight.h"
#include "tfocuscues_p.h"
#include "thighlightfocusring_p.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <climits>
#include <utility>

THighlightKeys::THighlightKeys(TBoardHighlight *highlight)
    : QObject(highlight)
    , FHighlight(highlight)
    , FRing(new THighlightFocusRing(highlight))
{
    highlight->setFocusPolicy(Qt::TabFocus);
    highlight->installEventFilter(this);
    TFocusCues::Watch();
}

void THighlightKeys::Attach(TBoardHighlight *highlight)
{
    new THighlightKeys(highlight);
}

bool THighlightKeys::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool opens = key->key() == Qt::Key_Space || key->key() == Qt::Key_Return
            || key->key() == Qt::Key_Enter;
        // Enter on the number pad carries KeypadModifier, which is masked out so that it opens
        // too; Ctrl+Space or Shift+Enter goes on to the circle.
        if (!opens || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        TFocusCues::Show();
        // Not a menu entry as the sender: the popup opens and is pinned
        // whether its entry is checked or not.
        if (!key->isAutoRepeat())
            FHighlight->MenuItemClick(FHighlight);
        // Repeats of a held key are consumed as well, though they open nothing.
        return true;
    }
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        FRing->update();
        return false;
    case QEvent::Resize:
        // A child does not follow its parent's size by itself. Returning false lets the circle
        // handle the event too.
        FRing->setGeometry(FHighlight->rect());
        return false;
    default:
        return false;
    }
}

namespace {

// Where a circle's entry stands: the type menu's place in the bar, then the
// entry's place in it. Circles without an entry go last.
std::pair<int, int> MenuPlace(const TBoardHighlight *highlight)
{
    const QMenuBar *bar = highlight->BoardMenu();
    if (!bar)
        return {INT_MAX, INT_MAX};
    const QList<QAction *> menus = bar->actions();
    for (int m = 0; m < menus.size(); ++m) {
        const QMenu *menu = menus.at(m)->menu();
        if (!menu)
            continue;
        const QList<QAction *> entries = menu->actions();
        for (int e = 0; e < entries.size(); ++e)
            if (entries.at(e)->data().value<QObject *>() == highlight)
                return {m, e};
    }
    return {INT_MAX, INT_MAX};
}

} // namespace

void THighlightKeys::OrderByMenu(QWidget *picture)
{
    QList<TBoardHighlight *> circles = picture->findChildren<TBoardHighlight *>(
        QString(), Qt::FindDirectChildrenOnly);
    // Pairs compare by menu first, so {0, 5} comes before {1, 0}. Circles without an entry compare
    // equal, and the stable sort keeps them in child order.
    std::stable_sort(circles.begin(), circles.end(),
                     [](const TBoardHighlight *a, const TBoardHighlight *b) {
                         return MenuPlace(a) < MenuPlace(b);
                     });
    // Each call places one circle right after the one before it, so the pairs must be chained from
    // the front; fewer than two circles need none.
    for (qsizetype i = 1; i < circles.size(); ++i)
        QWidget::setTabOrder(circles.at(i - 1), circles.at(i));
}
