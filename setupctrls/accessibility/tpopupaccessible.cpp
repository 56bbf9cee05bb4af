#include "tpopupaccessible.h"

#include "tpanellabelaccessible.h"
#include "tpopupform.h"
#include "tradiopanel.h"

#include <QLabel>
#include <QPlainTextEdit>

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
// the popup itself is kept. The description, the panel's lines and the
// sentences on the panel, is told as the popup opens, once.
QString TPopupAccessible::text(QAccessible::Text t) const
{
    const auto *popup = static_cast<const TPopupForm *>(widget());
    if (t == QAccessible::Name && (popup->accessibleName().isEmpty()
                                   || popup->accessibleName() == popup->windowTitle()))
        return popup->AnnouncedName();
    if (t == QAccessible::Description && popup->accessibleDescription().isEmpty())
        return popup->Introducing() ? Description(popup) : QString();
    return QAccessibleWidget::text(t);
}

QString TPopupAccessible::Description(const TPopupForm *popup)
{
    QStringList parts;
    if (popup->StatusMemo())
        parts << popup->StatusMemo()->toPlainText().simplified();
    for (const QLabel *label : popup->findChildren<QLabel *>()) {
        if (qobject_cast<const TRadioPanel *>(label->parentWidget()) && label->isVisible()
            && TPanelLabelAccessible::IsSentence(label))
            parts << TPanelLabelAccessible::PlainText(label).simplified();
    }
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}
