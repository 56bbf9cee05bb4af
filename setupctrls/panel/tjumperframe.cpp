#include "tjumperframe.h"
#include "tdesignmode.h"
#include "tfocuscues.h"
#include "tjumperaccessible.h"
#include "tmessagebox.h"
#include "tpanelcheck.h"
#include "tradiopanel.h"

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
    : QWidget(parent)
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

QString TJumperFrame::Caption() const
{
    return FCaption.isEmpty() ? objectName() : FCaption;
}

// The caption is the jumper's designation: the popup shows it as the
// drawing's tooltip, and the fitting sheet's words use it.
void TJumperFrame::SetCaption(const QString &value)
{
    FCaption = value;
    setToolTip(value);
    UpdateAccessibleName();
    PlaceCaption();
}

void TJumperFrame::setShowCaption(bool value)
{
    FShowCaption = value;
    PlaceCaption();
}

// The caption is a label of the jumper's parent, so that it may reach past
// the jumper; the jumper's accessible name already says it.
void TJumperFrame::PlaceCaption()
{
    if (!FShowCaption || !parentWidget()) {
        delete FCaptionLabel;
        return;
    }
    if (!FCaptionLabel) {
        FCaptionLabel = new QLabel(parentWidget());
        FCaptionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        FCaptionLabel->setAccessibleName(QString());
        FCaptionLabel->setProperty("JumperCaption", true);
    }
    FCaptionLabel->setText(Caption());
    FCaptionLabel->adjustSize();
    constexpr int Gap = 4;
    FCaptionLabel->move(x() + width() + Gap, y() + (height() - FCaptionLabel->height()) / 2);
    FCaptionLabel->setVisible(!isHidden());
}

void TJumperFrame::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (FCaptionLabel)
        PlaceCaption();
}

void TJumperFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (FCaptionLabel)
        PlaceCaption();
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
                                    .arg(int(FOrientation));
        return;
    }
    if (value == FOrientation)
        return;
    const bool wasHorizontal = InHorizontalPair();
    FOrientation = value;
    // The size follows at the next paint, so that a size stored together
    // with the orientation is taken as it stands. Crossing back before that
    // paint cancels the swap: the size already fits again.
    if (InHorizontalPair() != wasHorizontal)
        FSwapPending = !FSwapPending;
    update();
}

void TJumperFrame::SetBaseColor(TColor value)
{
    Change(FBaseColor, value);
}

void TJumperFrame::SetJumperColor(TColor value)
{
    Change(FJumperColor, value);
}

void TJumperFrame::SetPinColor(TColor value)
{
    Change(FPinColor, value);
}

void TJumperFrame::SetBorderStyle(TBorderStyle value)
{
    Change(FBorderStyle, value);
}

QPoint TJumperFrame::TurnedPosition(TOrientationType orientation, int x, int y, int w, int h)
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

// Drawn row by row rather than with QPainter's own shapes: those outline one
// pixel past the right and bottom edges, and their small curves come out
// lopsided without antialiasing.
void TJumperFrame::DrawRoundedRectangle(QPainter &canvas, QRect box, QSize corner)
{
    const QSizeF radii(std::min(corner.width(), box.width()) / 2.0,
                       std::min(corner.height(), box.height()) / 2.0);
    const bool outlined = canvas.pen().style() != Qt::NoPen;
    const QBrush outline = canvas.pen().brush();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        const TSpan row = RowSpan(box, radii, y);
        const TSpan inner = outlined ? InnerSpan(row, RowSpan(box, radii, y - 1),
                                                 RowSpan(box, radii, y + 1))
                                     : row;
        if (inner.Empty()) {
            FillSpan(canvas, y, row.First, row.Last, outline);
            continue;
        }
        FillSpan(canvas, y, inner.First, inner.Last, canvas.brush());
        if (outlined) {
            FillSpan(canvas, y, row.First, inner.First - 1, outline);
            FillSpan(canvas, y, inner.Last + 1, row.Last, outline);
        }
    }
}

