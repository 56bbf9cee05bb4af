/*
 * Pairs a notice with an interface of the Notification role, whose parent is the application's
 * interface in place of the window's.
 */
#include "tspokennoticeaccessible_p.h"

#include "tspokennotice_p.h"

#include <QCoreApplication>

TSpokenNoticeAccessible::TSpokenNoticeAccessible(TSpokenNotice *notice)
    : QAccessibleWidget(notice, QAccessible::Notification)
{
}

QAccessibleInterface *TSpokenNoticeAccessible::Create(const QString &, QObject *object)
{
    if (auto *notice = qobject_cast<TSpokenNotice *>(object))
        return new TSpokenNoticeAccessible(notice);
    // Null lets Qt try the other factories.
    return nullptr;
}

QAccessibleInterface *TSpokenNoticeAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
}
