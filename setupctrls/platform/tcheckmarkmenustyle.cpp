/*
 * Draws a checkable but unchecked menu entry as if it were a plain one, by handing the base style
 * an altered copy of the option; other drawing passes through unchanged.
 */
#include "tcheckmarkmenustyle_p.h"

#include <QMenu>
#include <QStyleOptionMenuItem>

TCheckMarkMenuStyle::TCheckMarkMenuStyle() = default;

void TCheckMarkMenuStyle::Apply(QMenu *menu)
{
    auto *style = new TCheckMarkMenuStyle;
    // QWidget::setStyle() takes no ownership, so this parent link is what deletes the style
    // together with its menu.
    style->setParent(menu);
    menu->setStyle(style);
}

void TCheckMarkMenuStyle::drawControl(ControlElement element, const QStyleOption *option,
                                      QPainter *painter, const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (element == CE_MenuItem && item && item->checkType != QStyleOptionMenuItem::NotCheckable
        && !item->checked) {
        QStyleOptionMenuItem unmarked(*item);
        unmarked.checkType = QStyleOptionMenuItem::NotCheckable;
        QProxyStyle::drawControl(element, &unmarked, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
