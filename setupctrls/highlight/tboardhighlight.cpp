/*
 * Runs one circle over the board picture: it paints a prepared look and turns pointer, click and
 * menu events into the state of hover, pin and popup. Public calls such as MouseEnter() act on
 * this circle first and then pass the change to its twins through the private *Alone functions,
 * which change one circle only and so cannot call back in a loop. The looks and the menu entry are
 * made at the first run-time paint, not in the constructor. The hover look usually outlives the
 * pointer's leaving: while there is a popup, closing it puts the light out. Property edits made in
 * a form designer stay provisional until FinishReferenceEdits() accepts or reverts them.
 */
#include "tboardhighlight.h"
#include "tboardhighlight_p.h"
#include "tpopupform_p.h"

#include "tboardimage.h"
#include "tboardzoom_p.h"
#include "tdesignmode.h"
#include "tmessagebox_p.h"
#include "thighlightbackdrop_p.h"
#include "thighlightkeys_p.h"
#include "thighlighttitles_p.h"
#include "thighlighttwins_p.h"
#include "tpointermotion_p.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <typeinfo>

namespace {

// To assistive technology a circle is a button: it opens its popup.
QAccessibleInterface *AccessibleHighlight(const QString &className, QObject *object)
{
    if (className == QLatin1String("TBoardHighlight"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Button);
    // Null leaves other classes to the remaining accessibility factories.
    return nullptr;
}

} // namespace

TBoardHighlight::TBoardHighlight(QWidget *parent)
    : QWidget(parent), d(std::make_unique<TBoardHighlightPrivate>(this))
{
    // A static local is initialised once, so the factory is installed with the first circle and
    // not again for each later one.
    static const bool accessible = (QAccessible::installFactory(&AccessibleHighlight), true);
    Q_UNUSED(accessible);
    resize(65, 65);
    // The private part starts with htOptions, so this call passes the equality test in
    // SetHighlightType() and fills in the tint and the blends, which are zero until then.
    SetHighlightType(htSettings);
    TPointerMotion::Watch();
    setMouseTracking(true); // to see the pointer move after an enter held back
    THighlightKeys::Attach(this);
}

// Defined here because the unique_ptr needs the complete private class to delete it, and the
// public header only declares that class.
TBoardHighlight::~TBoardHighlight() = default;

THighlightType TBoardHighlight::HighlightType() const { return d->FHighlightType; }
TColor TBoardHighlight::TintColor() const { return d->FTintColor; }
float TBoardHighlight::NormalBlend() const { return d->FNormalBlend; }
float TBoardHighlight::HoverBlend() const { return d->FHoverBlend; }
float TBoardHighlight::BrightBlend() const { return d->FBrightBlend; }
const QString &TBoardHighlight::Title() const { return d->FTitle; }
const QString &TBoardHighlight::DisplayTitle() const { return d->FDisplayTitle; }
const QString &TBoardHighlight::IdentTitle() const { return d->FIdentTitle; }
TRadioPanel *TBoardHighlight::RadioPanel() const { return d->FPanelReference.Panel(); }
void TBoardHighlight::SetRadioPanel(TRadioPanel *value) { d->FPanelReference.Set(value); }
QString TBoardHighlight::RadioPanelName() const { return d->FPanelReference.Name(); }
void TBoardHighlight::setRadioPanel(const QString &name) { d->FPanelReference.SetName(name); }
bool TBoardHighlight::CreatePopup() const { return d->FCreatePopup; }
void TBoardHighlight::setCreatePopup(bool value) { d->FCreatePopup = value; }
QMenuBar *TBoardHighlight::BoardMenu() const { return d->FMenuEntry.Menu(); }
bool TBoardHighlight::Hovered() const { return d->FHovered; }
bool TBoardHighlight::Pinned() const { return d->FPopup.Pinned(); }
bool TBoardHighlight::PopupActive() const { return d->FPopupActive; }

void TBoardHighlight::SetHighlightType(THighlightType value)
{
    if (value == d->FHighlightType)
        return;
    d->FHighlightType = value;
    d->FTintColor = THighlightTypes::TintColor(value);
    d->FNormalBlend = THighlightTypes::NormalBlend(value);
    d->FBrightBlend = THighlightTypes::BrightBlend(value);
    d->FHoverBlend = THighlightTypes::HoverBlend(value);
    setAccessibleDescription(THighlightTypes::KindName(value));
    update();
}

void TBoardHighlight::paintEvent(QPaintEvent *)
{
    d->Paint();
}

void TBoardHighlightPrivate::Paint()
{
    if (TDesignMode::IsDesigning(q))
        BuildBitmaps();
    else if (!FPrepared) {
        Prepare();
        FPrepared = true;
    } else if (TBoardZoom::Layouts(q->parentWidget()) != FLooksLayout) {
        // Only the looks are rebuilt here; the menu entry made by Prepare() stays.
        BuildBitmaps(); // zoomed or panned: other pixels lie under it
    }
    const QImage &look = CurrentLook();
    if (look.isNull())
        return;
    QPainter painter(q);
    // Source mode replaces the pixels instead of blending them: the look already contains the
    // picture under the circle.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), look);
}

void TBoardHighlightPrivate::Prepare()
{
    BuildBitmaps();
    if (THighlightTwins::OnPicturePanel(q))
        FMenuEntry.AttachTo(static_cast<TBoardImage *>(q->parentWidget())->Menu());
    else
        FMenuEntry.AttachTo(nullptr);
}

void TBoardHighlightPrivate::BuildBitmaps()
{
    // Paint() compares this number with the current one. Looks built in layout 3, for example, are
    // copied at every paint until the panel reports another number.
    FLooksLayout = TBoardZoom::Layouts(q->parentWidget());
    FLooks.BuildBitmaps(THighlightBackdrop::Render(q), FTintColor, FNormalBlend,
                        FBrightBlend, FHoverBlend);
}

void TBoardHighlight::SetTitle(const QString &value)
{
    if (value == d->FTitle)
        return;
    d->FTitle = value;
    d->FDisplayTitle = THighlightTitles::StripAmpersands(value);
    d->FIdentTitle = THighlightTitles::TitleToIdent(value);
    setAccessibleName(d->FDisplayTitle);
}

bool TBoardHighlight::FinishRadioPanelEdit()
{
    return d->FPanelReference.FinishEdit();
}

QStringList TBoardHighlight::FinishReferenceEdits()
{
    QStringList refused;
    // The panel edit is finished first, because the sharing check below asks who else has the
    // panel that is set by then. Both checks run even when the first one refuses.
    if (!FinishRadioPanelEdit())
        refused.append(QStringLiteral("RadioPanel"));
    if (!d->FinishSharingEdit())
        refused << QStringLiteral("Title") << QStringLiteral("HighlightType");
    return refused;
}

void TBoardHighlight::setTitle(const QString &value)
{
    // Must come before the change, since it records the values that are about to be replaced.
    d->KeepSharingBefore();
    SetTitle(value);
}

void TBoardHighlight::setHighlightType(THighlightType value)
{
    d->KeepSharingBefore();
    SetHighlightType(value);
}

void TBoardHighlightPrivate::KeepSharingBefore()
{
    // Only the first change of an edit is recorded. Typing "A", "AB", "ABC" over the title "X"
    // keeps "X" as the value to go back to. Values set before Loaded() are the form's own and
    // start no edit.
    if (FPanelReference.IsLoaded() && !FSharingBefore && TDesignMode::IsDesigning(q))
        FSharingBefore.emplace(FTitle, FHighlightType);
}

bool TBoardHighlightPrivate::FinishSharingEdit()
{
    if (!FSharingBefore)
        return true;
    // A copy, so that both values survive the reset on the next line.
    const auto [title, type] = *FSharingBefore;
    FSharingBefore.reset();
    // The new title and type are already in place, so the owner is sought with the edited values.
    // Without a panel nothing is shared and the edit stands.
    const TBoardHighlight *sharer = q->RadioPanel() ? THighlightTwins::PanelOwner(q, q->RadioPanel()) : nullptr;
    if (!sharer)
        return true;
    TMessageBox::Show(QStringLiteral("%1 shares %2 with %3 (title \"%4\", %5). Circles share a panel only when they "
                                     "have one title and type: %1 keeps its title \"%6\" and its type.")
                          .arg(q->objectName(), q->RadioPanel()->objectName(), sharer->objectName(), sharer->Title(),
                               THighlightTypes::KindName(sharer->HighlightType()), title),
                      QGuiApplication::applicationDisplayName(), MB_OK | MB_ICONERROR);
    // The plain setters are used here: setTitle() and setHighlightType() would record a new edit
    // that nobody had begun.
    q->SetTitle(title);
    q->SetHighlightType(type);
    q->update();
    return false;
}

void TBoardHighlight::Loaded()
{
    d->FPanelReference.Loaded();
}

// When a window above the circle closes or moves away, the circle finds
// itself under a pointer that did not move: the user did not come here, and
// the popup waits until the pointer moves over the circle.
void TBoardHighlight::enterEvent(QEnterEvent *event)
{
    const QPoint at = event->globalPosition().toPoint();
    if (TPointerMotion::RestsAt(at)) {
        d->FHeldEnterAt = at;
        return;
    }
    MouseEnter();
}

void TBoardHighlight::mouseMoveEvent(QMouseEvent *event)
{
    // An enter held at (400, 300) is ignored while moves still report (400, 300); the first move
    // to another point, such as (401, 300), counts as the real enter.
    if (d->FHeldEnterAt && event->globalPosition().toPoint() != *d->FHeldEnterAt) {
        d->FHeldEnterAt.reset();
        MouseEnter();
    }
    QWidget::mouseMoveEvent(event);
}

void TBoardHighlight::leaveEvent(QEvent *)
{
    // Forgets a held enter, so that it cannot fire on a later visit. If it never became a hover,
    // MouseLeave() finds the circle unlit and returns.
    d->FHeldEnterAt.reset();
    MouseLeave();
}

void TBoardHighlight::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        d->FLeftPressed = true;
    QWidget::mousePressEvent(event);
}

