#include "tradiopanelaccessible_p.h"

#include "tpanellabelaccessible_p.h"
#include "tpopupform_p.h"
#include "tradiopanel.h"

#include <QLabel>

#include <algorithm>
#include <typeinfo>

TRadioPanelAccessible::TRadioPanelAccessible(TRadioPanel *panel)
    : QAccessibleWidget(panel, QAccessible::Grouping)
{
}

QAccessibleInterface *TRadioPanelAccessible::Create(const QString &, QObject *object)
{
    if (object && typeid(*object) == typeid(TRadioPanel))
        return new TRadioPanelAccessible(static_cast<TRadioPanel *>(object));
    return nullptr;
}

const TRadioPanel *TRadioPanelAccessible::Panel() const
{
    return static_cast<const TRadioPanel *>(widget());
}

QString TRadioPanelAccessible::text(QAccessible::Text t) const
{
    const TRadioPanel *panel = Panel();
    if (t == QAccessible::Name && panel->accessibleName().isEmpty() && panel->InPopup())
        return panel->window()->windowTitle();
    if (t == QAccessible::Description && panel->accessibleDescription().isEmpty())
        return panel->InPopup() ? PopupDescription() : panel->Lines().join(QLatin1Char(' '));
    return QAccessibleWidget::text(t);
}

// In its popup the panel has the focus as the popup opens, and says the
// description then, with the sentences on it (a warning, a note), once:
// heard again at every Tab round it would only hold the user up. The popup
// itself says only its name, which a screen reader may skip when the popup
// opens quickly after another.
QString TRadioPanelAccessible::PopupDescription() const
{
    const auto *popup = qobject_cast<const TPopupForm *>(Panel()->window());
    if (popup && !popup->Introducing())
        return QString();
    QStringList parts{Panel()->Lines().join(QLatin1Char(' ')).simplified()};
    for (const QLabel *label : Panel()->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
        if (!label->isHidden() && TPanelLabelAccessible::IsSentence(label))
            parts << TPanelLabelAccessible::PlainText(label).simplified();
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

// Two controls share a row when they overlap by at least half the height of
// the lower one: a heading over a row of jumpers starts a row of its own,
// pin names beside a standing header join its row.
bool TRadioPanelAccessible::SameRow(const QWidget *leader, const QWidget *control)
{
    const QRect a = leader->geometry();
    const QRect b = control->geometry();
    const int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return 2 * overlap >= std::min(a.height(), b.height());
}

QList<QWidget *> TRadioPanelAccessible::ReadingOrder(const QWidget *panel)
{
    QList<QWidget *> controls;
    for (QObject *child : panel->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (control && !control->isWindow())
            controls.append(control);
    }
    std::stable_sort(controls.begin(), controls.end(),
                     [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    QList<QWidget *> ordered;
    for (auto rowStart = controls.begin(); rowStart != controls.end();) {
        const QWidget *leader = *rowStart;
        auto rowEnd = std::find_if(rowStart, controls.end(),
                                   [leader](const QWidget *c) { return !SameRow(leader, c); });
        QList<QWidget *> row(rowStart, rowEnd);
        std::stable_sort(row.begin(), row.end(), [](const QWidget *a, const QWidget *b) {
            return a->x() != b->x() ? a->x() < b->x() : a->y() < b->y();
        });
        ordered += row;
        rowStart = rowEnd;
    }
    return ordered;
}

int TRadioPanelAccessible::childCount() const
{
    return int(ReadingOrder(widget()).size());
}

QAccessibleInterface *TRadioPanelAccessible::child(int index) const
{
    const QList<QWidget *> controls = ReadingOrder(widget());
    if (index < 0 || index >= controls.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(controls.at(index));
}

int TRadioPanelAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || !child->object())
        return -1;
    return int(ReadingOrder(widget()).indexOf(qobject_cast<QWidget *>(child->object())));
}
