#include "tboardhighlight.h"

#include "tboardimage.h"
#include "tboardzoom.h"
#include "tdesignmode.h"
#include "tmessagebox.h"
#include "thighlightbackdrop.h"
#include "thighlightkeys.h"
#include "thighlighttitles.h"
#include "thighlighttwins.h"
#include "tpointermotion.h"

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
    return nullptr;
}

} // namespace

TBoardHighlight::TBoardHighlight(QWidget *parent)
    : QWidget(parent)
{
    static const bool accessible = (QAccessible::installFactory(&AccessibleHighlight), true);
    Q_UNUSED(accessible);
    resize(65, 65);
    SetHighlightType(htSettings);
    TPointerMotion::Watch();
    setMouseTracking(true); // to see the pointer move after an enter held back
    THighlightKeys::Attach(this);
}

TBoardHighlight::~TBoardHighlight() = default;

void TBoardHighlight::SetHighlightType(THighlightType value)
{
    if (value == FHighlightType)
        return;
    FHighlightType = value;
    FTintColor = THighlightTypes::TintColor(value);
    FNormalBlend = THighlightTypes::NormalBlend(value);
    FBrightBlend = THighlightTypes::BrightBlend(value);
    FHoverBlend = THighlightTypes::HoverBlend(value);
    setAccessibleDescription(THighlightTypes::KindName(value));
    update();
}

const QImage &TBoardHighlight::CurrentLook() const
{
    return FLooks.Look(FHovered, FPopupActive);
}

void TBoardHighlight::paintEvent(QPaintEvent *)
{
    Paint();
}

void TBoardHighlight::Paint()
{
    if (TDesignMode::IsDesigning(this))
        BuildBitmaps();
    else if (!FPrepared) {
        Prepare();
        FPrepared = true;
    } else if (TBoardZoom::Layouts(parentWidget()) != FLooksLayout) {
        BuildBitmaps(); // zoomed or panned: other pixels lie under it
    }
    const QImage &look = CurrentLook();
    if (look.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(0, 0), look);
}

void TBoardHighlight::Prepare()
{
    BuildBitmaps();
    if (THighlightTwins::OnPicturePanel(this))
        FMenuEntry.AttachTo(static_cast<TBoardImage *>(parentWidget())->Menu);
    else
        FMenuEntry.AttachTo(nullptr);
}

void TBoardHighlight::BuildBitmaps()
{
    FLooksLayout = TBoardZoom::Layouts(parentWidget());
    FLooks.BuildBitmaps(THighlightBackdrop::Render(this), FTintColor, FNormalBlend,
                        FBrightBlend, FHoverBlend);
}

void TBoardHighlight::SetTitle(const QString &value)
{
    if (value == FTitle)
        return;
    FTitle = value;
    FDisplayTitle = THighlightTitles::StripAmpersands(value);
    FIdentTitle = THighlightTitles::TitleToIdent(value);
    setAccessibleName(FDisplayTitle);
}

bool TBoardHighlight::FinishRadioPanelEdit()
{
    return FPanelReference.FinishEdit();
}

QStringList TBoardHighlight::FinishReferenceEdits()
{
    QStringList refused;
    if (!FinishRadioPanelEdit())
        refused.append(QStringLiteral("RadioPanel"));
    if (!FinishSharingEdit())
        refused << QStringLiteral("Title") << QStringLiteral("HighlightType");
    return refused;
}

void TBoardHighlight::setTitle(const QString &value)
{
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
    if (FPanelReference.IsLoaded() && !FSharingBefore && TDesignMode::IsDesigning(this))
        FSharingBefore.emplace(FTitle, FHighlightType);
}

bool TBoardHighlight::FinishSharingEdit()
{
    if (!FSharingBefore)
        return true;
    const auto [title, type] = *FSharingBefore;
    FSharingBefore.reset();
    const TBoardHighlight *sharer = RadioPanel() ? THighlightTwins::PanelOwner(this, RadioPanel()) : nullptr;
    if (!sharer)
        return true;
    TMessageBox::Show(QStringLiteral("%1 shares %2 with %3 (title \"%4\", %5). Circles share a panel only when they "
                                     "have one title and type: %1 keeps its title \"%6\" and its type.")
                          .arg(objectName(), RadioPanel()->objectName(), sharer->objectName(), sharer->Title(),
                               THighlightTypes::KindName(sharer->HighlightType()), title),
                      QGuiApplication::applicationDisplayName(), MB_OK | MB_ICONERROR);
    SetTitle(title);
    SetHighlightType(type);
    update();
    return false;
}

void TBoardHighlight::Loaded()
{
    FPanelReference.Loaded();
}

