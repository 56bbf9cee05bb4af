#pragma once

#include <QAccessibleWidget>

class QComboBox;

// What assistive technology is told about a pick-only list on an option
// panel: a combo box labelled by its buddy label, whose text is the entry
// it shows. Qt's own combo box offers no selection on Linux, and screen
// readers take a combo box's change of name for noise, so they would hear
// neither the entry nor its changes. Here the entry is the list's text,
// selected as a whole, and a new entry is reported as a text change: a
// screen reader speaks selected text that appears in the focused control,
// and reads the text as the list's value.
class TListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TListAccessible(QComboBox *list);

    // The factory Qt asks for the interface of each object: lists whose
    // parent is exactly an option panel.
    static QAccessibleInterface *Create(const QString &className, QObject *object);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // The text: the entry, selected as a whole, the cursor at its start.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override;
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QComboBox *List() const;
    QString Entry() const;
};
