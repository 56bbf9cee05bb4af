/*
 * Turns an owner window's state changes into two callbacks. Follow makes the follower a child of
 * the owned widget, which deletes it, while the owner is only watched.
 */
#include "townerminimising_p.h"

#include <QEvent>
#include <QWidget>

TOwnerMinimising::TOwnerMinimising(QWidget *owned, QWidget *owner)
    : QObject(owned)
    , FOwner(owner)
    , FMinimised(owner->isMinimized())
{
    owner->installEventFilter(this);
}

void TOwnerMinimising::Follow(QWidget *owned, std::function<void()> minimised,
                              std::function<void()> restored)
{
    QWidget *owner = owned->parentWidget() ? owned->parentWidget()->window() : nullptr;
    if (!owner)
        return;
    auto *follower = new TOwnerMinimising(owned, owner);
    follower->FMinimisedHandler = std::move(minimised);
    follower->FRestoredHandler = std::move(restored);
}

bool TOwnerMinimising::eventFilter(QObject *watched, QEvent *event)
{
    // Maximising sends this event as well; comparing with the last state seen lets only a real
    // change through.
    if (watched == FOwner && event->type() == QEvent::WindowStateChange
        && FOwner->isMinimized() != FMinimised) {
        FMinimised = FOwner->isMinimized();
        const std::function<void()> &handler = FMinimised ? FMinimisedHandler : FRestoredHandler;
        // Either handler may be empty, as `restored` is by default, and calling an empty
        // std::function throws.
        if (handler)
            handler();
    }
    return false;
}
