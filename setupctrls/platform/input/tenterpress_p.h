#pragma once

#include <QObject>

// Enter (Return or the keypad's Enter) presses the focused push button or
// tool button in every window, as Space does and as the dialogs of every
// desktop do; Qt does so only inside dialogs. A focused list, check box or
// text keeps its own Enter: a list still chooses with it, and a jumper
// changes with Space only.
class TEnterPress : public QObject {
    Q_OBJECT
public:
    // Starts watching the application's keys; later calls do nothing.
    static void Watch();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TEnterPress(QObject *parent);

    static TEnterPress *FInstance;
};
