#include "tboardhighlight.h"

#include "tanchors.h"
#include "tboardimage.h"
#include "tcomponentnames.h"
#include "tcomponentreferences.h"
#include "tdesignmode.h"
#include "tformgeometry.h"
#include "thighlightbackdrop.h"
#include "thighlightkeys.h"
#include "thighlightmenus.h"
#include "thighlighttitles.h"
#include "thoverpopupescape.h"
#include "tmessagebox.h"
#include "tpointermotion.h"
#include "tpopupform.h"
#include "tpopupplacement.h"
#include "tradiopanel.h"
#include "tscreen.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <typeinfo>

namespace {

constexpr int DefaultMemoHeight = 58;
constexpr QSize PanelLessOuterSize(194, 141);
constexpr int PanelLessGapBelowPicture = 38;
// Room under the panel: gap 1, gap 6, buttons 25, status bar 19.
constexpr int RoomUnderPanel = 51;

bool IsExactly(const QObject *object, const std::type_info &type)
{
    return object && typeid(*object) == type;
}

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

TBoardHighlight::~TBoardHighlight()
{
    // The popup goes first, while this highlight can still hear of it, and
    // must not call back into a highlight that is half destroyed.
    if (FPopup) {
        FPopup->FHighlight = nullptr;
        delete FPopup.data();
    }
    if (FMenuEntry)
        FMenuEntry->setData(QVariant());
}

// ---------------------------------------------------------------- appearance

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
    if (OnPicturePanel()) {
        FBoardMenu = static_cast<TBoardImage *>(parentWidget())->Menu;
        AddToMenu();
    } else {
        FBoardMenu = nullptr;
    }
}

void TBoardHighlight::BuildBitmaps()
{
    FLooks.BuildBitmaps(THighlightBackdrop::Render(this), FTintColor, FNormalBlend,
                        FBrightBlend, FHoverBlend);
}

// ------------------------------------------------------------------- twins

bool TBoardHighlight::OnPicturePanel() const
{
    return IsExactly(parentWidget(), typeid(TBoardImage));
}

bool TBoardHighlight::IsTwinOf(const TBoardHighlight *other) const
{
    return other->FTitle == FTitle && other->FHighlightType == FHighlightType;
}

// The twins are collected before the first step runs: a step may bring
// highlights to the front and so reorder the parent's children, and each twin
// must still be reached exactly once.
void TBoardHighlight::ForEachTwin(bool includeSelf,
                                  const std::function<void(TBoardHighlight *)> &step)
{
    if (!OnPicturePanel())
        return;
    QList<QPointer<TBoardHighlight>> twins;
    for (QObject *child : parentWidget()->children()) {
        if (!IsExactly(child, typeid(TBoardHighlight)))
            continue;
        auto *highlight = static_cast<TBoardHighlight *>(child);
        if ((highlight != this || includeSelf) && IsTwinOf(highlight))
            twins.append(highlight);
    }
    for (const QPointer<TBoardHighlight> &twin : twins)
        if (twin)
            step(twin);
}

// ------------------------------------------------------------ hover, click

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
    MouseEnter(false);
}

void TBoardHighlight::mouseMoveEvent(QMouseEvent *event)
{
    if (FHeldEnterAt && event->globalPosition().toPoint() != *FHeldEnterAt) {
        FHeldEnterAt.reset();
        MouseEnter(false);
    }
    QWidget::mouseMoveEvent(event);
}