void TBoardHighlight::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs the left button both pressed and released on the circle; dragging off before
    // the release cancels it.
    const bool clicked = event->button() == Qt::LeftButton && d->FLeftPressed
        && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        d->FLeftPressed = false;
    QWidget::mouseReleaseEvent(event);
    if (clicked)
        Click();
}

void TBoardHighlight::MouseEnter()
{
    // Twins follow only when this circle changed, so a repeated enter stops here.
    if (d->EnterAlone())
        THighlightTwins::ForOthers(this, [](TBoardHighlight *twin) { TBoardHighlightPrivate::Of(*twin).EnterAlone(); });
}

// On a form being designed a popup would carry the option panel off the
// form; the pointer only points there.
bool TBoardHighlightPrivate::EnterAlone()
{
    if (TDesignMode::IsDesigning(q))
        return false;
    // Comes before the hover test: a circle stays lit while the pointer is on its way to the
    // popup, so the test would return with the wait still running.
    FPopup.StopAwaitingPointer(); // back on the circle before reaching the popup
    if (FHovered)
        return false;
    FHovered = true;
    q->update();
    if (FCreatePopup)
        FPopup.Show();
    return true;
}

void TBoardHighlight::MouseLeave()
{
    if (!d->FHovered)
        return;
    d->LeaveAlone();
    THighlightTwins::ForOthers(this, [](TBoardHighlight *twin) { TBoardHighlightPrivate::Of(*twin).LeaveAlone(); });
}

