/*
 * Enlarges a picture panel inside its parent by watching events rather than by changing the
 * panel's own code. The event filter passes wheel, mouse and key events to handlers which, like
 * the menu actions and scroll bars, end in ZoomTo or PanTo. Leaving 100 % first records the form's
 * layout; from then on Layout computes each geometry from that record and the current level and
 * pan, never from the last zoomed geometry, so rounding errors do not add up. Coming back to 100 %
 * puts the record back. FLevel decides which of the two states holds, so the record must be taken
 * before it changes.
 */
#include "tboardzoom_p.h"

#include "tboardimage.h"
#include "tdesignmode.h"
#include "tspokennotice_p.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The levels a step goes through; a wheel notch or a key is one step.
constexpr int Levels[] = {100, 125, 150, 200, 250, 300, 400};
// In pixels: one arrow key press, one click on a scroll bar's arrow and one wheel notch all pan
// this far.
constexpr int ArrowStep = 40;

int Rounded(double value)
{
    return int(std::lround(value));
}

} // namespace

TBoardZoom::TBoardZoom(TBoardImage *panel)
    : QObject(panel)
    , FPanel(panel)
{
    setObjectName(QStringLiteral("Zoom"));
    // Nothing else is set up here: the panel's Show event, caught by this filter, leads to
    // Start().
    panel->installEventFilter(this);
}

