#include "tpopupform.h"

#include "tanchors.h"
#include "tboardhighlight.h"
#include "tformgeometry.h"
#include "tpopupaccessible.h"
#include "tscreen.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

constexpr int MinimumWidth = 194;
constexpr int MinimumHeight = 122;
constexpr int StatusHeight = 19;
constexpr int ButtonWidth = 58;
constexpr int ButtonHeight = 25;
constexpr int ButtonRowFromBottom = 44; // buttons' top above the client bottom
constexpr int MemoGapFromBottom = 50;   // memo's bottom above the client bottom
constexpr int Margin = 6;

} // namespace

TPopupForm::TPopupForm(TBoardHighlight *highlight)
    : QWidget(highlight, Qt::Tool | Qt::WindowStaysOnTopHint)
    , FHighlight(highlight)
{
    static const bool accessible = (QAccessible::installFactory(&TPopupAccessible::Create), true);
    Q_UNUSED(accessible);
    // Closing a popup only hides it; it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
}

QRect TPopupForm::OuterRect() const
{
    return QRect(TFormGeometry::OuterPos(this), TFormGeometry::OuterSize(this));
}

void TPopupForm::ApplyMinimumSize()
{
    const QSize outer = TFormGeometry::OuterSize(this);
    TFormGeometry::SetOuterSize(this, QSize(std::max(MinimumWidth, outer.width()),
                                            std::max(MinimumHeight, outer.height())));
    setMinimumSize(size());
}

QPushButton *TPopupForm::MakeButton(const QString &name, const QString &text, const QRect &bounds)
{
    auto *button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setGeometry(bounds);
    return button;
}

void TPopupForm::BuildControls(int memoHeight, const QStringList &lines)
{
    const int cw = width();
    const int ch = height();
    const int buttonTop = ch - ButtonRowFromBottom;

    PopupStatus = new QStatusBar(this);
    PopupStatus->setObjectName("PopupStatus");
    PopupStatus->setGeometry(0, ch - StatusHeight, cw, StatusHeight);
    TAnchors::Set(PopupStatus, akLeft | akRight | akBottom);

    FPreviousButton = MakeButton("PreviousButton", "Previous",
                                 QRect(Margin, buttonTop, ButtonWidth, ButtonHeight));
    TAnchors::Set(FPreviousButton, akLeft | akBottom);
    // Anchored to the bottom only, Next keeps its centre when the popup grows.
    FNextButton = MakeButton("NextButton", "Next",
                             QRect((cw - ButtonWidth) / 2, buttonTop, ButtonWidth, ButtonHeight));
    TAnchors::Set(FNextButton, akBottom);
    FDoneButton = MakeButton("DoneButton", "Done",
                             QRect(cw - ButtonWidth - Margin, buttonTop, ButtonWidth, ButtonHeight));
    TAnchors::Set(FDoneButton, akRight | akBottom);

    FStatusMemo = new QPlainTextEdit(this);
    FStatusMemo->setObjectName("StatusMemo");
    FStatusMemo->setReadOnly(true);
    FStatusMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FStatusMemo->setPlainText(lines.join(QLatin1Char('\n')));
    FStatusMemo->setGeometry(Margin, ch - MemoGapFromBottom - memoHeight, cw - 2 * Margin, memoHeight);
    TAnchors::Set(FStatusMemo, akLeft | akTop | akRight | akBottom);
}

void TPopupForm::ClampToScreen()
{
    const QRect outer = OuterRect();
    const QSize screen = TScreen::Size();
    auto clamp = [](int start, int length, int limit) {
        if (start < 0)
            return 0;
        if (start + length > limit)
            return limit - length;
        return start;
    };
    TFormGeometry::SetOuterPos(this, QPoint(clamp(outer.left(), outer.width(), screen.width()),
                                            clamp(outer.top(), outer.height(), screen.height())));
}

void TPopupForm::ShowAndActivate()
{
    show();
    activateWindow(); // window managers raise what they activate
}

bool TPopupForm::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        ActivationChanged();
        break; // the children still hear of it, to paint their active state
    case QEvent::Leave:
        if (CloseOnMouseLeave())
            return true;
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

// Qt also counts a visible tool window as active while its parent's window
// is, and sends it activation events then; only being the application's
// active window makes the popup active.
void TPopupForm::ActivationChanged()
{
    const bool active = isVisible() && QApplication::activeWindow() == this;
    if (FHighlight)
        FHighlight->SetPopupActive(active, true);
    if (active == FActive)
        return;
    FActive = active;
    const TNotifyEvent &handler = active ? OnActivate : OnDeactivate;
    if (handler)
        handler(this);
}

void TPopupForm::hideEvent(QHideEvent *event)
{
    // A hidden window is no longer active, whenever the platform reports it.
    if (FActive)
        ActivationChanged();
    QWidget::hideEvent(event);
}

// The pointer also "leaves" when it moves onto the frame or, on some
// platforms, onto a child control: only a pointer outside the whole window
// closes a popup that was pinned by moving into it.
bool TPopupForm::CloseOnMouseLeave()
{
    const QPoint relative = TScreen::CursorPos() - TFormGeometry::OuterPos(this);
    const QRect outer(QPoint(0, 0), TFormGeometry::OuterSize(this));
    if (outer.contains(relative) || !FCloseOnLeave)
        return false;
    close();
    return true;
}

void TPopupForm::closeEvent(QCloseEvent *event)
{
    if (OnClose)
        OnClose();
    event->accept(); // hidden, not destroyed: the highlight shows it again
}

// Esc reaches the popup when no control in it wanted the key (an open list
// takes it first to close itself).
void TPopupForm::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        DismissFromKeyboard();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Esc does what Done does, and the keyboard goes back to the window the
// popup stands over rather than to whatever the window manager picks.
void TPopupForm::DismissFromKeyboard()
{
    if (FDoneButton)
        FDoneButton->click();
    else
        close();
    if (QWidget *owner = parentWidget())
        owner->window()->activateWindow();
}
