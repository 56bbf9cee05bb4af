#pragma once

#include <QString>

// Which connections a board form may make. A form comes from a download:
// a button connected to deleteLater() on a circle or on the main window
// would free what the running board still uses. A form may call only slots
// that show, hide, enable, focus or set the value of a widget, and may not
// listen for an object's end.
class TConnectionPolicy {
public:
    // Why the connection is refused, or empty when it may be made.
    static QString Refusal(const QString &signal, const QString &slot);

private:
    static QString Name(const QString &signature);
};