TBoardZoom *TBoardZoom::Of(const QWidget *panel)
{
    // Only direct children are searched, so a zoom belonging to a panel nested deeper is not taken
    // for this one's.
    return panel ? panel->findChild<TBoardZoom *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool TBoardZoom::IsZoomed(const QWidget *panel)
{
    const TBoardZoom *zoom = Of(panel);
    return zoom && zoom->Zoomed();
}

int TBoardZoom::Layouts(const QWidget *panel)
{
    const TBoardZoom *zoom = Of(panel);
    return zoom ? zoom->FLayouts : 0;
}

QRect TBoardZoom::LaidOutGeometry(const QWidget *panel)
{
    const TBoardZoom *zoom = Of(panel);
    return zoom && zoom->Zoomed() ? zoom->FLaidOut.Geometry : panel->geometry();
}

QPoint TBoardZoom::ShiftOf(const QWidget *child)
{
    // Child geometries are relative to the panel, which itself moves when zoomed, so both centres
    // are brought into the parent's coordinates first. A circle centred at (50, 50) in a panel
    // laid out at (10, 20) stood at (60, 70); if at 200 % it is centred at (100, 100) in a panel
    // at (0, 0), the shift is (40, 30).
    const QWidget *panel = child ? child->parentWidget() : nullptr;
    const TBoardZoom *zoom = Of(panel);
    if (!zoom || !zoom->Zoomed())
        return {};
    const auto laidOut = zoom->FLaidOut.Children.constFind(const_cast<QWidget *>(child));
    // A child added after the zoom began has no recorded place, so it counts as not shifted.
    if (laidOut == zoom->FLaidOut.Children.cend())
        return {};
    return (child->geometry().center() + panel->pos())
        - (laidOut->center() + zoom->FLaidOut.Geometry.topLeft());
}

// A panel being designed, or one no window shows yet, is left alone.
bool TBoardZoom::Active() const
{
    return FStarted && FPanel->parentWidget() && !TDesignMode::IsDesigning(FPanel);
}

// The keys and the menu come when the panel is first shown: a form is
// complete by then, so the View menu can go after its File menu.
void TBoardZoom::Start()
{
    // Show events recur, and FStarted keeps the actions and the menu from being made twice. A
    // return for the other two reasons leaves it false, so a later show tries again.
    if (FStarted || TDesignMode::IsDesigning(FPanel) || !FPanel->parentWidget())
        return;
    FStarted = true;
    // The zoomed panel fills its parent, so it has to be laid out again whenever the parent is
    // resized.
    FPanel->parentWidget()->installEventFilter(this);
    MakeActions();
    // The shortcuts work through the window, so they need no menu bar.
    FPanel->window()->addActions({FZoomIn, FZoomOut, FActualSize});
    if (FPanel->Menu())
        AddViewMenu(FPanel->Menu());
    UpdateActions();
}

void TBoardZoom::MakeActions()
{
    FZoomIn = new QAction(tr("Zoom &In"), this);
    FZoomIn->setObjectName(QStringLiteral("ZoomIn"));
    FZoomIn->setShortcuts(QKeySequence::ZoomIn);
    FZoomOut = new QAction(tr("Zoom &Out"), this);
    FZoomOut->setObjectName(QStringLiteral("ZoomOut"));
    FZoomOut->setShortcuts(QKeySequence::ZoomOut);
    FActualSize = new QAction(tr("&Actual Size"), this);
    FActualSize->setObjectName(QStringLiteral("ActualSize"));
    FActualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    connect(FZoomIn, &QAction::triggered, this, &TBoardZoom::ZoomIn);
    connect(FZoomOut, &QAction::triggered, this, &TBoardZoom::ZoomOut);
    connect(FActualSize, &QAction::triggered, this, &TBoardZoom::ActualSize);
}

// After the File menu, as desktop programs have it; first without one.
void TBoardZoom::AddViewMenu(QMenuBar *bar)
{
    // Inserting a menu into a bar does not hand over ownership; the window as parent deletes it.
    auto *menu = new QMenu(tr("&View"), bar->window());
    menu->setObjectName(QStringLiteral("ViewMenu"));
    menu->addActions({FZoomIn, FZoomOut, FActualSize});
    const QList<QAction *> entries = bar->actions();
    QAction *before = entries.value(0);
    // The program's File menu, in English or in the user's language.
    const QStringList file{QStringLiteral("File"), tr("&File").remove(QLatin1Char('&'))};
    // With File and Help in the bar, View goes before Help. If File is the last entry, value(i +
    // 1) is null, and inserting before null appends the menu; the same holds for an empty bar.
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (file.contains(QString(entries[i]->text()).remove(QLatin1Char('&'))))
            before = entries.value(i + 1);
    bar->insertMenu(before, menu);
}

void TBoardZoom::UpdateActions()
{
    if (!FZoomIn)
        return;
    FZoomIn->setEnabled(FLevel < MaximumLevel);
    FZoomOut->setEnabled(FLevel > ActualLevel);
    FActualSize->setEnabled(FLevel != ActualLevel);
}

void TBoardZoom::ZoomIn()
{
    // The search also copes with a level between two steps, which ZoomTo() accepts: from 130,
    // zooming in gives 150 and zooming out 125.
    const int *next = std::upper_bound(std::begin(Levels), std::end(Levels), FLevel);
    if (next != std::end(Levels))
        ZoomTo(*next, ViewCentre());
}

void TBoardZoom::ZoomOut()
{
    const int *lower = std::lower_bound(std::begin(Levels), std::end(Levels), FLevel);
    if (lower != std::begin(Levels))
        ZoomTo(*std::prev(lower), ViewCentre());
}

void TBoardZoom::ActualSize()
{
    ZoomTo(ActualLevel, ViewCentre());
}

QPointF TBoardZoom::ViewCentre() const
{
    return QRectF(FPanel->geometry()).center();
}

QRect TBoardZoom::PictureInParent() const
{
    return FPanel->DrawRect().translated(FPanel->pos());
}

void TBoardZoom::ZoomTo(int level, QPointF anchor)
{
    level = std::clamp(level, int(ActualLevel), int(MaximumLevel));
    if (!Active() || level == FLevel)
        return;
    // Taken before anything moves, since the anchor's place on the picture is measured against the
    // old position.
    const QRect before = PictureInParent();
    // This test sees the old level and the one below sees the new: the first asks whether 100 % is
    // being left, the second whether it has been reached again.
    if (!Zoomed())
        RecordLayout();
    const double ratio = double(level) / FLevel;
    FLevel = level;
    if (!Zoomed()) {
        RestoreLayout();
    } else {
        // The picture's new top left, with the anchor on the same point of it.
        const QPointF topLeft = anchor - (anchor - QPointF(before.topLeft())) * ratio;
        // Only the size matters yet, to find which scroll bars are needed; Layout() sets the
        // position.
        FPicture = QRect(QPoint(), Scaled(FLaidOut.Picture).size());
        const QRect view = FitScrollBars(FPicture.size());
        // With the anchor at x = 300, the picture's left edge at 100 and a step from 100 to 200 %,
        // the new left edge is 300 - 200 * 2 = -100, which in a view starting at 0 is a pan of
        // 100. The result may lie outside the picture; Layout() clamps it.
        FPan = (QPointF(view.topLeft()) - topLeft).toPoint();
        Layout();
    }
    UpdateActions();
    TSpokenNotice::Say(FPanel, tr("Zoom %1 %").arg(FLevel));
    emit levelChanged(FLevel);
}

void TBoardZoom::PanTo(QPoint pan)
{
    if (!Zoomed() || pan == FPan)
        return;
    // Callers may pass a pan beyond the edges, since Layout() brings it back into range.
    FPan = pan;
    Layout();
}

void TBoardZoom::RecordLayout()
{
    FLaidOut.Geometry = FPanel->geometry();
    FLaidOut.Minimum = FPanel->minimumSize();
    FLaidOut.Maximum = FPanel->maximumSize();
    FLaidOut.Picture = FPanel->DrawRect();
    FLaidOut.Opaque = FPanel->testAttribute(Qt::WA_OpaquePaintEvent);
    FLaidOut.Focus = FPanel->focusPolicy();
    FLaidOut.Children.clear();
    for (QObject *object : FPanel->children()) {
        auto *child = qobject_cast<QWidget *>(object);
        // A child that is a window, such as a dialog, has its geometry on the screen and does not
        // scale with the picture.
        if (!child || child->isWindow())
            continue;
        FLaidOut.Children.insert(child, child->geometry());
        child->installEventFilter(this);
    }
    // The children's order is the stacking order, and raise() moves the panel to its end, so the
    // neighbour above has to be found first.
    const QObjectList siblings = FPanel->parentWidget()->children();
    FLaidOut.Above = nullptr;
    for (qsizetype i = siblings.indexOf(FPanel) + 1; i < siblings.size() && !FLaidOut.Above; ++i)
        FLaidOut.Above = qobject_cast<QWidget *>(siblings[i]);
    // Over the rest of the client area, such as a title above the picture.
    FPanel->raise();
    // The form's size limits would otherwise keep the panel from filling its parent.
    FPanel->setMinimumSize(0, 0);
    FPanel->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Zoomed out below the client area, the picture leaves room around it.
    FPanel->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Tab or a click reaches the panel itself, for the arrow keys.
    FPanel->setFocusPolicy(Qt::StrongFocus);
    FPanel->setCursor(Qt::OpenHandCursor);
}

void TBoardZoom::RestoreLayout()
{
    for (auto it = FLaidOut.Children.cbegin(); it != FLaidOut.Children.cend(); ++it) {
        it.key()->removeEventFilter(this);
        it.key()->setGeometry(it.value());
    }
    // The limits go back before the geometry, which is then set under the same limits as in the
    // form.
    FPanel->setMinimumSize(FLaidOut.Minimum);
    FPanel->setMaximumSize(FLaidOut.Maximum);
    FPanel->setGeometry(FLaidOut.Geometry);
    // Null if the panel was topmost or that sibling has since been deleted; the panel then stays
    // on top.
    if (FLaidOut.Above)
        FPanel->stackUnder(FLaidOut.Above);
    FPanel->setAttribute(Qt::WA_OpaquePaintEvent, FLaidOut.Opaque);
    FPanel->setFocusPolicy(FLaidOut.Focus);
    FPanel->unsetCursor();
    if (FHorizontal)
        FHorizontal->hide();
    if (FVertical)
        FVertical->hide();
    FPan = QPoint();
    FPicture = QRect();
    FLaidOut.Children.clear();
    ++FLayouts;
    FPanel->update();
}

// Edges are scaled, not sizes, so that parts that touch at 100 % touch at
// every level.
QRect TBoardZoom::Scaled(const QRect &laidOut) const
{
    const double z = FLevel / 100.0;
    const QPoint from = FLaidOut.Picture.topLeft();
    // At 125 %, a part from 10 to 20 gets the edges 13 and 25, and its neighbour starting at 20
    // also begins at 25. Scaling the width of 10 by itself would give 13 and an overlap of one
    // pixel.
    const int left = Rounded((laidOut.left() - from.x()) * z);
    const int top = Rounded((laidOut.top() - from.y()) * z);
    // Left plus width is used because QRect::right() is one pixel less.
    const int right = Rounded((laidOut.left() + laidOut.width() - from.x()) * z);
    const int bottom = Rounded((laidOut.top() + laidOut.height() - from.y()) * z);
    return QRect(left, top, right - left, bottom - top);
}

// The panel's room in its parent, less the scroll bars the picture needs.
QRect TBoardZoom::FitScrollBars(QSize picture)
{
    const QRect area = FPanel->parentWidget()->rect();
    const int extent = FPanel->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    bool horizontal = false, vertical = false;
    // One bar takes room that may make the other necessary. With an area of 400 x 300, bars 16
    // wide and a picture of 390 x 350, the first pass finds only the vertical bar; the second
    // compares 390 with 384 and adds the horizontal one.
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = picture.width() > area.width() - (vertical ? extent : 0);
        vertical = picture.height() > area.height() - (horizontal ? extent : 0);
    }
    return area.adjusted(0, 0, vertical ? -extent : 0, horizontal ? -extent : 0);
}

