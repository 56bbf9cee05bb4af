/*
 * Measures all the controls before moving any, so that they shift by one common offset.
 */
#include "tformfitter_p.h"

#include <QList>
#include <QRect>
#include <QWidget>

namespace {

QList<QWidget *> VisibleControls(QWidget *form)
{
    QList<QWidget *> controls;
    // isVisibleTo also accepts children of a form not yet shown.
    for (QWidget *child : form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisibleTo(form))
            controls.append(child);
    return controls;
}

} // namespace

void TFormFitter::FitToControls(QWidget *form)
{
    const QList<QWidget *> controls = VisibleControls(form);
    QRect box;
    for (const QWidget *control : controls)
        box |= control->geometry();
    // With the box at (10, 20), a control at (15, 20) lands at (5, 0).
    for (QWidget *control : controls)
        control->move(control->pos() - box.topLeft());
    form->resize(box.size());
}
