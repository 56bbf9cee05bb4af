#pragma once

#include <QObject>

class QWidget;

// Esc in a window with highlights closes the popup that hovering opened
// there while the keyboard stayed with the window: content that appears on
// hover can be dismissed without moving the pointer. A pinned popup stays;
// it was put there on purpose and has its own Done.
class THoverPopupEscape : public QObject {
    Q_OBJECT
public:
    // Watches the keys of `window` and of its controls from now on; a window
    // is watched once, however often this is called.
    static void Watch(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit THoverPopupEscape(QWidget *window);
    // Closes every popup of the window's highlights that is open by hover;
    // false when there was none.
    bool CloseHoverPopups();

    QWidget *FWindow;
};
