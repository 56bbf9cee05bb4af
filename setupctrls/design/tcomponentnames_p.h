#pragma once

#include <QString>

class QObject;

// Names for components made at run time: the stem followed by the smallest
// whole number from 1 up that no component of the owner uses yet.
class TComponentNames {
public:
    static QString Unique(const QObject *owner, const QString &stem);

private:
    static bool IsUsed(const QObject *owner, const QString &name);
};
