#pragma once

#include <QAccessibleWidget>

class TRadioPanel;

// What assistive technology is told about an option panel: a named group
// whose controls come in reading order, row by row from the top and left to
// right within a row, as they stand on screen, whatever order they were
// made in. Inside its popup the panel takes the popup's title as its name
// and, as the popup opens, its description lines and sentences as its
// description, so that the focus landing on it says where the user is.
class TRadioPanelAccessible : public QAccessibleWidget {
public:
    explicit TRadioPanelAccessible(TRadioPanel *panel);

    // The factory Qt asks for the interface of each object.
    static QAccessibleInterface *Create(const QString &className, QObject *object);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    // The panel's child controls in reading order.
    static QList<QWidget *> ReadingOrder(const QWidget *panel);
    static bool SameRow(const QWidget *leader, const QWidget *control);
    const TRadioPanel *Panel() const;
    QString PopupDescription() const;
};
