#include "tpopupform_p.h"

#include "tanchors_p.h"
#include "tboardhighlight.h"
#include "tenterpress_p.h"
#include "tformgeometry_p.h"
#include "townerminimising_p.h"
#include "tpopupaccessible_p.h"
#include "treadabletext_p.h"
#include "tscreen_p.h"
#include "ttoolwindowhints_p.h"
#include "twindowwithdrawal_p.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QWindow>
#include <utility>

namespace {

constexpr int MinimumWidth = 194;
constexpr int MinimumHeight = 122;
constexpr int StatusHeight = 19;
constexpr int ButtonWidth = 58;
constexpr int ButtonHeight = 25;
constexpr int ButtonRowFromBottom = 44; // buttons' top above the client bottom
constexpr int MemoGapFromBottom = 50;   // memo's bottom above the client bottom
constexpr int Margin = 6;
constexpr int FrameWatchInterval = 50; // ms between looks at the pointer

// A small tool window: title and close box, no minimise or maximise
// button. As a tool window of the main window it stays above that window
// only, so the program's dialogs come above it, and goes with it when it is
// minimised; staying on top of everything would do neither.
constexpr Qt::WindowFlags PopupWindowFlags = Qt::Tool | Qt::CustomizeWindowHint
    | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace

int TPopupForm::FPendingTurn = 0;

TPopupForm::TPopupForm(TBoardHighlight *highlight)
    : QWidget(highlight, PopupWindowFlags)
    , FHighlight(highlight)
{
    static const bool accessible = (QAccessible::installFactory(&TPopupAccessible::Create), true);
    Q_UNUSED(accessible);
    // Closing a popup only hides it; it never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Gone with its minimised main window, as when the window manager takes
    // it along: it counts as closed.
    TOwnerMinimising::Follow(this, [this] {
        if (isVisible())
            close();
    });
    FFrameWatch.setInterval(FrameWatchInterval);
    connect(&FFrameWatch, &QTimer::timeout, this, &TPopupForm::CloseWhenPointerOffFrame);
    TEnterPress::Watch();
    // The focus moving on from where the popup opened ends its introduction.
    FFocusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *from, QWidget *to) {
        if (FIntroducing && from && to && from != to && isAncestorOf(from))
            EndIntroduction();
    });
}

// Qt hides a window as it destroys it, which moves the focus: the watch must
// not reach this window once its own part is gone.
TPopupForm::~TPopupForm()
{
    disconnect(FFocusWatch);
}

void TPopupForm::AddTourKeys()
{
    const auto tourKey = [this](QKeyCombination key, QPushButton *button) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, button, &QPushButton::click);
    };
    tourKey(Qt::CTRL | Qt::Key_PageDown, FNextButton);
    tourKey(Qt::CTRL | Qt::Key_PageUp, FPreviousButton);
    // Connected before the highlight's handlers, which open the next popup.
    connect(FNextButton, &QPushButton::clicked, this, [this] { NoteTurn(+1); });
    connect(FPreviousButton, &QPushButton::clicked, this, [this] { NoteTurn(-1); });
}

// The popup that the tour opens next learns, as it is shown, that the tour
// went round; whatever opens no popup leaves nothing behind.
void TPopupForm::NoteTurn(int step)
{
    const THighlightMenus::TPlace place = TourPlace();
    const bool round = place.Count > 0
        && ((step > 0 && place.Index == place.Count - 1) || (step < 0 && place.Index == 0));
    FPendingTurn = round ? step : 0;
    QTimer::singleShot(0, [] { FPendingTurn = 0; });
}

// A screen reader keeps what it was told of a window; a change of the
// popup's name or description is told, or it would say the old one.
void TPopupForm::TellScreenReaders(QAccessible::Event change)
{
    QAccessibleEvent event(this, change);
    QAccessible::updateAccessibility(&event);
}

void TPopupForm::EndIntroduction()
{
    if (!std::exchange(FIntroducing, false))
        return;
    for (TRadioPanel *panel : findChildren<TRadioPanel *>(QString(), Qt::FindDirectChildrenOnly)) {
        QAccessibleEvent told(panel, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&told);
    }
}

THighlightMenus::TPlace TPopupForm::TourPlace() const
{
    if (!FHighlight || !FHighlight->BoardMenu())
        return {};
    return THighlightMenus::Place(FHighlight->BoardMenu(), FHighlight->HighlightType(),
                                  FHighlight->Title());
}

QString TPopupForm::AnnouncedName() const
{
    const THighlightMenus::TPlace place = TourPlace();
    if (place.Count <= 1)
        return windowTitle(); // a tour of one has no place to tell
    QString name = tr("%1, %2 of %3").arg(windowTitle()).arg(place.Index + 1).arg(place.Count);
    if (FTourTurn > 0)
        name += tr(", the tour starts again");
    else if (FTourTurn < 0)
        name += tr(", round to the last");
    return name;
}

