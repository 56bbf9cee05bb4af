#include "tpopupaccessible.h"

#include "tpopupform.h"

TPopupAccessible::TPopupAccessible(TPopupForm *popup)
    : QAccessibleWidget(popup, QAccessible::Dialog)
{
}

QAccessibleInterface *TPopupAccessible::Create(const QString &, QObject *object)
{
    if (auto *popup = qobject_cast<TPopupForm *>(object))
        return new TPopupAccessible(popup);
    return nullptr;
}
