#pragma once

#include "tanchorset.h"
#include "tlistjumperlink_p.h"
#include "ttypedreference_p.h"

#include <QPointer>
#include <QString>
#include <QStringList>

// What an option panel keeps behind its d-pointer: its description, its
// layout in the popup, its list and option, and the link to its jumpers.
class TRadioPanelPrivate {
public:
    bool FRadioEnabled = false;
    int FMemoHeight = 58;
    bool FInPopup = false;
    QStringList FLines;
    TAnchorSet FFinalAnchors = akLeft | akTop;
    QString FListName;
    QString FOption;
    QString FOptionValues;
    TTypedReference FListTyped;
    QPointer<TListJumperLink> FLink;
    bool FLoaded = false;
};
