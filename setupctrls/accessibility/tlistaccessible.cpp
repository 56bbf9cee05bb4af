#include "tlistaccessible_p.h"

#include "tlistspeech_p.h"
#include "tradiopanel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <algorithm>
#include <typeinfo>

TListAccessible::TListAccessible(QComboBox *list)
    : QAccessibleWidget(list, QAccessible::ComboBox)
{
}

QAccessibleInterface *TListAccessible::Create(const QString &, QObject *object)
{
    auto *list = qobject_cast<QComboBox *>(object);
    const QWidget *parent = list ? list->parentWidget() : nullptr;
    if (!parent || typeid(*parent) != typeid(TRadioPanel) || list->isEditable())
        return nullptr;
    // Asked for only while assistive technology listens: only then are the
    // changes worth telling.
    TListSpeech::Watch(list);
    return new TListAccessible(list);
}

QComboBox *TListAccessible::List() const
{
    return static_cast<QComboBox *>(widget());
}

QString TListAccessible::Entry() const
{
    return List()->currentText();
}

void *TListAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// The name is the entry, as Qt gives a combo box on Linux; the label comes
// through the buddy relation.
QString TListAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name || t == QAccessible::Value)
        return Entry();
    return QAccessibleWidget::text(t);
}

// The drop-down list is the one child, as with Qt's own combo box.
int TListAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface *TListAccessible::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
}

int TListAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child && child->object() == List()->view() ? 0 : -1;
}

QStringList TListAccessible::actionNames() const
{
    return QStringList(showMenuAction()) + QAccessibleWidget::actionNames();
}

void TListAccessible::doAction(const QString &actionName)
{
    if (actionName == showMenuAction() || actionName == pressAction())
        List()->showPopup();
    else
        QAccessibleWidget::doAction(actionName);
}

void TListAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const bool whole = selectionIndex == 0 && selectionCount() == 1;
    *startOffset = 0;
    *endOffset = whole ? characterCount() : 0;
}

int TListAccessible::selectionCount() const
{
    return characterCount() > 0 ? 1 : 0;
}

int TListAccessible::cursorPosition() const
{
    return 0;
}

QString TListAccessible::text(int startOffset, int endOffset) const
{
    const QString entry = Entry();
    if (endOffset < 0 || endOffset > entry.size())
        endOffset = int(entry.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return entry.mid(startOffset, endOffset - startOffset);
}

int TListAccessible::characterCount() const
{
    return int(Entry().size());
}

// The entry stands in the list's box; no single character has a place of
// its own there.
QRect TListAccessible::characterRect(int) const
{
    return QRect();
}

int TListAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

QString TListAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return QString();
}
