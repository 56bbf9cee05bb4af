#include "tjumperframe.h"
#include "tjumperframe_p.h"
#include "tdesignmode.h"
#include "tfocuscues_p.h"
#include "tjumperaccessible_p.h"
#include "tmessagebox_p.h"
#include "tpanelcheck_p.h"
#include "tradiopanel.h"
#include "troundedrows_p.h"

#include <QAccessible>
#include <QApplication>
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <typeinfo>

TJumperFrame::TJumperFrame(QWidget *parent, QSize initialSize)
    : QWidget(parent), d(std::make_unique<TJumperFramePrivate>(this))
{
    static const bool accessible = (QAccessible::installFactory(&TJumperAccessible::Create), true);
    Q_UNUSED(accessible);
    // Every paint covers the whole control with the turned drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::TabFocus);
    TFocusCues::Watch();
    resize(initialSize);
    // Without a caption the object name names the jumper, and it is mostly
    // given after construction.
    connect(this, &QObject::objectNameChanged, this, [this] { UpdateAccessibleName(); });
}

TJumperFrame::~TJumperFrame() = default;

TJumperFrame::TOrientationType TJumperFrame::Orientation() const { return d->FOrientation; }
TColor TJumperFrame::BaseColor() const { return d->FBaseColor; }
TColor TJumperFrame::JumperColor() const { return d->FJumperColor; }
TColor TJumperFrame::PinColor() const { return d->FPinColor; }
TJumperFrame::TBorderStyle TJumperFrame::BorderStyle() const { return d->FBorderStyle; }
bool TJumperFrame::PinOneMark() const { return d->FPinOneMark; }
void TJumperFrame::setPinOneMark(bool value) { Change(d->FPinOneMark, value); }
bool TJumperFrame::ShowCaption() const { return d->FShowCaption; }
void TJumperFrame::Loaded() { d->FLoaded = true; }

bool TJumperFramePrivate::InHorizontalPair() const
{
    return FOrientation == otUp || FOrientation == otDown;
}

QString TJumperFrame::Caption() const
{
    return d->FCaption.isEmpty() ? objectName() : d->FCaption;
}

// The caption is the jumper's designation: the popup shows it as the
// drawing's tooltip, and the fitting sheet's words use it.
void TJumperFrame::SetCaption(const QString &value)
{
    d->FCaption = value;
    setToolTip(value);
    UpdateAccessibleName();
    d->PlaceCaption();
}

void TJumperFrame::setShowCaption(bool value)
{
    d->FShowCaption = value;
    d->PlaceCaption();
}

// The caption is a label of the jumper's parent, so that it may reach past
// the jumper; the jumper's accessible name already says it.
void TJumperFramePrivate::PlaceCaption()
{
    if (!FShowCaption || !q->parentWidget()) {
        delete FCaptionLabel;
        return;
    }
    if (!FCaptionLabel) {
        FCaptionLabel = new QLabel(q->parentWidget());
        FCaptionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        FCaptionLabel->setAccessibleName(QString());
        FCaptionLabel->setProperty("JumperCaption", true);
    }
    FCaptionLabel->setText(q->Caption());
    FCaptionLabel->adjustSize();
    constexpr int Gap = 4;
    FCaptionLabel->move(q->x() + q->width() + Gap, q->y() + (q->height() - FCaptionLabel->height()) / 2);
    FCaptionLabel->setVisible(!q->isHidden());
}

void TJumperFrame::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (d->FCaptionLabel)
        d->PlaceCaption();
}

void TJumperFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (d->FCaptionLabel)
        d->PlaceCaption();
}

void TJumperFrame::UpdateAccessibleName()
{
    setAccessibleName(Caption() + QStringLiteral(", ") + StateText());
}

void TJumperFrame::Activate()
{
    if (isEnabled())
        Click();
}

// A form can give any number; one that names no orientation would turn the
// drawing into a buffer of the wrong shape, so it is refused.
void TJumperFrame::SetOrientation(TOrientationType value)
{
    if (value > otRight) {
        qWarning().noquote() << QStringLiteral("%1: Orientation %2 is none of otUp, otDown, otLeft, otRight; it stays %3")
                                    .arg(objectName())
                                    .arg(int(value))
                                    .arg(int(d->FOrientation));
        return;
    }
    if (value == d->FOrientation)
        return;
    const bool wasHorizontal = d->InHorizontalPair();
    d->FOrientation = value;
    // The size follows at the next paint, so that a size stored together
    // with the orientation is taken as it stands. Crossing back before that
    // paint cancels the swap: the size already fits again.
    if (d->InHorizontalPair() != wasHorizontal)
        d->FSwapPending = !d->FSwapPending;
    update();
}

void TJumperFrame::SetBaseColor(TColor value)
{
    Change(d->FBaseColor, value);
}

void TJumperFrame::SetJumperColor(TColor value)
{
    Change(d->FJumperColor, value);
}

void TJumperFrame::SetPinColor(TColor value)
{
    Change(d->FPinColor, value);
}

