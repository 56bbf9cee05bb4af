#include "thighlightpopup_p.h"

#include "tanchors_p.h"
#include "tboardhighlight.h"
#include "tboardimage.h"
#include "tboardzoom_p.h"
#include "tformgeometry_p.h"
#include "thighlighttwins_p.h"
#include "thoverpopupescape_p.h"
#include "tpopupform_p.h"
#include "tpopupplacement_p.h"
#include "tradiopanel.h"
#include "tscreen_p.h"

#include <QApplication>
#include <QPushButton>

namespace {

constexpr int DefaultMemoHeight = 58;
constexpr QSize PanelLessOuterSize(194, 141);
constexpr int PanelLessGapBelowPicture = 38;
// Room under the panel: gap 1, gap 6, buttons 25, status bar 19.
constexpr int RoomUnderPanel = 51;

} // namespace

THighlightPopup::THighlightPopup(TBoardHighlight *highlight)
    : FHighlight(highlight)
{
}

THighlightPopup::~THighlightPopup()
{
    if (FForm) {
        FForm->FHighlight = nullptr;
        delete FForm.data();
    }
}

QSize THighlightPopup::ClientSize(const TRadioPanel *panel, int memoHeight)
{
    return QSize(panel->width(), panel->height() + memoHeight + RoomUnderPanel);
}

void THighlightPopup::Show()
{
    if (FForm) {
        const bool reopening = !FForm->isVisible();
        if (reopening)
            FPinned = false;
        // A zoom moved the circle since the popup was placed.
        if (reopening && TBoardZoom::ShiftOf(FHighlight) != FPlacedShift) {
            Place();
            FForm->PlaceAgainWhenExposed();
        }
        FForm->ShowAndActivate();
        // Every opening starts where the first did, so that a screen
        // reader says again which popup this is and what it sets.
        if (reopening)
            FocusControl();
        return;
    }
    if (FormServesTitle())
        return;
    CreateForm();
    TRadioPanel *panel = FHighlight->RadioPanel();
    const int memoHeight = panel ? panel->MemoHeightValue() : DefaultMemoHeight;
    const QPoint panelPlace = panel ? panel->pos() : QPoint();
    MovePanelIn(memoHeight);
    FForm->setWindowTitle(FHighlight->DisplayTitle());
    FForm->setAccessibleName(FHighlight->DisplayTitle());
    FForm->Tag = FHighlight->HighlightType();
    FPlace = LaidOutPlace(panelPlace);
    TBoardHighlight *highlight = FHighlight;
    FForm->OnClose = [highlight] { highlight->PopupClose(); };
    FForm->OnFrameKnown = [this] {
        FForm->ApplySizeRule();
        Place();
    };
    FForm->BuildControls(memoHeight, panel ? panel->Lines() : QStringList());
    BindButtons();
    Place();
    FForm->ShowAndActivate();
    FocusControl();
}

void THighlightPopup::ShowAndActivate()
{
    if (FForm)
        FForm->ShowAndActivate();
}

void THighlightPopup::FollowPointerFromCircle()
{
    if (PointerInside())
        PinByMovingIn();
    else if (PointerOnCircle())
        FUnmovedLeave.Start([this](const QWidget *over, QPoint at) { PointerShowedUp(over, at); });
    else
        AwaitPointerOnItsWay();
}

void THighlightPopup::StopAwaitingPointer()
{
    FLeaveGrace.Stop();
    FUnmovedLeave.Stop();
}

// Back on the circle, the hover goes on as if nothing had happened; in the
// popup, it is pinned as moving in pins it; anywhere else the pointer has
// left, and from there it may still be on its way to the popup. Which
// window the pointer is over comes from the window that heard it: natively
// on Wayland screen positions of two windows do not compare.
void THighlightPopup::PointerShowedUp(const QWidget *over, QPoint at)
{
    if (!FForm || !FForm->isVisible() || FPinned || !over)
        return;
    const bool onCircle = over->window() == FHighlight->window()
        && FHighlight->rect().contains(FHighlight->mapFromGlobal(at));
    // The pointer may have crossed the popup by now: it pins only while it
    // is still there.
    if (over->window() == FForm && FForm->underMouse())
        PinByMovingIn();
    else if (!onCircle)
        AwaitPointerOnItsWay();
}

void THighlightPopup::Closed()
{
    StopAwaitingPointer();
    if (FForm)
        FForm->FCloseOnLeave = false;
}

void THighlightPopup::Close()
{
    if (FForm)
        FForm->close();
}

// A form with the highlight's caption and type as its tag (a twin's popup,
// shown or hidden) already serves it. Qt's menus, list pop-ups and tool tips
// are top-level widgets too, with empty captions, but no forms.
bool THighlightPopup::FormServesTitle() const
{
    for (const QWidget *form : QApplication::topLevelWidgets()) {
        const Qt::WindowType kind = form->windowType();
        if (kind != Qt::Window && kind != Qt::Dialog && kind != Qt::Tool)
            continue;
        if (form->windowTitle() == FHighlight->DisplayTitle()
            && form->property("Tag").toInt() == FHighlight->HighlightType())
            return true;
    }
    return false;
}