TJumperFrame::TSpan TJumperFrame::RowSpan(QRect box, QSizeF radii, int y)
{
    if (y < box.top() || y > box.bottom())
        return {};
    const double centreY = y + 0.5;
    const double top = box.top() + radii.height();
    const double bottom = box.top() + box.height() - radii.height();
    const double intoCorner = centreY < top ? top - centreY : centreY > bottom ? centreY - bottom : 0;
    double inset = 0;
    if (intoCorner > 0) {
        const double ratio = intoCorner / radii.height();
        inset = radii.width() * (1 - std::sqrt(std::max(0.0, 1 - ratio * ratio)));
    }
    const double left = box.left() + inset;
    const double right = box.left() + box.width() - inset;
    return {int(std::ceil(left - 0.5)), int(std::floor(right - 0.5))};
}

TJumperFrame::TSpan TJumperFrame::InnerSpan(TSpan row, TSpan above, TSpan below)
{
    if (row.Empty() || above.Empty() || below.Empty())
        return {};
    return {std::max({row.First + 1, above.First, below.First}),
            std::min({row.Last - 1, above.Last, below.Last})};
}

void TJumperFrame::FillSpan(QPainter &canvas, int y, int first, int last, const QBrush &brush)
{
    if (first <= last)
        canvas.fillRect(QRect(first, y, last - first + 1, 1), brush);
}

void TJumperFrame::DrawBody(QPainter &canvas, int width, int height) const
{
    const QColor fill = TColors::ToQColor(FBaseColor);
    SetPenAndBrush(canvas, FBorderStyle == bsSingle ? QColor(Qt::black) : fill, fill);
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

QColor TJumperFrame::BackgroundColor() const
{
    if (const TRadioPanel *panel = ParentRadioPanel())
        return panel->Color();
    return QApplication::palette().color(QPalette::Button);
}

void TJumperFrame::paintEvent(QPaintEvent *)
{
    const qreal ratio = devicePixelRatioF();
    const bool deviceGrid = ratio != std::round(ratio);
    SizeDrawing(deviceGrid ? ratio : 1.0);
    {
        QPainter canvas(&FDrawing);
        // The picture sets pen and brush freely; the canvas is left as found.
        const QPen keptPen = canvas.pen();
        const QBrush keptBrush = canvas.brush();
        FillBackground(canvas);
        DrawPicture(canvas, FDrawing.width(), FDrawing.height());
        if (FPinOneMark)
            DrawPinOneMark(canvas, FDrawing.width(), FDrawing.height());
        canvas.setPen(keptPen);
        canvas.setBrush(keptBrush);
    }
    TurnDrawing();
    ApplyPendingSwap();
    if (deviceGrid)
        CopyToDevicePixels(ratio);
    else
        CopyToSurface();
    if (hasFocus() && FFocusRing && TFocusCues::Visible())
        DrawFocusIndication();
    FPainted = true;
}

// The drawing is always upright: a header of the vertical pair is drawn with
// the control's width and height exchanged. At a fractional ratio of device
// to program pixels it is drawn in device pixels, to an even width and
// height, so that the pins are centred and the outline is one device pixel
// on every side; enlarged from program pixels it would take one or two
// device pixels by where it falls.
void TJumperFrame::SizeDrawing(qreal ratio)
{
    QSize upright = InHorizontalPair() ? size() : size().transposed();
    if (ratio != 1.0)
        upright = QSize(int(upright.width() * ratio) & ~1, int(upright.height() * ratio) & ~1);
    if (FDrawing.size() != upright)
        FDrawing = QImage(upright, QImage::Format_RGB32);
}

void TJumperFrame::FillBackground(QPainter &canvas)
{
    const QColor background = BackgroundColor();
    SetPenAndBrush(canvas, background, background);
    DrawRectangle(canvas, FDrawing.rect());
}

void TJumperFrame::TurnDrawing()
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
void TJumperFrame::ApplyPendingSwap()
{
    if (!FSwapPending)
        return;
    FSwapPending = false;
    if (!FPainted)
        return;
    resize(height(), width());
    emit sizeSwapped();
}

// Pin 1 is the leftmost pin of the upright drawing: the mark lies left of
// it, on the middle line, where neither jumper nor pin reaches.
void TJumperFrame::DrawPinOneMark(QPainter &canvas, int width, int height) const
{
    Q_UNUSED(width);
    const int side = std::max(2, height / 6);
    const int top = height / 2 - side / 2;
    canvas.setPen(Qt::NoPen);
    canvas.setBrush(Qt::white);
    DrawRectangle(canvas, Box(2, top, 2 + side, top + side));
}

// The shapes are pixel art, laid out pixel by pixel at the control's size:
// on a screen with more device pixels per pixel each drawing pixel becomes a
// block of device pixels, never smoothed, so edges stay crisp.
void TJumperFrame::CopyToSurface()
{
    QPainter surface(this);
    surface.setRenderHint(QPainter::SmoothPixmapTransform, false);
    FTurned.setDevicePixelRatio(1.0);
    surface.drawImage(QRect(0, 0, width(), height()), FTurned, QRect(0, 0, width(), height()));
}

// One drawing pixel to one device pixel; the device pixels that the even
// drawing leaves at the right and bottom show the background.
void TJumperFrame::CopyToDevicePixels(qreal ratio)
{
    QPainter surface(this);
    surface.setRenderHint(QPainter::SmoothPixmapTransform, false);
    surface.fillRect(rect(), BackgroundColor());
    FTurned.setDevicePixelRatio(ratio);
    surface.drawImage(QPointF(0, 0), FTurned);
}

// A dotted ring of alternating black and white on the outermost pixels,
// seen on every colour; an unfocused jumper shows only its drawing.
void TJumperFrame::DrawFocusIndication()
{
    QPainter surface(this);
    QPen dots(Qt::black, 1, Qt::CustomDashLine);
    dots.setDashPattern({1, 1});
    surface.setPen(dots);
    surface.setBackgroundMode(Qt::OpaqueMode);
    surface.setBackground(Qt::white);
    surface.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

void TJumperFrame::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    FLeftPressed = true;
    event->accept();
}

void TJumperFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const bool over = rect().contains(event->position().toPoint());
    const bool clicked = FLeftPressed && over;
    FLeftPressed = false;
    event->accept();
    if (clicked)
        Click();
}

