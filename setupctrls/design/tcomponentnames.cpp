#include "tcomponentnames_p.h"

#include <QObject>

bool TComponentNames::IsUsed(const QObject *owner, const QString &name)
{
    // The owner's components are everything it destroys with itself, which in
    // Qt is its whole subtree.
    return owner && owner->findChild<QObject *>(name, Qt::FindChildrenRecursively) != nullptr;
}

QString TComponentNames::Unique(const QObject *owner, const QString &stem)
{
    for (int number = 1;; ++number) {
        const QString candidate = stem + QString::number(number);
        if (!IsUsed(owner, candidate))
            return candidate;
    }
}