void THighlightPopup::CreateForm()
{
    FForm = new TPopupForm(FHighlight);
    FPinned = false;
    THoverPopupEscape::Watch(FHighlight->window());
}

void THighlightPopup::MovePanelIn(int memoHeight)
{
    TRadioPanel *panel = FHighlight->RadioPanel();
    if (!panel) {
        FForm->RequestOuterSize(PanelLessOuterSize);
        return;
    }
    QObject::connect(FForm, &TPopupForm::activated, panel, &TRadioPanel::activated);
    QObject::connect(FForm, &TPopupForm::deactivated, panel, &TRadioPanel::deactivated);
    panel->move(0, 0);
    FForm->RequestClientSize(ClientSize(panel, memoHeight));
    panel->setParent(FForm);
    panel->show();
    TAnchors::Set(panel, panel->FinalAnchors());
    panel->SetInPopup();
}

// With a panel: the panel's designed place on the main window, moved as far
// as the picture panel has moved since its first paint. Without one: the
// picture panel's left edge, 38 pixels below its bottom. Client coordinates
// of the main window are taken as coordinates on its monitor, as laid out.
QPoint THighlightPopup::LaidOutPlace(QPoint panelPlace) const
{
    const QWidget *parent = FHighlight->parentWidget();
    if (!parent)
        return panelPlace;
    QPoint offset;
    if (THighlightTwins::OnPicturePanel(FHighlight)) {
        const auto *image = static_cast<const TBoardImage *>(parent);
        offset = QPoint(image->DesignLeft(), image->DesignTop()) - panelPlace;
    }
    const QRect laidOut = TBoardZoom::LaidOutGeometry(parent);
    if (!FHighlight->RadioPanel())
        offset = QPoint(0, -(laidOut.height() + PanelLessGapBelowPicture));
    return laidOut.topLeft() - offset;
}

// On the monitor of the main window, in its work area, beside the circle,
// as near the laid-out place as that allows. On a zoomed picture the place
// moves as far as the circle has, and the circle is the part of it in view.
void THighlightPopup::Place()
{
    FPlacedShift = TBoardZoom::ShiftOf(FHighlight);
    const QRect monitor = TScreen::AreaOf(FHighlight);
    const QRect wanted(monitor.topLeft() + FPlace + FPlacedShift, TFormGeometry::OuterSize(FForm));
    QRect circle(FHighlight->mapToGlobal(QPoint(0, 0)), FHighlight->size());
    if (const QWidget *parent = FHighlight->parentWidget(); TBoardZoom::IsZoomed(parent))
        circle &= QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
    const QRect workArea = TPopupPlacement::WholePixelArea(TScreen::WorkAreaOf(FHighlight),
                                                           FHighlight->devicePixelRatioF());
    FForm->MoveOuterTo(TPopupPlacement::Place(wanted, circle, workArea));
}

void THighlightPopup::BindButtons()
{
    TBoardHighlight *highlight = FHighlight;
    TPopupForm *form = FForm;
    QObject::connect(form->PreviousButton(), &QPushButton::clicked, highlight,
                     [highlight, form] { highlight->PreviousClick(form->PreviousButton()); });
    QObject::connect(form->NextButton(), &QPushButton::clicked, highlight,
                     [highlight, form] { highlight->NextClick(form->NextButton()); });
    QObject::connect(form->DoneButton(), &QPushButton::clicked, highlight,
                     [highlight, form] { highlight->DoneClick(form->DoneButton()); });
}

void THighlightPopup::FocusControl()
{
    if (TRadioPanel *panel = FHighlight->RadioPanel())
        panel->setFocus();
    else
        FForm->DoneButton()->setFocus();
}

bool THighlightPopup::PointerInside() const
{
    return FForm->OuterRect().contains(TScreen::CursorPos());
}

bool THighlightPopup::PointerOnCircle() const
{
    return FHighlight->rect().contains(FHighlight->mapFromGlobal(TScreen::CursorPos()));
}

void THighlightPopup::PinByMovingIn()
{
    FForm->FCloseOnLeave = true;
    FHighlight->Pin();
}

// The popup stands a little apart from its circle; a pointer on its way
// there must not close it.
void THighlightPopup::AwaitPointerOnItsWay()
{
    if (TScreen::WindowPlacesKnown())
        FLeaveGrace.SetPlacesUnknown(nullptr);
    else
        FLeaveGrace.SetPlacesUnknown([this] { return FForm && FForm->underMouse(); });
    FLeaveGrace.Start([this] { return FForm ? FForm->OuterRect() : QRect(); },
                      [this] {
                          if (FForm && FForm->isVisible() && !FPinned)
                              PinByMovingIn();
                      },
                      [this] {
                          if (FForm && !FPinned)
                              FForm->close();
                      });
}