void TJumperFrame::SetBorderStyle(TBorderStyle value)
{
    Change(d->FBorderStyle, value);
}

QPoint TJumperFramePrivate::TurnedPosition(TOrientationType orientation, int x, int y, int w, int h)
{
    switch (orientation) {
    case otUp:
        return {x, y};
    case otDown:
        return {w - 1 - x, h - 1 - y};
    case otLeft:
        return {y, w - 1 - x};
    case otRight:
        return {h - 1 - y, x};
    }
    return {x, y};
}

int TJumperFrame::RoundHalfEven(double value)
{
    const double below = std::floor(value);
    const double fraction = value - below;
    const int lower = int(below);
    if (fraction < 0.5)
        return lower;
    if (fraction > 0.5)
        return lower + 1;
    return lower % 2 == 0 ? lower : lower + 1;
}

void TJumperFrame::Click()
{
    emit clicked();
}

QRect TJumperFrame::Box(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

void TJumperFrame::SetPenAndBrush(QPainter &canvas, QColor outline, QColor fill)
{
    canvas.setPen(QPen(outline, 1, Qt::SolidLine));
    canvas.setBrush(fill);
}

void TJumperFrame::DrawRectangle(QPainter &canvas, QRect box)
{
    DrawRoundedRectangle(canvas, box, QSize(0, 0));
}

void TJumperFrame::DrawEllipse(QPainter &canvas, QRect box)
{
    DrawRoundedRectangle(canvas, box, box.size());
}

void TJumperFrame::DrawRoundedRectangle(QPainter &canvas, QRect box, QSize corner)
{
    TRoundedRows::Draw(canvas, box, corner);
}

void TJumperFrame::DrawBody(QPainter &canvas, int width, int height) const
{
    const QColor fill = TColors::ToQColor(d->FBaseColor);
    SetPenAndBrush(canvas, d->FBorderStyle == bsSingle ? QColor(Qt::black) : fill, fill);
    const int corner = height / 2;
    DrawRoundedRectangle(canvas, Box(1, 1, width - 1, height - 1), QSize(corner, corner));
}

TRadioPanel *TJumperFrame::ParentRadioPanel() const
{
    QWidget *parent = parentWidget();
    if (parent && typeid(*parent) == typeid(TRadioPanel))
        return static_cast<TRadioPanel *>(parent);
    return nullptr;
}

QColor TJumperFramePrivate::BackgroundColor() const
{
    if (const TRadioPanel *panel = q->ParentRadioPanel())
        return panel->Color();
    return QApplication::palette().color(QPalette::Button);
}

void TJumperFrame::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const bool deviceGrid = ratio != std::round(ratio);
    d->SizeDrawing(deviceGrid ? ratio : 1.0);
    {
        QPainter canvas(&d->FDrawing);
        // The picture sets pen and brush freely; the canvas is left as found.
        const QPen keptPen = canvas.pen();
        const QBrush keptBrush = canvas.brush();
        d->FillBackground(canvas);
        DrawPicture(canvas, d->FDrawing.width(), d->FDrawing.height());
        if (d->FPinOneMark)
            d->DrawPinOneMark(canvas, d->FDrawing.width(), d->FDrawing.height());
        canvas.setPen(keptPen);
        canvas.setBrush(keptBrush);
    }
    d->TurnDrawing();
    d->ApplyPendingSwap();
    if (deviceGrid)
        d->CopyToDevicePixels(ratio);
    else
        d->CopyToSurface();
    if (hasFocus() && d->FFocusRing && TFocusCues::Visible())
        d->DrawFocusIndication();
    d->FPainted = true;
}

// The drawing is always upright: a header of the vertical pair is drawn with
// the control's width and height exchanged. At a fractional ratio of device
// to program pixels it is drawn in device pixels, to an even width and
// height, so that the pins are centred and the outline is one device pixel
// on every side; enlarged from program pixels it would take one or two
// device pixels by where it falls.
void TJumperFramePrivate::SizeDrawing(qreal ratio)
{
    QSize upright = InHorizontalPair() ? q->size() : q->size().transposed();
    if (ratio != 1.0)
        upright = QSize(int(upright.width() * ratio) & ~1, int(upright.height() * ratio) & ~1);
    if (FDrawing.size() != upright)
        FDrawing = QImage(upright, QImage::Format_RGB32);
}

void TJumperFramePrivate::FillBackground(QPainter &canvas)
{
    const QColor background = BackgroundColor();
    TJumperFrame::SetPenAndBrush(canvas, background, background);
    TJumperFrame::DrawRectangle(canvas, FDrawing.rect());
}

void TJumperFramePrivate::TurnDrawing()
{
    const int w = FDrawing.width();
    const int h = FDrawing.height();
    const QSize turned = InHorizontalPair() ? QSize(w, h) : QSize(h, w);
    if (FTurned.size() != turned)
        FTurned = QImage(turned, QImage::Format_RGB32);
    uchar *target = FTurned.bits();
    const qsizetype targetLine = FTurned.bytesPerLine();
    for (int y = 0; y < h; ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(FDrawing.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QPoint to = TurnedPosition(FOrientation, x, y, w, h);
            reinterpret_cast<QRgb *>(target + to.y() * targetLine)[to.x()] = source[x];
        }
    }
}

