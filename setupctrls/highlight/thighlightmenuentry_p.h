#pragma once

#include <QPointer>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class TBoardHighlight;

// A highlight's entry in the main menu, under the menu of its type: made
// once, at the first paint, by the first of its twins to paint, and checked
// while their popup is pinned. Choosing it opens and pins the popup, or
// closes a pinned one; Previous and Next go to the neighbouring entries.
class THighlightMenuEntry {
public:
    explicit THighlightMenuEntry(TBoardHighlight *highlight);
    // A host may keep the entry; it no longer names a handler.
    ~THighlightMenuEntry();
    THighlightMenuEntry(const THighlightMenuEntry &) = delete;
    THighlightMenuEntry &operator=(const THighlightMenuEntry &) = delete;

    QMenuBar *Menu() const { return FMenu; }
    // Lists the highlight in `menu` (none: in no menu).
    void AttachTo(QMenuBar *menu);
    void Add();
    void SetCheck(bool value);
    // The entry `step` places after the highlight's, wrapping around; null
    // when there is none.
    QAction *Neighbour(int step) const;

private:
    QAction *Make(QObject *owner, QMenu *typeMenu);

    TBoardHighlight *const FHighlight;
    QPointer<QMenuBar> FMenu;
    QPointer<QAction> FEntry; // the entry this highlight made, if any
};
