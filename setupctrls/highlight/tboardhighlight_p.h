#pragma once

#include "tboardhighlight.h"
#include "tcolor.h"
#include "thighlightlooks_p.h"
#include "thighlightmenuentry_p.h"
#include "thighlightpanelreference_p.h"
#include "thighlightpopup_p.h"
#include "thighlighttypes.h"

#include <QPoint>
#include <QString>
#include <optional>
#include <utility>

// What a highlight keeps behind its d-pointer: its looks, the state of
// hover and popup, its titles, the parts that handle its panel reference,
// menu entry and popup window, and the work behind its public functions.
//
// The parts of the component set that work on a highlight, and the tests,
// reach these through Of(); none of it is part of the installed interface.
class TBoardHighlightPrivate {
public:
    explicit TBoardHighlightPrivate(TBoardHighlight *highlight)
        : q(highlight), FPanelReference(highlight), FMenuEntry(highlight), FPopup(highlight)
    {
    }

    static TBoardHighlightPrivate &Of(const TBoardHighlight &highlight) { return *highlight.d; }

    // The popup window, null until it is first shown.
    TPopupForm *Popup() const { return FPopup.Form(); }
    // The look a paint copies now.
    const QImage &CurrentLook() const { return FLooks.Look(FHovered, FPopupActive); }

    void Paint();
    void Prepare();
    void BuildBitmaps();
    // What the pointer's coming and going does to this highlight alone;
    // false from EnterAlone when it changed nothing.
    bool EnterAlone();
    void LeaveAlone();
    void PinAndFocus();
    void SetPopupActiveAlone(bool value);
    void Unhover();
    void KeepSharingBefore();
    bool FinishSharingEdit();
    void Navigate(int step);

    TBoardHighlight *const q;

    bool FCreatePopup = true;
    // Looks and type.
    THighlightLooks FLooks;
    int FLooksLayout = 0; // the picture panel's zoom layout the looks were built in
    float FNormalBlend = 0;
    float FBrightBlend = 0;
    float FHoverBlend = 0;
    TColor FTintColor = 0;
    THighlightType FHighlightType = htOptions;
    // State of hover and popup.
    bool FHovered = false;
    bool FPopupActive = false;
    // Title and type before a designer's edit of either, while one is under way.
    std::optional<std::pair<QString, THighlightType>> FSharingBefore;
    bool FLeftPressed = false;
    std::optional<QPoint> FHeldEnterAt; // an enter under a pointer that had not moved
    // Titles, panel and menu.
    QString FTitle;
    QString FDisplayTitle;
    QString FIdentTitle;
    bool FPrepared = false; // the looks are built and the menu entry made
    THighlightPanelReference FPanelReference;
    THighlightMenuEntry FMenuEntry;
    // Last, so that it goes first: the popup may still ask the rest.
    THighlightPopup FPopup;
};

