#pragma once

#include <QProxyStyle>

class QMenu;

// Menu entries that can carry a check mark show it when checked and
// nothing at all when not, rather than an empty check box: a menu of places
// with marks on the open ones, not a list of switches. The entries keep
// their checkable state and their place for the mark.
class TCheckMarkMenuStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Gives `menu` a style of this kind, owned by the menu.
    static void Apply(QMenu *menu);

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    TCheckMarkMenuStyle();
};
