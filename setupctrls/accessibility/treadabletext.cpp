/*
 * Widens a text widget's interaction flags, and drops Qt's cached accessibility interfaces for a
 * whole window so that the next query builds new ones.
 */
#include "treadabletext_p.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

void TReadableText::WithCaret(QWidget *text)
{
    // Added to the flags already set, so an editable text stays editable; other widget types are
    // left alone.
    const Qt::TextInteractionFlags flags = Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard;
    if (auto *plain = qobject_cast<QPlainTextEdit *>(text))
        plain->setTextInteractionFlags(plain->textInteractionFlags() | flags);
    else if (auto *rich = qobject_cast<QTextEdit *>(text))
        rich->setTextInteractionFlags(rich->textInteractionFlags() | flags);
}

void TReadableText::Renew(QWidget *window)
{
    if (!QAccessible::isActive())
        return;
    // findChildren searches every depth but leaves out the window itself.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : widgets)
        if (QAccessibleInterface *known = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
}