void TJumperFrame::keyPressEvent(QKeyEvent *event)
{
    TFocusCues::Show();
    ShowFocusRing();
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
        FFocusRing = true;
    update();
    QWidget::focusInEvent(event);
}

void TJumperFrame::ShowFocusRing()
{
    if (FFocusRing)
        return;
    FFocusRing = true;
    update();
}

void TJumperFrame::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

bool TJumperFrame::TypedInDesigner() const
{
    return FLoaded && TDesignMode::IsDesigning(this);
}

void TJumperFrame::BeginEntryEdit()
{
    if (EntryEditsUnderWay().isEmpty())
        FErrorsBefore = TPanelCheck::JumperErrors(this);
}

QStringList TJumperFrame::FinishReferenceEdits()
{
    const QStringList edited = EntryEditsUnderWay();
    if (edited.isEmpty())
        return {};
    QStringList caused;
    for (const QString &error : TPanelCheck::JumperErrors(this))
        if (!FErrorsBefore.contains(error))
            caused.append(error);
    EndEntryEdits(caused.isEmpty());
    if (caused.isEmpty())
        return {};
    TMessageBox::Show(caused.join(QLatin1Char('\n')) + QStringLiteral("\n\n%1 keeps %2 as it was.")
                                                        .arg(objectName(), edited.join(QStringLiteral(" and "))),
                      QGuiApplication::applicationDisplayName(), MB_OK | MB_ICONERROR);
    return edited;
}
