#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Follows the minimising of the window that owns a secondary window (a
// popup, the help window): not every window manager takes an owned window
// off the screen with its owner, so the owned window does it itself.
class TOwnerMinimising : public QObject {
    Q_OBJECT
public:
    // From now on, runs `minimised` when `owned`'s owner window (its parent
    // widget's window) is minimised and `restored` when it comes back. The
    // watch ends with `owned`.
    static void Follow(QWidget *owned, std::function<void()> minimised,
                       std::function<void()> restored = {});

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TOwnerMinimising(QWidget *owned, QWidget *owner);

    QPointer<QWidget> FOwner;
    bool FMinimised = false;
    std::function<void()> FMinimisedHandler;
    std::function<void()> FRestoredHandler;
};