void TBoardHighlightPrivate::LeaveAlone()
{
    if (!FHovered)
        return;
    // An unpinned popup watches where the pointer goes; a pinned one keeps the circle lit until
    // PopupClose(). A circle that may create popups but has none of its own also stays lit, since
    // PopupClose() on a twin puts it out.
    if (FPopup.Form() && !FPopup.Pinned()) {
        FPopup.FollowPointerFromCircle();
    } else if (!FPopup.Form() && !FCreatePopup) {
        // Without a popup nothing else would ever end the hover look.
        Unhover();
    }
}

void TBoardHighlight::Click()
{
    emit clicked();
    Pin();
}

void TBoardHighlight::Pin()
{
    if (d->FPopup.Form()) {
        d->FPopup.MarkPinned();
        d->FMenuEntry.SetCheck(true);
    }
    // PinAndFocus() returns at once where there is no popup window, so a click on any twin reaches
    // the circle that holds it.
    THighlightTwins::ForAll(this, [](TBoardHighlight *twin) { TBoardHighlightPrivate::Of(*twin).PinAndFocus(); });
}

void TBoardHighlightPrivate::PinAndFocus()
{
    if (!FPopup.Form())
        return;
    // A popup closed from the keyboard while the pointer stayed here is
    // hidden: it opens again as on a hover, lighting this circle and its
    // twins, rather than asking to focus a hidden window.
    if (!FPopup.Form()->isVisible())
        q->MouseEnter();
    FPopup.MarkPinned();
    FMenuEntry.SetCheck(true);
    FPopup.ShowAndActivate();
}