// The tour goes round: Next on the last popup opens the first again, and
// Previous on the first the last. The buttons say so, to the pointer as a
// tip and to a screen reader as their description.
void TPopupForm::ShowTourEnds()
{
    const THighlightMenus::TPlace place = TourPlace();
    const bool last = place.Count > 0 && place.Index == place.Count - 1;
    const bool first = place.Count > 0 && place.Index == 0;
    const QString startsAgain = last ? tr("The tour starts again at the first") : QString();
    const QString goesToLast = first ? tr("Goes round to the last") : QString();
    FNextButton->setToolTip(startsAgain);
    FNextButton->setAccessibleDescription(startsAgain);
    FPreviousButton->setToolTip(goesToLast);
    FPreviousButton->setAccessibleDescription(goesToLast);
}

QRect TPopupForm::OuterRect() const
{
    return QRect(TFormGeometry::OuterPos(this), TFormGeometry::OuterSize(this));
}

void TPopupForm::MoveOuterTo(QPoint pos)
{
    TFormGeometry::SetOuterPos(this, pos);
    // Qt skips a move to where it believes the window stands; until the
    // window manager had framed the window that belief may be off by the
    // frame, so a shown window is told its place once more.
    if (isVisible() && windowHandle())
        windowHandle()->setFramePosition(pos);
}

void TPopupForm::RequestClientSize(QSize size)
{
    FRequestedSize = size;
    FRequestIsOuter = false;
    ApplySizeRule();
}

void TPopupForm::RequestOuterSize(QSize size)
{
    FRequestedSize = size;
    FRequestIsOuter = true;
    ApplySizeRule();
}

void TPopupForm::ApplySizeRule()
{
    FSizedWithFrame = TFormGeometry::FrameMargins(this);
    setMinimumSize(0, 0);
    if (FRequestIsOuter)
        TFormGeometry::SetOuterSize(this, FRequestedSize);
    else
        TFormGeometry::SetClientSize(this, FRequestedSize);
    const QSize outer = TFormGeometry::OuterSize(this);
    TFormGeometry::SetOuterSize(this, QSize(std::max(MinimumWidth, outer.width()),
                                            std::max(MinimumHeight, outer.height())));
    setMinimumSize(size());
    LayOutMemo();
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

    FPreviousButton = MakeButton("PreviousButton", tr("Previous"), QRect(Margin, buttonTop, ButtonWidth, ButtonHeight));
    TAnchors::Set(FPreviousButton, akLeft | akBottom);
    // Anchored to the bottom only, Next keeps its centre when the popup grows.
    FNextButton
        = MakeButton("NextButton", tr("Next"), QRect((cw - ButtonWidth) / 2, buttonTop, ButtonWidth, ButtonHeight));
    TAnchors::Set(FNextButton, akBottom);
    FDoneButton
        = MakeButton("DoneButton", tr("Done"), QRect(cw - ButtonWidth - Margin, buttonTop, ButtonWidth, ButtonHeight));
    TAnchors::Set(FDoneButton, akRight | akBottom);

    FStatusMemo = new QPlainTextEdit(this);
    FStatusMemo->setObjectName("StatusMemo");
    FStatusMemo->setReadOnly(true);
    FStatusMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FStatusMemo->setPlainText(lines.join(QLatin1Char('\n')));
    TReadableText::WithCaret(FStatusMemo);
    FMemoHeight = memoHeight;
    LayOutMemo();
    TAnchors::Set(FStatusMemo, akLeft | akTop | akRight | akBottom);
    AddTourKeys();
}

// The memo keeps its height whatever the client size; a larger client area
// opens a gap between the panel and the memo.
void TPopupForm::LayOutMemo()
{
    if (FStatusMemo)
        FStatusMemo->setGeometry(Margin, height() - MemoGapFromBottom - FMemoHeight,
                                 width() - 2 * Margin, FMemoHeight);
}

// Window managers raise what they activate. Qt counts a tool window as
// active while its main window is and would not ask again for a window it
// shows anew: the request goes to the window itself.
void TPopupForm::ShowAndActivate()
{
    // Qt maps a window that it counts as minimised as an icon.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    if (windowHandle())
        windowHandle()->requestActivate();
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
    case QEvent::Enter:
        FFrameWatch.stop();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        FollowLateFrame();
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
        FHighlight->SetPopupActive(active);
    if (active == FActive)
        return;
    if (!active)
        EndIntroduction();
    FActive = active;
    if (active)
        emit activated();
    else
        emit deactivated();
}