void TBoardZoom::Layout()
{
    const QSize picture = Scaled(FLaidOut.Picture).size();
    const QRect view = FitScrollBars(picture);
    const QSize room = (picture - view.size()).expandedTo(QSize(0, 0));
    // Clamped at each layout, since a lower level or a larger parent can leave less to scroll than
    // the old pan.
    FPan = QPoint(std::clamp(FPan.x(), 0, room.width()), std::clamp(FPan.y(), 0, room.height()));
    // On each axis by itself, a picture that fits is centred and a larger one is moved by the pan:
    // 500 pixels in a view of 800 start at 150.
    const QPoint origin(picture.width() <= view.width() ? (view.width() - picture.width()) / 2 : -FPan.x(),
                        picture.height() <= view.height() ? (view.height() - picture.height()) / 2 : -FPan.y());
    FPicture = QRect(origin, picture);
    FPanel->setGeometry(view);
    for (auto it = FLaidOut.Children.cbegin(); it != FLaidOut.Children.cend(); ++it)
        it.key()->setGeometry(Scaled(it.value()).translated(origin));
    PlaceScrollBars(view, picture);
    ++FLayouts;
    FPanel->update();
}

void TBoardZoom::PlaceScrollBars(QRect view, QSize picture)
{
    QWidget *parent = FPanel->parentWidget();
    const auto bar = [this, parent](QPointer<QScrollBar> &bar, Qt::Orientation orientation) {
        if (!bar) {
            bar = new QScrollBar(orientation, parent);
            bar->setObjectName(orientation == Qt::Horizontal ? QStringLiteral("ZoomHorizontal")
                                                             : QStringLiteral("ZoomVertical"));
            // A click on a bar must not take the focus from the panel, or the arrow keys would
            // stop panning.
            bar->setFocusPolicy(Qt::NoFocus);
            connect(bar, &QScrollBar::valueChanged, this, [this, orientation](int value) {
                QPoint pan = FPan;
                (orientation == Qt::Horizontal ? pan.rx() : pan.ry()) = value;
                PanTo(pan);
            });
        }
        return bar.data();
    };
    const int extent = FPanel->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const struct {
        QPointer<QScrollBar> &Bar;
        Qt::Orientation Orientation;
        int Room;
        int Page;
        int Value;
        QRect Place;
    } bars[] = {
        {FHorizontal, Qt::Horizontal, picture.width() - view.width(), view.width(), FPan.x(),
         QRect(view.left(), view.bottom() + 1, view.width(), extent)},
        {FVertical, Qt::Vertical, picture.height() - view.height(), view.height(), FPan.y(),
         QRect(view.right() + 1, view.top(), extent, view.height())},
    };
    for (const auto &each : bars) {
        if (each.Room <= 0) {
            if (each.Bar)
                each.Bar->hide();
            continue;
        }
        QScrollBar *scroll = bar(each.Bar, each.Orientation);
        // Setting a smaller range can change the bar's value; the signal would call PanTo() and
        // start another layout in the middle of this one.
        const QSignalBlocker quiet(scroll);
        scroll->setRange(0, each.Room);
        scroll->setPageStep(each.Page);
        scroll->setSingleStep(ArrowStep);
        scroll->setValue(each.Value);
        scroll->setGeometry(each.Place);
        scroll->show();
        scroll->raise();
    }
}