void TBoardHighlight::SetPopupActive(bool value)
{
    d->SetPopupActiveAlone(value);
    THighlightTwins::ForOthers(this, [value](TBoardHighlight *twin) {
        TBoardHighlightPrivate::Of(*twin).SetPopupActiveAlone(value);
    });
}

void TBoardHighlightPrivate::SetPopupActiveAlone(bool value)
{
    FPopupActive = value;
    q->raise();
    q->update();
}

void TBoardHighlightPrivate::Unhover()
{
    FHovered = false;
    q->update();
}

void TBoardHighlight::PopupClose()
{
    d->FPopup.Closed();
    d->FMenuEntry.SetCheck(false);
    d->Unhover();
    THighlightTwins::ForAll(this, [](TBoardHighlight *twin) { TBoardHighlightPrivate::Of(*twin).Unhover(); });
}

void TBoardHighlight::MenuItemClick(QObject *sender)
{
    // The null test must come first, as typeid of a dereferenced null pointer throws. The type
    // must be exactly QAction: a highlight passed by Navigate() is not, and therefore takes the
    // opening path below.
    const bool checkedEntry = sender && typeid(*sender) == typeid(QAction)
        && static_cast<QAction *>(sender)->isChecked();
    if (checkedEntry) {
        if (d->FPopup.Form()) {
            d->FPopup.Close();
            return;
        }
        // The popup may belong to a twin. Only twins that have a window are called, and each
        // closes its own and returns above, so the forwarding ends after one step.
        THighlightTwins::ForOthers(this, [sender](TBoardHighlight *twin) {
            if (TBoardHighlightPrivate::Of(*twin).Popup())
                twin->MenuItemClick(sender);
        });
        return;
    }
    // Plays a whole visit of the pointer. The closing MouseLeave() leaves a pinned popup open, but
    // puts the light out on a circle that creates no popup.
    MouseEnter();
    Pin();
    MouseLeave();
}

void TBoardHighlight::PreviousClick(QObject *)
{
    d->Navigate(-1);
}

void TBoardHighlight::NextClick(QObject *)
{
    d->Navigate(+1);
}

void TBoardHighlightPrivate::Navigate(int step)
{
    // Looked up before anything closes, so that with no neighbour the present popup stays open.
    QAction *target = FMenuEntry.Neighbour(step);
    if (!target)
        return;
    FPopup.Close();
    // The entry's handler is the highlight that made it; a host's own entry
    // has none. Passing this highlight, not the entry, always opens it.
    if (auto *owner = qobject_cast<TBoardHighlight *>(target->data().value<QObject *>()))
        owner->MenuItemClick(q);
}

void TBoardHighlight::DoneClick(QObject *)
{
    d->FPopup.Close();
}