// Only a control that has been painted swaps: before that, its size was
// given for the orientation it has now. The resize repaints the control at
// once, replacing this paint's picture made for the old size.
void TJumperFramePrivate::ApplyPendingSwap()
{
    if (!FSwapPending)
        return;
    FSwapPending = false;
    if (!FPainted)
        return;
    q->resize(q->height(), q->width());
    emit q->sizeSwapped();
}

// Pin 1 is the leftmost pin of the upright drawing: the mark lies left of
// it, on the middle line, where neither jumper nor pin reaches.
void TJumperFramePrivate::DrawPinOneMark(QPainter &canvas, int width, int height) const
{
    Q_UNUSED(width);
    const int side = std::max(2, height / 6);
    const int top = height / 2 - side / 2;
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(Qt::white);
    TJumperFrame::DrawRectangle(canvas, TJumperFrame::Box(2, top, 2 + side, top + side));
}

// The shapes are pixel art, laid out pixel by pixel at the control's size:
// on a screen with more device pixels per pixel each drawing pixel becomes a
// block of device pixels, never smoothed, so edges stay crisp.
void TJumperFramePrivate::CopyToSurface()
{
    QPainter surface(q);
    surface.setRenderHint(QPainter::SmoothPixmapTransform, false);
    FTurned.setDevicePixelRatio(1.0);
    surface.drawImage(QRect(0, 0, q->width(), q->height()), FTurned, QRect(0, 0, q->width(), q->height()));
}

// One drawing pixel to one device pixel; the device pixels that the even
// drawing leaves at the right and bottom show the background.
void TJumperFramePrivate::CopyToDevicePixels(qreal ratio)
{
    QPainter surface(q);
    surface.setRenderHint(QPainter::SmoothPixmapTransform, false);
    surface.fillRect(q->rect(), BackgroundColor());
    FTurned.setDevicePixelRatio(ratio);
    surface.drawImage(QPointF(0, 0), FTurned);
}

// A dotted ring of alternating black and white on the outermost pixels,
// seen on every colour; an unfocused jumper shows only its drawing.
void TJumperFramePrivate::DrawFocusIndication()
{
    QPainter surface(q);
    QPen dots(Qt::black, 1, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    surface.setPen(dots);
    surface.setBackgroundMode(Qt::OpaqueMode);
    surface.setBackground(Qt::white);
    surface.drawRect(QRectF(0.5, 0.5, q->width() - 1, q->height() - 1));
}

void TJumperFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    d->FLeftPressed = true;
    event->accept();
}

void TJumperFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool over = rect().contains(event->position().toPoint());
    const bool clicked = d->FLeftPressed && over;
    d->FLeftPressed = false;
    event->accept();
    if (clicked)
        Click();
}

void TJumperFrame::keyPressEvent(QKeyEvent *event)
{
    TFocusCues::Show();
    d->ShowFocusRing();
    switch (event->key()) {
    case Qt::Key_Space:
        if (!event->isAutoRepeat())
            Activate();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Focus that only came with a window's activation or from code draws no
// ring until a key is pressed, so a jumper looks as drawn until the
// keyboard is in use; a ring once shown stays through reactivation. Focus
// that Qt passes on with a Tab reason after mouse use (the focused control
// was hidden) draws none either: the application's focus cues are off then.
void TJumperFrame::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason)
        d->FFocusRing = true;
    update();
    QWidget::focusInEvent(event);
}

void TJumperFramePrivate::ShowFocusRing()
{
    if (FFocusRing)
        return;
    FFocusRing = true;
    q->update();
}

void TJumperFrame::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

bool TJumperFrame::TypedInDesigner() const
{
    return d->FLoaded && TDesignMode::IsDesigning(this);
}

void TJumperFrame::BeginEntryEdit()
{
    if (EntryEditsUnderWay().isEmpty())
        d->FErrorsBefore = TPanelCheck::JumperErrors(this);
}

QStringList TJumperFrame::FinishReferenceEdits()
{
    const QStringList edited = EntryEditsUnderWay();
    if (edited.isEmpty())
        return {};
    QStringList caused;
    for (const QString &error : TPanelCheck::JumperErrors(this))
        if (!d->FErrorsBefore.contains(error))
            caused.append(error);
    EndEntryEdits(caused.isEmpty());
    if (caused.isEmpty())
        return {};
    TMessageBox::Show(caused.join(QLatin1Char('\n')) + QStringLiteral("\n\n%1 keeps %2 as it was.")
                                                        .arg(objectName(), edited.join(QStringLiteral(" and "))),
                      QGuiApplication::applicationDisplayName(), MB_OK | MB_ICONERROR);
    return edited;
}