// A circle reached by Tab comes into view.
void TBoardZoom::EnsureVisible(const QWidget *child)
{
    const QRect view = FPanel->rect();
    const QRect place = child->geometry();
    QPoint pan = FPan;
    // A larger pan moves the picture left, so a circle ending 37 pixels beyond the right edge adds
    // 37.
    if (place.right() > view.right())
        pan.rx() += place.right() - view.right();
    if (place.left() < view.left())
        pan.rx() -= view.left() - place.left();
    if (place.bottom() > view.bottom())
        pan.ry() += place.bottom() - view.bottom();
    if (place.top() < view.top())
        pan.ry() -= view.top() - place.top();
    PanTo(pan);
}

bool TBoardZoom::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FPanel) {
        if (event->type() == QEvent::Show)
            Start();
        // Checked after Start(), so that the first Show already counts.
        if (!Active())
            return false;
        switch (event->type()) {
        case QEvent::Wheel:
            return Wheel(static_cast<QWheelEvent *>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            return Drag(event);
        case QEvent::KeyPress:
            return ArrowKey(event);
        default:
            return false;
        }
    }
    if (!Zoomed())
        return false;
    if (watched == FPanel->parentWidget()) {
        if (event->type() == QEvent::Resize)
            Layout();
        return false;
    }
    // A circle: reached by Tab, or let go at the end of a drag over it,
    // which is no click.
    if (event->type() == QEvent::FocusIn)
        EnsureVisible(static_cast<QWidget *>(watched));
    if (event->type() == QEvent::MouseButtonRelease && FDragged) {
        FDragFrom.reset();
        FDragged = false;
        FPanel->setCursor(Qt::OpenHandCursor);
        return true;
    }
    // Moves of a drag can arrive at a circle instead of the panel. FDragFrom is set only by a
    // press that reached the panel, so other moves stay with the circle.
    if (event->type() == QEvent::MouseMove && FDragFrom)
        return Drag(event);
    return false;
}

