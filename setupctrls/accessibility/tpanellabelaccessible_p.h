#pragma once

#include <QAccessibleWidget>

class QLabel;

// What assistive technology is told about a label on an option panel:
// static text, read as it shows, and the label of its buddy. A sentence
// without a buddy (a warning, a note) belongs to its panel, whose popup says
// it with its description; related to the panel, it is not read out once
// more as a loose text of the window.
class TPanelLabelAccessible : public QAccessibleWidget {
public:
    explicit TPanelLabelAccessible(QLabel *label);

    // A label of three words or more without a buddy.
    static bool IsSentence(const QLabel *label);
    static QString PlainText(const QLabel *label);

    // The factory Qt asks for the interface of each object: labels whose
    // parent is exactly an option panel.
    static QAccessibleInterface *Create(const QString &className, QObject *object);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

private:
    const QLabel *Label() const;
};
