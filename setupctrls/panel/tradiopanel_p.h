#pragma once

#include "tanchorset.h"
#include "tlistjumperlink_p.h"
#include "tradiopanel.h"
#include "ttypedreference_p.h"

#include <QPointer>
#include <QString>
#include <QStringList>

// What an option panel keeps behind its d-pointer: its description, its
// layout in the popup, its list and option, and the link to its jumpers.
class TRadioPanelPrivate {
public:
    explicit TRadioPanelPrivate(TRadioPanel *panel) : q(panel) {}

    // Links the named list to the panel's jumpers, in place of any link
    // before; nothing while designed.
    void Link();

    TRadioPanel *const q;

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
