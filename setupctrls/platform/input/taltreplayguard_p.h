#pragma once

#include <QObject>

// Keeps Alt+letter from opening a menu and shutting it again at once while
// a screen reader runs. Qt's accessibility bridge then holds every key back
// until the screen reader has seen it and delivers it again afterwards. The
// letter opens its menu at once through its shortcut, so the Alt that went
// down before it can arrive only once the menu is open, where Alt closes a
// menu. An Alt delivered again that went down while no menu was open is
// dropped; an Alt pressed in an open menu still closes it.
class TAltReplayGuard : public QObject {
    Q_OBJECT
public:
    // Starts watching the application's keys; later calls do nothing.
    static void Install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TAltReplayGuard(QObject *parent);

    static bool IsAlt(const QEvent *event);

    static TAltReplayGuard *FInstance;
    bool FMenuOpenAtAlt = false;
};
