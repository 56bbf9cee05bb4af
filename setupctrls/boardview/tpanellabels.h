#pragma once

#include <QList>

class QLabel;
class QWidget;

// Which label of an option panel names which jumper drawing. A label names
// the jumpers that stand right under it (a heading over a row of jumpers)
// and the jumper whose right edge it sits next to (the names of a header's
// pins). Lists and check boxes carry their own names. Only labels and
// jumpers lying directly on an option panel take part.
class TPanelLabels {
public:
    // The labels naming the jumper `control`, in the panel's child order.
    static QList<QLabel *> LabelsOf(const QWidget *control);
    // The jumpers that `label` names, in the panel's child order.
    static QList<QWidget *> LabelledBy(const QLabel *label);

private:
    static bool Labels(const QLabel *label, const QWidget *control);
    static bool StandsOver(const QLabel *label, const QWidget *control);
    static bool StandsBeside(const QLabel *label, const QWidget *control);
};
