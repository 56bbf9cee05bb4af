#pragma once

#include <QAccessibleWidget>

class TSpokenNotice;

// What assistive technology is told about a spoken notice: a notification
// named by its text that stands on its own under the application rather
// than inside its window, so that a screen reader says only the notice and
// not, again, the title and description of the popup it belongs to.
class TSpokenNoticeAccessible : public QAccessibleWidget {
public:
    explicit TSpokenNoticeAccessible(TSpokenNotice *notice);

    // The factory Qt asks for the interface of each object.
    static QAccessibleInterface *Create(const QString &className, QObject *object);

    QAccessibleInterface *parent() const override;
};
