/*
 * Presents a jumper drawing to assistive technology as something to press. Create makes the
 * interface, the constructor settles the role from the jumper's class, and the state and the press
 * action both follow from that role.
 */
#include "tjumperaccessible_p.h"

#include "tjumperframe.h"
#include "tpanellabels_p.h"
#include "ttwojumper.h"

#include <QLabel>

TJumperAccessible::TJumperAccessible(TJumperFrame *jumper)
    : QAccessibleWidget(jumper, qobject_cast<TTwoJumper *>(jumper) ? QAccessible::CheckBox
                                                                   : QAccessible::Button)
{
}

QAccessibleInterface *TJumperAccessible::Create(const QString &, QObject *object)
{
    // Qt asks once for each class of the object's ancestry, most derived
    // first; the first answer counts.
    if (auto *jumper = qobject_cast<TJumperFrame *>(object))
        return new TJumperAccessible(jumper);
    // Null leaves the object to the other factories.
    return nullptr;
}

TJumperFrame *TJumperAccessible::Jumper() const
{
    return static_cast<TJumperFrame *>(widget());
}

bool TJumperAccessible::IsTwoPin() const
{
    // The role is fixed at construction, so it tells the class too; the cast in state() relies on
    // this.
    return role() == QAccessible::CheckBox;
}

QAccessible::State TJumperAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (IsTwoPin()) {
        state.checkable = true;
        state.checked = static_cast<const TTwoJumper *>(widget())->Closed();
    }
    return state;
}

QString TJumperAccessible::PressName() const
{
    // Both actionNames() and doAction() use this name, so the action offered is the one
    // recognised.
    return IsTwoPin() ? toggleAction() : pressAction();
}

QStringList TJumperAccessible::actionNames() const
{
    return QStringList(PressName()) + QAccessibleWidget::actionNames();
}

void TJumperAccessible::doAction(const QString &actionName)
{
    if (actionName == PressName())
        Jumper()->Activate();
    else
        QAccessibleWidget::doAction(actionName);
}

QString TJumperAccessible::text(QAccessible::Text t) const
{
    // A description set on the widget itself wins; otherwise the headings' texts are joined with
    // spaces, giving an empty string when there are none.
    if (t != QAccessible::Description || !widget()->accessibleDescription().isEmpty())
        return QAccessibleWidget::text(t);
    QStringList headings;
    for (const QLabel *label : TPanelLabels::HeadingsOf(widget()))
        headings << label->text();
    return headings.join(QLatin1Char(' '));
}
