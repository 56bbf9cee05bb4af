/*
 * Gives the labels of an option panel a plain-text name and says what they label. Create takes
 * only labels directly on a panel, and relations() adds the buddy or, for a sentence in a popup,
 * the panel itself.
 */
#include "tpanellabelaccessible_p.h"

#include "tradiopanel.h"

#include <QLabel>
#include <QTextDocumentFragment>
#include <typeinfo>

TPanelLabelAccessible::TPanelLabelAccessible(QLabel *label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QAccessibleInterface *TPanelLabelAccessible::Create(const QString &, QObject *object)
{
    auto *label = qobject_cast<QLabel *>(object);
    // typeid demands exactly TRadioPanel, so a label on a derived panel is left to other
    // factories.
    if (!label || !label->parentWidget() || typeid(*label->parentWidget()) != typeid(TRadioPanel))
        return nullptr;
    return new TPanelLabelAccessible(label);
}

const QLabel *TPanelLabelAccessible::Label() const
{
    return static_cast<const QLabel *>(widget());
}

QString TPanelLabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return PlainText(Label());
    return QAccessibleWidget::text(t);
}

bool TPanelLabelAccessible::IsSentence(const QLabel *label)
{
    // Two spaces mean at least three words: "Base address" is no sentence, "Set before use" is
    // one. simplified() keeps doubled or outer spaces from counting.
    return !label->buddy() && PlainText(label).simplified().count(QLatin1Char(' ')) >= 2;
}

QString TPanelLabelAccessible::PlainText(const QLabel *label)
{
    const QString shown = label->text();
    const Qt::TextFormat format = label->textFormat();
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(shown));
    return rich ? QTextDocumentFragment::fromHtml(shown).toPlainText() : shown;
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
TPanelLabelAccessible::relations(QAccessible::Relation match) const
{
    auto related = QAccessibleWidget::relations(match);
    if (!(match & QAccessible::Labelled))
        return related;
    // A buddy comes first, and the cast below relies on the parent class Create checked.
    if (QWidget *buddy = Label()->buddy())
        related.append({QAccessible::queryAccessibleInterface(buddy), QAccessible::Labelled});
    else if (IsSentence(Label()) && static_cast<const TRadioPanel *>(Label()->parentWidget())->InPopup())
        related.append({QAccessible::queryAccessibleInterface(Label()->parentWidget()),
                        QAccessible::Labelled});
    return related;
}
