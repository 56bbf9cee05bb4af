#pragma once

#include <QList>

class QLabel;
class QWidget;

// Which label of an option panel heads which jumper drawing: a heading over
// a row of jumpers names the group they belong to. Labels beside a jumper
// (the names of a header's pins) head nothing: read before the jumper they
// would pass for its name. Only labels and jumpers lying directly on an
// option panel take part.
class TPanelLabels {
public:
    // The headings over the jumper `control`, in the panel's child order.
    static QList<QLabel *> HeadingsOf(const QWidget *control);

private:
    static bool StandsOver(const QLabel *label, const QWidget *control);
};
