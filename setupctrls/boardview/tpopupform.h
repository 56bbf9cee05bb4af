#pragma once

#include <QStringList>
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
// Left, Top, Width and Height of the window are its outer (frame) geometry.
class TPopupForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Tag MEMBER Tag)
public:
    using TNotifyEvent = std::function<void(QObject *sender)>;

    explicit TPopupForm(TBoardHighlight *highlight);

    QStatusBar *PopupStatus = nullptr;
    TBoardHighlight *FHighlight = nullptr; // its parent; cleared when that goes
    bool FCloseOnLeave = false;
    int Tag = 0;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    std::function<void()> OnClose;

    QRect OuterRect() const;
    // The least outer size of a popup, applied at creation and kept as the
    // window's minimum.
    void ApplyMinimumSize();
    // Status bar, buttons and memo laid out from the present client size.
    void BuildControls(int memoHeight, const QStringList &lines);
    void ClampToScreen();
    void ShowAndActivate();

    QPushButton *PreviousButton() const { return FPreviousButton; }
    QPushButton *NextButton() const { return FNextButton; }
    QPushButton *DoneButton() const { return FDoneButton; }
    QPlainTextEdit *StatusMemo() const { return FStatusMemo; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void ActivationChanged();
    bool CloseOnMouseLeave();
    void DismissFromKeyboard();
    QPushButton *MakeButton(const QString &name, const QString &text, const QRect &bounds);

    QPushButton *FPreviousButton = nullptr;
    QPushButton *FNextButton = nullptr;
    QPushButton *FDoneButton = nullptr;
    QPlainTextEdit *FStatusMemo = nullptr;
    bool FActive = false;
};