void TBoardHighlight::leaveEvent(QEvent *)
{
    FHeldEnterAt.reset();
    MouseLeave(false);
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

void TBoardHighlight::MouseEnter(bool relayed)
{
    // On a form being designed a popup would carry the option panel off
    // the form; the pointer only points there.
    if (TDesignMode::IsDesigning(this))
        return;
    FLeaveGrace.Stop(); // back on the circle before reaching the popup
    if (FHovered)
        return;
    FHovered = true;
    update();
    if (CreatePopup)
        ShowPopup();
    if (!relayed)
        ForEachTwin(true, [](TBoardHighlight *twin) { twin->MouseEnter(true); });
}

void TBoardHighlight::MouseLeave(bool relayed)
{
    if (!FHovered)
        return;
    if (FPopup && !FPinned) {
        if (CursorInPopup())
            PinByMovingIn();
        else
            AwaitPointerOnItsWay();
    } else if (!FPopup && !CreatePopup) {
        // Without a popup nothing else would ever end the hover look.
        Unhover();
    }
    if (!relayed)
        ForEachTwin(true, [](TBoardHighlight *twin) { twin->MouseLeave(true); });
}

bool TBoardHighlight::CursorInPopup() const
{
    return FPopup->OuterRect().contains(TScreen::CursorPos());
}

void TBoardHighlight::PinByMovingIn()
{
    FPopup->FCloseOnLeave = true;
    Pin();
}

// The popup stands a little apart from its circle; a pointer on its way
// there must not close it.
void TBoardHighlight::AwaitPointerOnItsWay()
{
    FLeaveGrace.Start([this] { return FPopup ? FPopup->OuterRect() : QRect(); },
                      [this] {
                          if (FPopup && FPopup->isVisible() && !FPinned)
                              PinByMovingIn();
                      },
                      [this] {
                          if (FPopup && !FPinned)
                              FPopup->close();
                      });
}

void TBoardHighlight::Click()
{
    emit clicked();
    Pin();
}

void TBoardHighlight::Pin()
{
    if (FPopup) {
        FPinned = true;
        SetMenuCheck(true);
    }
    ForEachTwin(true, [](TBoardHighlight *twin) { twin->PinAndFocus(); });
}

void TBoardHighlight::PinAndFocus()
{
    if (!FPopup)
        return;
    // A popup closed from the keyboard while the pointer stayed here is
    // hidden: it opens again as on a hover, lighting this circle and its
    // twins, rather than asking to focus a hidden window.
    if (!FPopup->isVisible())
        MouseEnter(false);
    FPinned = true;
    SetMenuCheck(true);
    FPopup->ShowAndActivate();
}

void TBoardHighlight::SetPopupActive(bool value, bool relay)
{
    FPopupActive = value;
    raise();
    update();
    if (relay)
        ForEachTwin(false, [value](TBoardHighlight *twin) { twin->SetPopupActive(value, false); });
}

void TBoardHighlight::Unhover()
{
    FHovered = false;
    update();
}

void TBoardHighlight::PopupClose()
{
    FLeaveGrace.Stop();
    SetMenuCheck(false);
    if (FPopup)
        FPopup->FCloseOnLeave = false;
    Unhover();
    ForEachTwin(true, [](TBoardHighlight *twin) { twin->Unhover(); });
}

// ------------------------------------------------------------------- popup

void TBoardHighlight::ShowPopup()
{
    if (FPopup) {
        const bool reopening = !FPopup->isVisible();
        if (reopening)
            FPinned = false;
        FPopup->ShowAndActivate();
        // Every opening starts where the first did, so that a screen
        // reader says again which popup this is and what it sets.
        if (reopening)
            FocusPopupControl();
        return;
    }
    if (FormServesTitle())
        return;
    CreatePopupForm();
    const int memoHeight = FRadioPanel ? FRadioPanel->MemoHeight : DefaultMemoHeight;
    const QPoint panelPlace = FRadioPanel ? FRadioPanel->pos() : QPoint();
    MovePanelIntoPopup(memoHeight);
    FPopup->setWindowTitle(FDisplayTitle);
    FPopup->setAccessibleName(FDisplayTitle);
    FPopup->Tag = FHighlightType;
    FPopupPlace = PopupPlace(panelPlace);
    FPopup->OnClose = [this] { PopupClose(); };
    FPopup->OnFrameKnown = [this] {
        FPopup->ApplySizeRule();
        PlacePopup();
    };
    FPopup->BuildControls(memoHeight, FRadioPanel ? FRadioPanel->Lines() : QStringList());
    BindPopupButtons();
    PlacePopup();
    FPopup->ShowAndActivate();
    FocusPopupControl();
}

// A form with this highlight's caption and type as its tag (a twin's popup,
// shown or hidden) already serves it. Qt's menus, list pop-ups and tool tips
// are top-level widgets too, with empty captions, but no forms.
bool TBoardHighlight::FormServesTitle() const
{
    for (const QWidget *form : QApplication::topLevelWidgets()) {
        const Qt::WindowType kind = form->windowType();
        if (kind != Qt::Window && kind != Qt::Dialog && kind != Qt::Tool)
            continue;
        if (form->windowTitle() == FDisplayTitle && form->property("Tag").toInt() == FHighlightType)
            return true;
    }
    return false;
}

void TBoardHighlight::CreatePopupForm()
{
    FPopup = new TPopupForm(this);
    FPinned = false;
    THoverPopupEscape::Watch(window());
}

void TBoardHighlight::MovePanelIntoPopup(int memoHeight)
{
    TRadioPanel *panel = FRadioPanel;
    if (!panel) {
        FPopup->RequestOuterSize(PanelLessOuterSize);
        return;
    }
    connect(FPopup, &TPopupForm::activated, panel, &TRadioPanel::activated);
    connect(FPopup, &TPopupForm::deactivated, panel, &TRadioPanel::deactivated);
    panel->move(0, 0);
    FPopup->RequestClientSize(QSize(panel->width(), panel->height() + memoHeight + RoomUnderPanel));
    panel->setParent(FPopup);
    panel->show();
    TAnchors::Set(panel, panel->FinalAnchors());
    panel->FInPopup = true;
}

// With a panel: the panel's designed place on the main window, moved as far
// as the picture panel has moved since its first paint. Without one: the
// picture panel's left edge, 38 pixels below its bottom. Client coordinates
// of the main window are taken as coordinates on its monitor, as laid out.
QPoint TBoardHighlight::PopupPlace(QPoint panelPlace) const
{
    const QWidget *parent = parentWidget();
    if (!parent)
        return panelPlace;
    QPoint offset;
    if (OnPicturePanel()) {
        const auto *image = static_cast<const TBoardImage *>(parent);
        offset = QPoint(image->DesignLeft(), image->DesignTop()) - panelPlace;
    }
    if (!FRadioPanel)
        offset = QPoint(0, -(parent->height() + PanelLessGapBelowPicture));
    return parent->pos() - offset;
}

// On the monitor of the main window, in its work area, beside this circle,
// as near the laid-out place as that allows.
void TBoardHighlight::PlacePopup()
{
    const QRect monitor = TScreen::AreaOf(this);
    const QRect wanted(monitor.topLeft() + FPopupPlace, TFormGeometry::OuterSize(FPopup));
    const QRect circle(mapToGlobal(QPoint(0, 0)), size());
    const QRect workArea = TPopupPlacement::WholePixelArea(TScreen::WorkAreaOf(this),
                                                           devicePixelRatioF());
    FPopup->MoveOuterTo(TPopupPlacement::Place(wanted, circle, workArea));
}

void TBoardHighlight::BindPopupButtons()
{
    connect(FPopup->PreviousButton(), &QPushButton::clicked, this,
            [this] { PreviousClick(FPopup->PreviousButton()); });
    connect(FPopup->NextButton(), &QPushButton::clicked, this,
            [this] { NextClick(FPopup->NextButton()); });
    connect(FPopup->DoneButton(), &QPushButton::clicked, this,
            [this] { DoneClick(FPopup->DoneButton()); });
}

void TBoardHighlight::FocusPopupControl()
{
    if (FRadioPanel)
        FRadioPanel->setFocus();
    else
        FPopup->DoneButton()->setFocus();
}

// ------------------------------------------------------ titles and panel

void TBoardHighlight::SetTitle(const QString &value)
{
    if (value == FTitle)
        return;
    FTitle = value;
    FDisplayTitle = THighlightTitles::StripAmpersands(value);
    FIdentTitle = THighlightTitles::TitleToIdent(value);
    setAccessibleName(FDisplayTitle);
}

// One panel belongs to one highlight and its twins. A form designer
// reports a refused assignment and offers to give the panel to the twins
// too; at run time the refusal is silent and nothing is asked.
void TBoardHighlight::SetRadioPanel(TRadioPanel *value)
{
    if (value == FRadioPanel)
        return;
    // The popup takes the panel in as its child: a panel that holds the
    // highlight itself would end up inside its own popup.
    if (value && value->isAncestorOf(this)) {
        qWarning().noquote() << QStringLiteral("%1: RadioPanel %2 holds the highlight itself; it is not linked")
                                    .arg(objectName(), value->objectName());
        return;
    }
    if (value) {
        if (const TBoardHighlight *owner = PanelOwner(value)) {
            if (TDesignMode::IsDesigning(parentWidget()))
                ReportPanelTaken(value, owner);
            return;
        }
    }
    FRadioPanel = value;
    if (value && FLoaded && TDesignMode::IsDesigning(this))
        OfferTwinsPanel(value);
}

// Another highlight on the same parent, not a twin, that has the panel.
const TBoardHighlight *TBoardHighlight::PanelOwner(const TRadioPanel *panel) const
{
    if (!parentWidget())
        return nullptr;
    for (const QObject *child : parentWidget()->children()) {
        if (child == this || !IsExactly(child, typeid(TBoardHighlight)))
            continue;
        const auto *other = static_cast<const TBoardHighlight *>(child);
        if (other->FRadioPanel == panel && !IsTwinOf(other))
            return other;
    }
    return nullptr;
}

void TBoardHighlight::ReportPanelTaken(const TRadioPanel *panel, const TBoardHighlight *owner) const
{
    TMessageBox::Show(panel->objectName() + QStringLiteral(" has already been assigned to ")
                          + owner->objectName() + QStringLiteral("."),
                      QGuiApplication::applicationDisplayName(), MB_OK | MB_ICONERROR);
}

void TBoardHighlight::OfferTwinsPanel(TRadioPanel *panel)
{
    ForEachTwin(false, [this, panel](TBoardHighlight *twin) {
        if (twin->FRadioPanel == panel)
            return;
        const QString question = objectName()
            + QStringLiteral("'s RadioPanel property changed. Synchronize linked component ")
            + twin->objectName() + QStringLiteral("?");
        if (TMessageBox::Show(question, QGuiApplication::applicationDisplayName(),
                              MB_YESNO | MB_ICONQUESTION)
            == IDYES)
            twin->LinkRadioPanel(panel);
    });
}

QString TBoardHighlight::RadioPanelName() const
{
    if (FRadioPanelEdited)
        return FRadioPanelName;
    return FRadioPanel ? FRadioPanel->objectName() : FRadioPanelName;
}

// A form designer writes the property at every keystroke: while designed,
// the text is only kept until the edit is finished, so that no prefix of a
// name is looked up, refused or stored.
void TBoardHighlight::setRadioPanel(const QString &name)
{
    if (FLoaded && TDesignMode::IsDesigning(this)) {
        if (!FRadioPanelEdited)
            FRadioPanelNameBefore = RadioPanelName();
        FRadioPanelEdited = true;
        FRadioPanelName = name;
        return;
    }
    FRadioPanelName = name;
    if (FLoaded)
        SetRadioPanel(TComponentReferences::Find<TRadioPanel>(this, name, "RadioPanel"));
}

// A name that names no panel, or a panel that another highlight has, is
// refused (the latter with its error box) and the text goes back to the
// panel the highlight keeps; an empty name takes the panel away.
bool TBoardHighlight::FinishRadioPanelEdit()
{
    if (!FRadioPanelEdited)
        return true;
    FRadioPanelEdited = false;
    TRadioPanel *named = TComponentReferences::Find<TRadioPanel>(this, FRadioPanelName, "RadioPanel");
    if (!FRadioPanelName.isEmpty() && named)
        SetRadioPanel(named);
    else if (FRadioPanelName.isEmpty())
        SetRadioPanel(nullptr);
    const bool kept = FRadioPanel == named;
    if (!kept)
        FRadioPanelName = FRadioPanelNameBefore;
    return kept;
}

QStringList TBoardHighlight::FinishReferenceEdits()
{
    if (FinishRadioPanelEdit())
        return {};
    return {QStringLiteral("RadioPanel")};
}

// A highlight that the form names no panel keeps what code gave it.
void TBoardHighlight::Loaded()
{
    if (!FRadioPanelName.isEmpty())
        SetRadioPanel(TComponentReferences::Find<TRadioPanel>(this, FRadioPanelName, "RadioPanel"));
    FLoaded = true;
}

void TBoardHighlight::LinkRadioPanel(TRadioPanel *value)
{
    if (value != FRadioPanel)
        FRadioPanel = value;
}

// ------------------------------------------------------------------- menu

void TBoardHighlight::AddToMenu()
{
    if (!FBoardMenu)
        return;
    QMenu *typeMenu = THighlightMenus::TypeMenu(FBoardMenu, FHighlightType);
    if (typeMenu && THighlightMenus::FindEntry(typeMenu, FTitle))
        return;
    if (!typeMenu)
        typeMenu = THighlightMenus::InsertTypeMenu(FBoardMenu, FHighlightType);
    if (FTitle.isEmpty())
        return;
    FMenuEntry = MakeMenuEntry(THighlightMenus::Owner(FBoardMenu), typeMenu);
    THighlightKeys::OrderByMenu(parentWidget());
}

QAction *TBoardHighlight::MakeMenuEntry(QObject *owner, QMenu *typeMenu)
{
    // A title without letters leaves no identifier; a bare number is no name.
    const QString stem = FIdentTitle.isEmpty() ? QStringLiteral("Item") : FIdentTitle;
    auto *entry = new QAction(FTitle, owner);
    entry->setObjectName(TComponentNames::Unique(owner, stem));
    entry->setCheckable(true);
    entry->setData(QVariant::fromValue<QObject *>(this));
    connect(entry, &QAction::triggered, this, [this, entry] {
        // The check mark shows a pinned popup and only this code sets it:
        // undo the toggle Qt makes before it reports the choice.
        entry->setChecked(!entry->isChecked());
        MenuItemClick(entry);
    });
    typeMenu->addAction(entry);
    return entry;
}

void TBoardHighlight::SetMenuCheck(bool value)
{
    if (!FBoardMenu)
        return;
    if (QAction *entry = THighlightMenus::FindEntry(FBoardMenu, FHighlightType, FTitle))
        entry->setChecked(value);
}

void TBoardHighlight::MenuItemClick(QObject *sender)
{
    const bool checkedEntry = IsExactly(sender, typeid(QAction))
        && static_cast<QAction *>(sender)->isChecked();
    if (checkedEntry) {
        if (FPopup) {
            FPopup->close();
            return;
        }
        ForEachTwin(false, [sender](TBoardHighlight *twin) {
            if (twin->FPopup)
                twin->MenuItemClick(sender);
        });
        return;
    }
    MouseEnter(false);
    Pin();
    MouseLeave(false);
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
    if (!FBoardMenu)
        return;
    QAction *target = THighlightMenus::Neighbour(FBoardMenu, FHighlightType, FTitle, step);
    if (!target)
        return;
    if (FPopup)
        FPopup->close();
    // The entry's handler is the highlight that made it; a host's own entry
    // has none. Passing this highlight, not the entry, always opens it.
    if (auto *owner = qobject_cast<TBoardHighlight *>(target->data().value<QObject *>()))
        owner->MenuItemClick(this);
}

void TBoardHighlight::DoneClick(QObject *)
{
    if (FPopup)
        FPopup->close();
}
