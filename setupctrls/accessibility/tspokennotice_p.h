#pragma once

#include <QWidget>

// A notice for screen readers about a change that happened away from the
// focus, such as the mode list following the jumper that was toggled. Qt on
// Linux reports a changed name without the new text, which screen readers
// cannot speak; a notification that appears is spoken with its name. The
// notice is an invisible child of the window: nothing changes on screen.
class TSpokenNotice : public QWidget {
    Q_OBJECT
public:
    // Has screen readers say `text` for `window` (its top-level window).
    static void Say(QWidget *window, const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    explicit TSpokenNotice(QWidget *window);
};
