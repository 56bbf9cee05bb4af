/*
 * Turns pointer, keyboard and menu input into hovering, pinning and closing a circle's popup, and
 * paints the circle from looks built beforehand. A public entry point such as MouseEnter() changes
 * this highlight and then has THighlightTwins run a method on each twin that changes that twin
 * alone, so the round does not start again from there. FHovered and FPopupActive select the look
 * that CurrentLook() returns, so a change to either is followed by update(). Looks and menu entry
 * are made at the first run-time paint, not in the constructor. While designed, edits of title and
 * type are kept provisionally until FinishReferenceEdits().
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
    // Qt asks a factory for the object's own class name and then for those of its base classes, so
    // null here passes the question on.
    if (className == QLatin1String("TBoardHighlight"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Button);
    return nullptr;
}

} // namespace

TBoardHighlight::TBoardHighlight(QWidget *parent)
    : QWidget(parent), d(std::make_unique<TBoardHighlightPrivate>(this))
{
    // The static runs the installation once, for the first circle; the comma expression gives the
    // void call a value to store.
    static const bool accessible = (QAccessible::installFactory(&AccessibleHighlight), true);
    Q_UNUSED(accessible);
    resize(65, 65);
    // FHighlightType starts as htOptions with tint and blends still 0. Setting another type gets
    // past the early return and fills them.
    SetHighlightType(htSettings);
    TPointerMotion::Watch();
    setMouseTracking(true); // to see the pointer move after an enter held back
    THighlightKeys::Attach(this);
}

// Defaulted here because the unique_ptr needs the complete TBoardHighlightPrivate to delete it,
// and the header only declares that class.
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
    // At run time this repaints from the looks already built; the new tint and blends enter them
    // when BuildBitmaps() next runs.
    update();
}

void TBoardHighlight::paintEvent(QPaintEvent *)
{
    Paint();
}

void TBoardHighlight::Paint()
{
    // FLooksLayout decides whether later run-time paints rebuild: looks built in layout 3 are
    // rebuilt by the first paint in layout 4, which stores 4, and the paints after it only copy. A
    // designed circle never reaches Prepare(), hence has no menu entry.
    if (TDesignMode::IsDesigning(this))
        BuildBitmaps();
    else if (!d->FPrepared) {
        Prepare();
        d->FPrepared = true;
    } else if (TBoardZoom::Layouts(parentWidget()) != d->FLooksLayout) {
        BuildBitmaps(); // zoomed or panned: other pixels lie under it
    }
    const QImage &look = d->CurrentLook();
    if (look.isNull())
        return;
    QPainter painter(this);
    // The looks already contain the backdrop, so they replace the pixels instead of being blended
    // over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), look);
}

void TBoardHighlight::Prepare()
{
    BuildBitmaps();
    // The cast holds only as long as OnPicturePanel() is true for no parent other than a
    // TBoardImage.
    if (THighlightTwins::OnPicturePanel(this))
        d->FMenuEntry.AttachTo(static_cast<TBoardImage *>(parentWidget())->Menu());
    else
        d->FMenuEntry.AttachTo(nullptr);
}

void TBoardHighlight::BuildBitmaps()
{
    d->FLooksLayout = TBoardZoom::Layouts(parentWidget());
    d->FLooks.BuildBitmaps(THighlightBackdrop::Render(this), d->FTintColor, d->FNormalBlend,
                        d->FBrightBlend, d->FHoverBlend);
}

void TBoardHighlight::SetTitle(const QString &value)
{
    if (value == d->FTitle)
        return;
    // The display title, the identifier and the accessible name derive from FTitle here; writing
    // FTitle alone would leave them at the old title.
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
    // The panel edit ends first, because FinishSharingEdit() checks the panel that is then in
    // force. Title and type are refused together, since they are restored as a pair.
    if (!FinishRadioPanelEdit())
        refused.append(QStringLiteral("RadioPanel"));
    if (!FinishSharingEdit())
        refused << QStringLiteral("Title") << QStringLiteral("HighlightType");
    return refused;
}

void TBoardHighlight::setTitle(const QString &value)
{
    // Must come before the change, or the new title would be kept as the one to go back to.
    KeepSharingBefore();
    SetTitle(value);
}

void TBoardHighlight::setHighlightType(THighlightType value)
{
    KeepSharingBefore();
    SetHighlightType(value);
}

void TBoardHighlight::KeepSharingBefore()
{
    // Values set while the form loads are not edits. Only the first change of an edit is kept:
    // typing "COM12" and "COM123" over "COM1" leaves "COM1" as the title to restore.
    if (d->FPanelReference.IsLoaded() && !d->FSharingBefore && TDesignMode::IsDesigning(this))
        d->FSharingBefore.emplace(d->FTitle, d->FHighlightType);
}

bool TBoardHighlight::FinishSharingEdit()
{
    if (!d->FSharingBefore)
        return true;
    // The binding copies the pair, so title and type outlive the reset. The owner is looked up
    // with the edited title and type already in place, because these decide who is a twin.
    const auto [title, type] = *d->FSharingBefore;
    d->FSharingBefore.reset();
    const TBoardHighlight *sharer = RadioPanel() ? THighlightTwins::PanelOwner(this, RadioPanel()) : nullptr;
    if (!sharer)
        return true;
    // One arg() call fills all the places in a single pass, so a title that itself contains "%2"
    // is shown as typed.
    TMessageBox::Show(QStringLiteral("%1 shares %2 with %3 (title \"%4\", %5). Circles share a panel only when they "
                                     "have one title and type: %1 keeps its title \"%6\" and its type.")
                          .arg(objectName(), RadioPanel()->objectName(), sharer->objectName(), sharer->Title(),
                               THighlightTypes::KindName(sharer->HighlightType()), title),
                      QGuiApplication::applicationDisplayName(), MB_OK | MB_ICONERROR);
    // The plain setters are used because setTitle() and setHighlightType() would start a new edit,
    // with the refused values as its starting point.
    SetTitle(title);
    SetHighlightType(type);
    update();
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
    // A move event may report the held position again. With an enter held at (400, 300), a move at
    // (400, 300) changes nothing, while one at (401, 300) counts as the user arriving.
    if (d->FHeldEnterAt && event->globalPosition().toPoint() != *d->FHeldEnterAt) {
        d->FHeldEnterAt.reset();
        MouseEnter();
    }
    QWidget::mouseMoveEvent(event);
}

void TBoardHighlight::leaveEvent(QEvent *)
{
    // Forgotten here, so that a move after a later, ordinary enter is not taken for the end of
    // this one.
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
    // A click needs press and release on the circle: dragging off before release cancels it. This
    // is worked out before FLeftPressed is cleared.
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
    // When EnterAlone() changed nothing, because the circle is already lit or is being designed,
    // the twins are left as they are.
    if (EnterAlone())
        THighlightTwins::ForOthers(this, [](TBoardHighlight *twin) { twin->EnterAlone(); });
}

// On a form being designed a popup would carry the option panel off the
// form; the pointer only points there.
bool TBoardHighlight::EnterAlone()
{
    if (TDesignMode::IsDesigning(this))
        return false;
    // Comes before the hover test, because a circle whose popup is waiting for the pointer is
    // still marked hovered.
    d->FPopup.StopAwaitingPointer(); // back on the circle before reaching the popup
    if (d->FHovered)
        return false;
    d->FHovered = true;
    update();
    if (d->FCreatePopup)
        d->FPopup.Show();
    return true;
}

void TBoardHighlight::MouseLeave()
{
    if (!d->FHovered)
        return;
    LeaveAlone();
    THighlightTwins::ForOthers(this, [](TBoardHighlight *twin) { twin->LeaveAlone(); });
}

void TBoardHighlight::LeaveAlone()
{
    if (!d->FHovered)
        return;
    // With a popup the circle stays lit on leaving: an unpinned one is handed to
    // FollowPointerFromCircle(), a pinned one keeps the light until PopupClose().
    if (d->FPopup.Form() && !d->FPopup.Pinned()) {
        d->FPopup.FollowPointerFromCircle();
    } else if (!d->FPopup.Form() && !d->FCreatePopup) {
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
    THighlightTwins::ForAll(this, [](TBoardHighlight *twin) { twin->PinAndFocus(); });
}

void TBoardHighlight::PinAndFocus()
{
    // A highlight without a popup is passed over. Reopening a hidden one relies on PopupClose()
    // having cleared FHovered, since EnterAlone() shows nothing for a circle that is still
    // hovered.
    if (!d->FPopup.Form())
        return;
    // A popup closed from the keyboard while the pointer stayed here is
    // hidden: it opens again as on a hover, lighting this circle and its
    // twins, rather than asking to focus a hidden window.
    if (!d->FPopup.Form()->isVisible())
        MouseEnter();
    d->FPopup.MarkPinned();
    d->FMenuEntry.SetCheck(true);
    d->FPopup.ShowAndActivate();
}

void TBoardHighlight::SetPopupActive(bool value)
{
    SetPopupActiveAlone(value);
    THighlightTwins::ForOthers(this, [value](TBoardHighlight *twin) { twin->SetPopupActiveAlone(value); });
}

void TBoardHighlight::SetPopupActiveAlone(bool value)
{
    d->FPopupActive = value;
    // Raising moves the circle to the end of its parent's children, the order in which
    // THighlightBackdrop reads the stacking. It happens on deactivation too.
    raise();
    update();
}

void TBoardHighlight::Unhover()
{
    d->FHovered = false;
    update();
}

void TBoardHighlight::PopupClose()
{
    // This records that the popup has closed and puts out the lights; code that wants to close it
    // calls FPopup.Close(), as DoneClick() does.
    d->FPopup.Closed();
    d->FMenuEntry.SetCheck(false);
    Unhover();
    THighlightTwins::ForAll(this, [](TBoardHighlight *twin) { twin->Unhover(); });
}

void TBoardHighlight::MenuItemClick(QObject *sender)
{
    // Only a plain QAction that is checked asks for closing. A highlight passed as sender, or
    // null, always takes the opening path below.
    const bool checkedEntry = sender && typeid(*sender) == typeid(QAction)
        && static_cast<QAction *>(sender)->isChecked();
    if (checkedEntry) {
        if (d->FPopup.Form()) {
            d->FPopup.Close();
            return;
        }
        // The popup may belong to a twin. Only twins that have one are called, so each takes the
        // closing branch above and the call goes no deeper.
        THighlightTwins::ForOthers(this, [sender](TBoardHighlight *twin) {
            if (TBoardHighlightPrivate::Of(*twin).Popup())
                twin->MenuItemClick(sender);
        });
        return;
    }
    // Plays a visit of the pointer: entering creates the popup that Pin() needs, and leaving does
    // not disturb a pinned one. With CreatePopup off there is nothing to pin, and MouseLeave()
    // ends the hover look.
    MouseEnter();
    Pin();
    MouseLeave();
}

void TBoardHighlight::PreviousClick(QObject *)
{
    Navigate(-1);
}

void TBoardHighlight::NextClick(QObject *)
{
    Navigate(+1);
}

void TBoardHighlight::Navigate(int step)
{
    // Looked up before closing, so that without a neighbour the present popup stays open.
    QAction *target = d->FMenuEntry.Neighbour(step);
    if (!target)
        return;
    d->FPopup.Close();
    // The entry's handler is the highlight that made it; a host's own entry
    // has none. Passing this highlight, not the entry, always opens it.
    if (auto *owner = qobject_cast<TBoardHighlight *>(target->data().value<QObject *>()))
        owner->MenuItemClick(this);
}

void TBoardHighlight::DoneClick(QObject *)
{
    d->FPopup.Close();
}