// Ctrl+wheel zooms about the pointer, a step per notch; the wheel alone
// pans a zoomed picture (sideways with Shift).
bool TBoardZoom::Wheel(QWheelEvent *event)
{
    const QPoint delta = event->angleDelta();
    if (event->modifiers() & Qt::ControlModifier) {
        // Fine wheels and touchpads send parts of a notch, which add up here: three deltas of 50
        // make 150, one step of 120 with 30 left over. Division truncates towards zero, so it
        // works alike downwards.
        FWheelRest += delta.y();
        const int steps = FWheelRest / QWheelEvent::DefaultDeltasPerStep;
        FWheelRest -= steps * QWheelEvent::DefaultDeltasPerStep;
        // Worked out once, before the loop: each ZoomTo() can move the panel, and the same
        // position would then map elsewhere.
        const QPointF anchor = FPanel->mapToParent(event->position());
        for (int i = 0; i < std::abs(steps); ++i) {
            const int *at = steps > 0 ? std::upper_bound(std::begin(Levels), std::end(Levels), FLevel)
                                      : std::lower_bound(std::begin(Levels), std::end(Levels), FLevel);
            if (steps > 0 && at != std::end(Levels))
                ZoomTo(*at, anchor);
            else if (steps < 0 && at != std::begin(Levels))
                ZoomTo(*std::prev(at), anchor);
        }
        // Taken even when no full notch has come together, so that Ctrl+wheel does not pan.
        return true;
    }
    if (!Zoomed())
        return false;
    const QPoint step = event->modifiers() & Qt::ShiftModifier ? QPoint(delta.y(), 0) : QPoint(delta.x(), delta.y());
    PanTo(FPan - step * ArrowStep / QWheelEvent::DefaultDeltasPerStep);
    return true;
}

bool TBoardZoom::Drag(QEvent *event)
{
    if (!Zoomed())
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // Global, because panning moves the circles, and a position relative to one of them would
    // shift with it.
    const QPoint at = mouse->globalPosition().toPoint();
    if (event->type() == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
        FDragFrom = at;
        FDragged = false;
        return false;
    }
    if (event->type() == QEvent::MouseMove && FDragFrom && (mouse->buttons() & Qt::LeftButton)) {
        const QPoint moved = at - *FDragFrom;
        // Until the pointer has gone the platform's drag distance, the press can still become a
        // click.
        if (!FDragged && moved.manhattanLength() < QApplication::startDragDistance())
            return false;
        FDragged = true;
        FPanel->setCursor(Qt::ClosedHandCursor);
        // The start moves along with the pointer, so each event pans only by what was added since
        // the last.
        FDragFrom = at;
        PanTo(FPan - moved);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
        // Kept before the reset: the release that ends a drag is consumed, while that of a plain
        // click goes on to the panel.
        const bool dragged = FDragged;
        FDragFrom.reset();
        FDragged = false;
        FPanel->setCursor(Qt::OpenHandCursor);
        return dragged;
    }
    return false;
}

bool TBoardZoom::ArrowKey(QEvent *event)
{
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!Zoomed() || !FPanel->hasFocus() || key->modifiers() != Qt::NoModifier)
        return false;
    QPoint step;
    switch (key->key()) {
    case Qt::Key_Left: step = QPoint(-ArrowStep, 0); break;
    case Qt::Key_Right: step = QPoint(ArrowStep, 0); break;
    case Qt::Key_Up: step = QPoint(0, -ArrowStep); break;
    case Qt::Key_Down: step = QPoint(0, ArrowStep); break;
    default: return false;
    }
    PanTo(FPan + step);
    // Consumed at the picture's edge too, where the clamped pan stays as it was.
    return true;
}
