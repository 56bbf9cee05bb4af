#pragma once

#include "tframeextentswatch_p.h"
#include "thighlightmenus_p.h"

#include <QAccessible>
#include <QMargins>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class TBoardHighlight;

// The small tool window that a highlight opens: its option panel on top and,
// under it, a read-only memo with the panel's description, the buttons
// Previous, Next and Done and a status bar. It stays above the main window,
// is hidden rather than destroyed when closed, and lives as long as the
// highlight that made it (its QObject parent).
//
// Ctrl+Page Down and Ctrl+Page Up go on to the next and previous popup of
// the tour from wherever the focus is in it, as Next and Previous do; no
// control of a popup takes those keys.
//
// It asks the window manager for a title and a close box only. However it
// disappears (closed, minimised, taken down with its owner) it runs OnClose,
// so that its highlight's pinned state and menu check follow.
//
// Left, Top, Width and Height of the window are its outer (frame) geometry.
// The frame is the window manager's and is known only once the window is
// shown; until then it is guessed, and OnFrameKnown asks for the popup to be
// sized and placed again once the window manager has framed it.
class TPopupForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    explicit TPopupForm(TBoardHighlight *highlight);
    ~TPopupForm() override;

    QStatusBar *PopupStatus = nullptr;
    TBoardHighlight *FHighlight = nullptr; // its parent; cleared when that goes
    bool FCloseOnLeave = false;
    int Tag = 0;
    std::function<void()> OnClose;
    std::function<void()> OnFrameKnown;

    QRect OuterRect() const;
    // Puts the window's outer top-left corner at `pos` on the screen.
    void MoveOuterTo(QPoint pos);
    // The size the popup is built for: a client size (around an option
    // panel) or an outer size (without one). ApplySizeRule makes it so with
    // the frame known now, enlarges it to the least outer size of a popup
    // and keeps the result as the window's minimum.
    void RequestClientSize(QSize size);
    void RequestOuterSize(QSize size);
    void ApplySizeRule();
    // Status bar, buttons and memo laid out from the present client size.
    void BuildControls(int memoHeight, const QStringList &lines);
    void ShowAndActivate();
    // Has OnFrameKnown called once more at the next exposure, as at the
    // first: for a hidden popup that is to open at a new place, which the
    // window manager may overrule while it maps the window again.
    void PlaceAgainWhenExposed() { FFrameSettled = false; }

    // Where this popup stands in the tour through its type's menu, and the
    // name it is announced by: "Protocol/Mode, 1 of 2".
    THighlightMenus::TPlace TourPlace() const;
    QString AnnouncedName() const;
    // From its showing until the focus first moves on, inside it or away,
    // the popup's panel is told with its description; Tab coming round to
    // the panel or the focus coming back later say its name only.
    bool Introducing() const { return FIntroducing; }

    QPushButton *PreviousButton() const { return FPreviousButton; }
    QPushButton *NextButton() const { return FNextButton; }
    QPushButton *DoneButton() const { return FDoneButton; }
    QPlainTextEdit *StatusMemo() const { return FStatusMemo; }

signals:
    // The popup became, or stopped being, the application's active window.
    void activated();
    void deactivated();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void ActivationChanged();
    bool CloseOnMouseLeave();
    void DismissFromKeyboard();
    bool CursorInOuterRect() const;
    void WatchPointerOnFrame();
    void CloseWhenPointerOffFrame();
    void FrameExposed();
    void FollowLateFrame();
    void CloseAfterDisappearing();
    void LayOutMemo();
    void AddTourKeys();
    void ShowTourEnds();
    void NoteTurn(int step);
    void TellScreenReaders(QAccessible::Event change);
    void EndIntroduction();
    QPushButton *MakeButton(const QString &name, const QString &text, const QRect &bounds);

    QPushButton *FPreviousButton = nullptr;
    QPushButton *FNextButton = nullptr;
    QPushButton *FDoneButton = nullptr;
    QPlainTextEdit *FStatusMemo = nullptr;
    int FMemoHeight = 0;
    // The tour went round to reach this popup: +1 past the last, -1 before
    // the first, 0 otherwise; kept while it is shown.
    int FTourTurn = 0;
    bool FIntroducing = false;
    QMetaObject::Connection FFocusWatch;
    static int FPendingTurn; // set by the popup the tour leaves, for the next
    bool FActive = false;
    QSize FRequestedSize;
    bool FRequestIsOuter = false;
    bool FFrameSettled = false;
    QMargins FSizedWithFrame; // the frame that the size rule last went by
    TFrameExtentsWatch FFrameExtents{this, [this] { FollowLateFrame(); }};
    // X11 sends a single leave at the frame's inner edge when the pointer
    // goes out through the title bar or border; this follows it from there.
    QTimer FFrameWatch;
};
