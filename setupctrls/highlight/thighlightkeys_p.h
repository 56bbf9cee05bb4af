#pragma once

#include <QObject>

class QWidget;

class TBoardHighlight;

// The keyboard for the circles on a picture panel: Tab goes through them in
// the order of their menus, the settings first and the information last,
// and Space or Enter opens the popup of the focused one and pins it, as its
// menu entry does. A focused circle wears a dotted ring only once the
// keyboard is in use (TFocusCues), so the mouse user sees the circles as
// ever.
class THighlightKeys : public QObject {
    Q_OBJECT
public:
    // Makes `highlight` reachable from the keyboard; once per highlight.
    static void Attach(TBoardHighlight *highlight);
    // Chains the circles of `picture` that are listed in a menu in the
    // order of the menu bar; called whenever a circle joins a menu.
    static void OrderByMenu(QWidget *picture);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit THighlightKeys(TBoardHighlight *highlight);

    TBoardHighlight *FHighlight;
    QWidget *FRing;
};
