#pragma once

#include <QAccessibleWidget>

class TPopupForm;

// What assistive technology is told about a highlight's popup: a dialog
// named by its title and its place in the tour ("Protocol/Mode, 1 of 2"),
// as the help window is by its title, rather than an unnamed pane.
class TPopupAccessible : public QAccessibleWidget {
public:
    explicit TPopupAccessible(TPopupForm *popup);

    // The factory Qt asks for the interface of each object.
    static QAccessibleInterface *Create(const QString &className, QObject *object);

    QString text(QAccessible::Text t) const override;
};
