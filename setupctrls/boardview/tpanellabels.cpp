#include "tpanellabels.h"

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

// How far a label may stand from what it names, in pixels: the gap the
// board's panels leave between a heading or a pin name and its jumper.
constexpr int Near = 8;

} // namespace

QList<QLabel *> TPanelLabels::LabelsOf(const QWidget *control)
{
    QList<QLabel *> labels;
    if (!qobject_cast<const TJumperFrame *>(control) || !OnOptionPanel(control))
        return labels;
    for (QObject *sibling : control->parentWidget()->children()) {
        auto *label = qobject_cast<QLabel *>(sibling);
        if (label && label != control && Labels(label, control))
            labels.append(label);
    }
    return labels;
}

QList<QWidget *> TPanelLabels::LabelledBy(const QLabel *label)
{
    QList<QWidget *> controls;
    if (!OnOptionPanel(label))
        return controls;
    for (QObject *sibling : label->parentWidget()->children()) {
        auto *control = qobject_cast<TJumperFrame *>(sibling);
        if (control && Labels(label, control))
            controls.append(control);
    }
    return controls;
}

bool TPanelLabels::Labels(const QLabel *label, const QWidget *control)
{
    return StandsOver(label, control) || StandsBeside(label, control);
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

// The label starts at most Near right of the control and its middle lies
// within the control's height.
bool TPanelLabels::StandsBeside(const QLabel *label, const QWidget *control)
{
    const QRect l = label->geometry();
    const QRect c = control->geometry();
    const int gap = l.left() - (c.left() + c.width());
    const int middle = l.top() + l.height() / 2;
    return gap >= 0 && gap <= Near && middle >= c.top() && middle < c.top() + c.height();
}
