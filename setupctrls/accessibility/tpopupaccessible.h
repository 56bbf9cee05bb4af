#pragma once

#include <QAccessibleWidget>

class TPopupForm;

// What assistive technology is told about a highlight's popup: a dialog
// named by its title, as the help window is, rather than an unnamed pane.
class TPopupAccessible : public QAccessibleWidget {
public:
    explicit TPopupAccessible(TPopupForm *popup);

    // The factory Qt asks for the interface of each object.
    static QAccessibleInterface *Create(const QString &className, QObject *object);
};
