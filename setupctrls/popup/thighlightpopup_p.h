#pragma once

#include "tleavegrace_p.h"
#include "tpopupform_p.h"
#include "tunmovedleave_p.h"

#include <QPoint>
#include <QPointer>
#include <QSize>

class TBoardHighlight;
class TRadioPanel;

// The popup window of one highlight: made at its first showing with the
// highlight's option panel moved into it, placed beside the circle, kept
// for a pointer on its way there after it left the circle, and pinned when
// the pointer arrives. Twins share one popup: a highlight whose twin's
// popup exists makes none of its own.
class THighlightPopup {
public:
    explicit THighlightPopup(TBoardHighlight *highlight);
    // The window goes first, while the highlight can still hear of it, and
    // must not call back into a highlight that is half destroyed.
    ~THighlightPopup();
    THighlightPopup(const THighlightPopup &) = delete;
    THighlightPopup &operator=(const THighlightPopup &) = delete;

    // The client size of the popup that shows `panel` above a description
    // of `memoHeight` pixels.
    static QSize ClientSize(const TRadioPanel *panel, int memoHeight);

    TPopupForm *Form() const { return FForm; }
    bool Pinned() const { return FPinned; }
    void MarkPinned() { FPinned = true; }

    // Shows the popup, made and placed now if there is none yet; a hidden
    // one opens unpinned, as at its first showing.
    void Show();
    void ShowAndActivate();
    // The pointer left the circle of an unpinned popup: a pointer already
    // inside the popup pins it, one on its way is waited for. A leave while
    // the pointer still lies on the circle is none of the user's (see
    // TUnmovedLeave): the popup and the hover stay until the pointer shows
    // up again, and where it does decides.
    void FollowPointerFromCircle();
    // Ends the wait for a pointer on its way without a verdict.
    void StopAwaitingPointer();
    // Whether a verdict on the pointer is awaited: on its way to the popup,
    // or back from wherever a leave it did not make took it.
    bool AwaitingPointer() const { return FLeaveGrace.Active() || FUnmovedLeave.Active(); }
    // The window was closed: it no longer closes when the pointer leaves it.
    void Closed();
    void Close();

private:
    bool FormServesTitle() const;
    void CreateForm();
    void MovePanelIn(int memoHeight);
    QPoint LaidOutPlace(QPoint panelPlace) const;
    void Place();
    void BindButtons();
    void FocusControl();
    bool PointerInside() const;
    bool PointerOnCircle() const;
    void PointerShowedUp(const QWidget *over, QPoint at);
    void PinByMovingIn();
    void AwaitPointerOnItsWay();

    TBoardHighlight *const FHighlight;
    QPointer<TPopupForm> FForm;
    bool FPinned = false;
    QPoint FPlace; // where the popup was laid out, before it is kept on screen
    QPoint FPlacedShift; // how far a zoom had moved the circle when the popup was placed
    TLeaveGrace FLeaveGrace; // the popup kept for a pointer crossing to it
    TUnmovedLeave FUnmovedLeave; // the popup kept through a leave the pointer did not make
};