void TPopupForm::showEvent(QShowEvent *event)
{
    TToolWindowHints::Apply(this);
    FTourTurn = std::exchange(FPendingTurn, 0);
    TellScreenReaders(QAccessible::NameChanged);
    FIntroducing = true;
    for (TRadioPanel *panel : findChildren<TRadioPanel *>(QString(), Qt::FindDirectChildrenOnly)) {
        QAccessibleEvent told(panel, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&told);
    }
    if (FNextButton)
        ShowTourEnds();
    if (!FFrameSettled && windowHandle())
        windowHandle()->installEventFilter(this);
    QWidget::showEvent(event);
}

bool TPopupForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && !FFrameSettled
        && windowHandle()->isExposed())
        QMetaObject::invokeMethod(this, &TPopupForm::FrameExposed, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

// By the first exposure the window manager has framed the window and told
// its frame extents.
// Placed again even when the frame is as guessed: until the window was
// framed, Qt took its position for the client area's.
void TPopupForm::FrameExposed()
{
    if (FFrameSettled)
        return;
    FFrameSettled = true;
    windowHandle()->removeEventFilter(this);
    if (OnFrameKnown)
        OnFrameKnown();
}

// Some window managers tell the frame only after the window was first
// exposed, and move or resize the window as they put it on, or tell it
// without either; the popup is sized and placed again whenever the frame
// turns out other than it was sized for.
void TPopupForm::FollowLateFrame()
{
    if (FFrameSettled && isVisible() && TFormGeometry::FrameMargins(this) != FSizedWithFrame
        && OnFrameKnown)
        OnFrameKnown();
}

void TPopupForm::hideEvent(QHideEvent *event)
{
    // A hidden window is no longer active, whenever the platform reports it.
    if (FActive)
        ActivationChanged();
    FFrameWatch.stop();
    FTourTurn = 0;
    QWidget::hideEvent(event);
    // The window stays for the next showing; the keyboard goes back to the
    // main window rather than staying with a hidden window, which a later
    // showing could then not activate, and there to this popup's own circle,
    // wherever a tour started.
    QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
    if (owner && owner->isVisible() && !owner->isMinimized() && !event->spontaneous()
        && windowHandle() && QGuiApplication::focusWindow() == windowHandle()) {
        if (FHighlight && FHighlight->focusPolicy() != Qt::NoFocus)
            FHighlight->setFocus(Qt::OtherFocusReason);
        owner->activateWindow();
    }
    // Hidden by the window manager (minimised, or taken down with the main
    // window), not by the program: it counts as closed.
    if (event->spontaneous())
        QMetaObject::invokeMethod(this, &TPopupForm::CloseAfterDisappearing, Qt::QueuedConnection);
}

void TPopupForm::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        QMetaObject::invokeMethod(this, &TPopupForm::CloseAfterDisappearing, Qt::QueuedConnection);
}

// Shown again later, it opens as a window, not as an icon.
void TPopupForm::CloseAfterDisappearing()
{
    if (isHidden())
        return; // closed already
    if (!isMinimized() && windowHandle() && windowHandle()->isExposed())
        return; // back on screen meanwhile
    const bool iconified = isMinimized();
    close();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    if (iconified)
        TWindowWithdrawal::Confirm(this);
}

bool TPopupForm::CursorInOuterRect() const
{
    return OuterRect().contains(TScreen::CursorPos());
}

// The pointer also "leaves" when it moves onto the frame or, on some
// platforms, onto a child control: only a pointer outside the whole window
// closes a popup that was pinned by moving into it. On the frame it is
// followed until it is outside or back in the client area.
bool TPopupForm::CloseOnMouseLeave()
{
    if (!FCloseOnLeave)
        return false;
    if (CursorInOuterRect()) {
        WatchPointerOnFrame();
        return false;
    }
    close();
    return true;
}

void TPopupForm::WatchPointerOnFrame()
{
    if (!FFrameWatch.isActive())
        FFrameWatch.start();
}

void TPopupForm::CloseWhenPointerOffFrame()
{
    if (!isVisible() || !FCloseOnLeave) {
        FFrameWatch.stop();
        return;
    }
    // A drop-down list of the panel may reach past the popup; the pointer on
    // it has not left.
    if (QApplication::activePopupWidget() || CursorInOuterRect())
        return;
    FFrameWatch.stop();
    close();
}

// Hidden, not destroyed: the highlight shows it again. Qt would also give up
// the native window of a top-level window whose close it accepts, and the
// next showing would be a new window that the window manager frames anew,
// its frame unknown to the program until then; refusing the close and
// hiding keeps the window and its frame.
void TPopupForm::closeEvent(QCloseEvent *event)
{
    if (OnClose)
        OnClose();
    event->ignore();
    hide();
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
