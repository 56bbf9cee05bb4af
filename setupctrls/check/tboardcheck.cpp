#include "tboardcheck.h"

#include "thighlightcheck_p.h"
#include "tpanelcheck_p.h"

#include <QLayout>
#include <QWidget>

QList<TFinding> TBoardCheck::Check(QWidget *window)
{
    // A window that was never shown has not placed its client area yet;
    // the places of circles and panels are read as a run lays them out.
    if (window->layout())
        window->layout()->activate();
    QList<TFinding> findings;
    THighlightCheck::Check(window, findings);
    TPanelCheck::Check(window, findings);
    return findings;
}
