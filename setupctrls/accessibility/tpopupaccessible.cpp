#include "tpopupaccessible_p.h"

#include "tpopupform_p.h"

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

// The name says where in the tour the popup stands; a name the host gave
// the popup itself is kept.
QString TPopupAccessible::text(QAccessible::Text t) const
{
    const auto *popup = static_cast<const TPopupForm *>(widget());
    if (t == QAccessible::Name && (popup->accessibleName().isEmpty()
                                   || popup->accessibleName() == popup->windowTitle()))
        return popup->AnnouncedName();
    return QAccessibleWidget::text(t);
}