// When a window above the circle closes or moves away, the circle finds
// itself under a pointer that did not move: the user did not come here, and
// the popup waits until the pointer moves over the circle.
void TBoardHighlight::enterEvent(QEnterEvent *event)
{
    const QPoint at = event->globalPosition().toPoint();
    if (TPointerMotion::RestsAt(at)) {
        FHeldEnterAt = at;
        return;
    }
    MouseEnter();
}

void TBoardHighlight::mouseMoveEvent(QMouseEvent *event)
{
    if (FHeldEnterAt && event->globalPosition().toPoint() != *FHeldEnterAt) {
        FHeldEnterAt.reset();
        MouseEnter();
    }
    QWidget::mouseMoveEvent(event);
}

void TBoardHighlight::leaveEvent(QEvent *)
{
    FHeldEnterAt.reset();
    MouseLeave();
}

void TBoardHighlight::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        FLeftPressed = true;
    QWidget::mousePressEvent(event);
}

void TBoardHighlight::mouseReleaseEvent(QMouseEvent *event)
{
    const bool clicked = event->button() == Qt::LeftButton && FLeftPressed
        && rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        FLeftPressed = false;
    QWidget::mouseReleaseEvent(event);
    if (clicked)
        Click();
}

void TBoardHighlight::MouseEnter()
{
    if (EnterAlone())
        THighlightTwins::ForOthers(this, [](TBoardHighlight *twin) { twin->EnterAlone(); });
}

// On a form being designed a popup would carry the option panel off the
// form; the pointer only points there.
bool TBoardHighlight::EnterAlone()
{
    if (TDesignMode::IsDesigning(this))
        return false;
    FPopup.StopAwaitingPointer(); // back on the circle before reaching the popup
    if (FHovered)
        return false;
    FHovered = true;
    update();
    if (CreatePopup)
        FPopup.Show();
    return true;
}

void TBoardHighlight::MouseLeave()
{
    if (!FHovered)
        return;
    LeaveAlone();
    THighlightTwins::ForOthers(this, [](TBoardHighlight *twin) { twin->LeaveAlone(); });
}

void TBoardHighlight::LeaveAlone()
{
    if (!FHovered)
        return;
    if (FPopup.Form() && !FPopup.Pinned()) {
        FPopup.FollowPointerFromCircle();
    } else if (!FPopup.Form() && !CreatePopup) {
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
    if (FPopup.Form()) {
        FPopup.MarkPinned();
        SetMenuCheck(true);
    }
    THighlightTwins::ForAll(this, [](TBoardHighlight *twin) { twin->PinAndFocus(); });
}

void TBoardHighlight::PinAndFocus()
{
    if (!FPopup.Form())
        return;
    // A popup closed from the keyboard while the pointer stayed here is
    // hidden: it opens again as on a hover, lighting this circle and its
    // twins, rather than asking to focus a hidden window.
    if (!FPopup.Form()->isVisible())
        MouseEnter();
    FPopup.MarkPinned();
    SetMenuCheck(true);
    FPopup.ShowAndActivate();
}

void TBoardHighlight::SetPopupActive(bool value)
{
    SetPopupActiveAlone(value);
    THighlightTwins::ForOthers(this, [value](TBoardHighlight *twin) { twin->SetPopupActiveAlone(value); });
}

void TBoardHighlight::SetPopupActiveAlone(bool value)
{
    FPopupActive = value;
    raise();
    update();
}

void TBoardHighlight::Unhover()
{
    FHovered = false;
    update();
}

void TBoardHighlight::PopupClose()
{
    FPopup.Closed();
    SetMenuCheck(false);
    Unhover();
    THighlightTwins::ForAll(this, [](TBoardHighlight *twin) { twin->Unhover(); });
}

void TBoardHighlight::MenuItemClick(QObject *sender)
{
    const bool checkedEntry = sender && typeid(*sender) == typeid(QAction)
        && static_cast<QAction *>(sender)->isChecked();
    if (checkedEntry) {
        if (FPopup.Form()) {
            FPopup.Close();
            return;
        }
        THighlightTwins::ForOthers(this, [sender](TBoardHighlight *twin) {
            if (twin->Popup())
                twin->MenuItemClick(sender);
        });
        return;
    }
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
    QAction *target = FMenuEntry.Neighbour(step);
    if (!target)
        return;
    FPopup.Close();
    // The entry's handler is the highlight that made it; a host's own entry
    // has none. Passing this highlight, not the entry, always opens it.
    if (auto *owner = qobject_cast<TBoardHighlight *>(target->data().value<QObject *>()))
        owner->MenuItemClick(this);
}

void TBoardHighlight::DoneClick(QObject *)
{
    FPopup.Close();
}
