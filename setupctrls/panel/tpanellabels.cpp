#include "tpanellabels_p.h"

#include "tjumperframe.h"
#include "tradiopanel.h"

#include <QLabel>
#include <typeinfo>

namespace {

bool OnOptionPanel(const QWidget *widget)
{
    const QWidget *parent = widget ? widget->parentWidget() : nullptr;
    return parent && typeid(*parent) == typeid(TRadioPanel);
}

// How far a heading may stand above what it names, in pixels: the gap the
// board's panels leave between a heading and its jumpers.
constexpr int Near = 8;

} // namespace

QList<QLabel *> TPanelLabels::HeadingsOf(const QWidget *control)
{
    QList<QLabel *> labels;
    if (!qobject_cast<const TJumperFrame *>(control) || !OnOptionPanel(control))
        return labels;
    for (QObject *sibling : control->parentWidget()->children()) {
        auto *label = qobject_cast<QLabel *>(sibling);
        if (label && StandsOver(label, control))
            labels.append(label);
    }
    return labels;
}

// The label's middle lies above the control's top, at most Near above it,
// and the control's middle lies within the label's width.
bool TPanelLabels::StandsOver(const QLabel *label, const QWidget *control)
{
    const QRect l = label->geometry();
    const QRect c = control->geometry();
    const int centre = c.left() + c.width() / 2;
    return l.top() + l.height() / 2 < c.top() && c.top() - (l.top() + l.height()) <= Near
        && centre >= l.left() && centre < l.left() + l.width();
}
