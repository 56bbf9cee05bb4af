#include "tboardimage.h"

#include "tboardhighlight.h"
#include "tboardzoom.h"
#include "tcomponentreferences.h"
#include "tdesignmode.h"
#include "tformgeometry.h"
#include "tstarttourevent.h"

#include <QDir>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <exception>

TBoardImage::TBoardImage(QWidget *parent)
    : QWidget(parent)
{
    FPicture.OnChange = [this] { PictureUpdated(); };
    resize(105, 105);
    SetStretch(false);
    new TBoardZoom(this);
}

void TBoardImage::SetPicture(const TPicture &value)
{
    FPicture.Assign(value);
}

// The path is the property's value even when it holds no picture, so that
// a form designer saves what was given.
void TBoardImage::setPicture(const QString &source)
{
    if (source == FPictureSource)
        return;
    FPictureSource = source;
    if (source.isEmpty()) {
        FPicture.Clear();
        return;
    }
    try {
        LoadPicture();
    } catch (const std::exception &error) {
        qWarning().noquote() << QStringLiteral("%1: cannot show the picture %2: %3")
                                    .arg(objectName(), source, QString::fromUtf8(error.what()));
    }
}

// A relative path is relative to the form file while the form is designed;
// at run time, whoever loads the form resolves it.
void TBoardImage::LoadPicture()
{
    QString path = FPictureSource;
    const QString folder = TDesignMode::FormFolder(this);
    if (!folder.isEmpty() && QDir::isRelativePath(path) && !path.startsWith(QLatin1Char(':')))
        path = QDir(folder).filePath(path);
    TPicture picture;
    picture.SetGraphic(TJpegImage::LoadFromFile(path));
    SetPicture(picture);
}

// A form designer registers the resources of a form only after it has
// built the form's widgets, so a resource path is tried again until it
// holds the picture.
void TBoardImage::RetryDesignPicture()
{
    if (FPictureSource.isEmpty() || FPicture.HasGraphic())
        return;
    try {
        LoadPicture();
    } catch (const std::exception &) {
        // Reported when the path was given.
    }
}

QString TBoardImage::FirstName() const
{
    if (FFirstTyped.Editing())
        return FFirstTyped.Typed();
    return First ? First->objectName() : FFirstName;
}

void TBoardImage::setFirst(const QString &name)
{
    if (FLoaded && TDesignMode::IsDesigning(this)) {
        FFirstTyped.Type(FirstName(), name);
        return;
    }
    FFirstName = name;
    if (FLoaded)
        ResolveFirst();
}

QString TBoardImage::MenuName() const
{
    if (FMenuTyped.Editing())
        return FMenuTyped.Typed();
    return Menu ? Menu->objectName() : FMenuName;
}

void TBoardImage::setMenu(const QString &name)
{
    if (FLoaded && TDesignMode::IsDesigning(this)) {
        FMenuTyped.Type(MenuName(), name);
        return;
    }
    FMenuName = name;
    if (FLoaded)
        ResolveMenu();
}

QStringList TBoardImage::FinishReferenceEdits()
{
    QStringList refused;
    if (FFirstTyped.Editing()) {
        if (!FFirstTyped.Finish<TBoardHighlight>(window(), FFirstName))
            refused << QStringLiteral("First");
        ResolveFirst();
    }
    if (FMenuTyped.Editing()) {
        if (!FMenuTyped.Finish<QMenuBar>(window(), FMenuName))
            refused << QStringLiteral("Menu");
        ResolveMenu();
    }
    return refused;
}

// References the form does not name keep what code gave them.
// A size the form gave after the picture counts for nothing while AutoSize
// is set.
void TBoardImage::Loaded()
{
    FLoaded = true;
    KeepAutoSize();
    if (!FFirstName.isEmpty())
        ResolveFirst();
    if (!FMenuName.isEmpty())
        ResolveMenu();
}

void TBoardImage::ResolveFirst()
{
    First = TComponentReferences::Find<TBoardHighlight>(this, FFirstName, "First");
}

void TBoardImage::ResolveMenu()
{
    Menu = TComponentReferences::Find<QMenuBar>(this, FMenuName, "Menu");
}

void TBoardImage::SetStretch(bool value)
{
    ChangeDrawing(FStretch, value);
}

void TBoardImage::SetCenter(bool value)
{
    ChangeDrawing(FCenter, value);
}

void TBoardImage::SetScale(bool value)
{
    ChangeDrawing(FScale, value);
}

void TBoardImage::SetTransparent(bool value)
{
    ChangeDrawing(FTransparent, value);
}

void TBoardImage::ChangeDrawing(bool &field, bool value)
{
    if (value == field)
        return;
    field = value;
    PictureUpdated();
}

void TBoardImage::SetAutoSize(bool value)
{
    if (value == FAutoSize)
        return;
    FAutoSize = value;
    if (FAutoSize)
        AutoSizeTo(SizeForPicture());
}

// A form writes its properties in any order: a form designer writes them in
// declaration order, the picture before AutoSize. Clearing AutoSize after
// the picture sized the panel gives back the size the form gave it.
void TBoardImage::setAutoSize(bool value)
{
    const bool sizedByPicture = FAutoSize && FGivenSize.isValid() && size() == FAutoSizedTo;
    SetAutoSize(value);
    if (!value && sizedByPicture)
        resize(FGivenSize);
}

void TBoardImage::AutoSizeTo(QSize wanted)
{
    if (size() != FAutoSizedTo)
        FGivenSize = size();
    resize(wanted);
    FAutoSizedTo = size();
}

QRect TBoardImage::DrawRect() const
{
    if (const TBoardZoom *zoom = TBoardZoom::Of(this); zoom && zoom->Zoomed())
        return zoom->PictureRect();
    const int pw = FPicture.Width(), ph = FPicture.Height();
    if (FStretch)
        return QRect(0, 0, width(), height());
    if (FCenter)
        return QRect((width() - pw) / 2, (height() - ph) / 2, pw, ph);
    return QRect(0, 0, pw, ph);
}

QSize TBoardImage::SizeForPicture() const
{
    const int pw = FPicture.Width(), ph = FPicture.Height();
    QSize wanted = size();
    // A panel being designed without a picture keeps the size it was given.
    if (TDesignMode::IsDesigning(this) && (pw <= 0 || ph <= 0))
        return wanted;
    if (FAlign == alNone || FAlign == alLeft || FAlign == alRight)
        wanted.setWidth(pw);
    if (FAlign == alNone || FAlign == alTop || FAlign == alBottom)
        wanted.setHeight(ph);
    return wanted;
}

// A circle passes its own mouse events on to the panel; those are no click
// of the panel.
void TBoardImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        FLeftPressed = !childAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void TBoardImage::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const bool isClick = event->button() == Qt::LeftButton && FLeftPressed && rect().contains(at) && !childAt(at);
    if (event->button() == Qt::LeftButton)
        FLeftPressed = false;
    QWidget::mouseReleaseEvent(event);
    if (isClick)
        emit clicked();
}

void TBoardImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    KeepAutoSize();
}

// An auto-sized panel takes no size but the one its picture asks for (within
// its constraints); a panel aligned to an edge gives way along that edge.
void TBoardImage::KeepAutoSize()
{
    if (!FAutoSize || FPicture.Width() <= 0 || FPicture.Height() <= 0 || TBoardZoom::IsZoomed(this))
        return;
    const QSize wanted = SizeForPicture().boundedTo(maximumSize()).expandedTo(minimumSize());
    if (wanted != size())
        AutoSizeTo(wanted);
}

void TBoardImage::UpdateAspectRatio()
{
    const int pw = FPicture.Width(), ph = FPicture.Height();
    if (pw <= 0 || ph <= 0)
        return;
    const double ratio = double(ph) / double(pw);
    FAspectRatio = std::isfinite(ratio) ? ratio : 1.0;
}

void TBoardImage::PictureUpdated()
{
    UpdateAspectRatio();
    const int pw = FPicture.Width(), ph = FPicture.Height();
    if (FAutoSize && pw > 0 && ph > 0)
        AutoSizeTo(QSize(pw, ph)); // Qt clamps to the constraints
    if (TJpegImage *graphic = FPicture.Graphic()) {
        graphic->SetTransparent(FTransparent);
        SetOpaque(!graphic->Transparent()
                  && (FStretch || (pw >= width() && ph >= height())));
    } else {
        SetOpaque(false);
    }
    if (!FPainting)
        update();
}

void TBoardImage::SetOpaque(bool opaque)
{
    // An opaque panel need not have its background erased before a paint:
    // the picture covers it, so repaints under the mouse do not flicker.
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

bool TBoardImage::IsOpaque() const
{
    return testAttribute(Qt::WA_OpaquePaintEvent);
}

void TBoardImage::RecordDesignPosition()
{
    if (FDesignRecorded)
        return;
    FDesignLeft = x();
    FDesignTop = y();
    FDesignRecorded = true;
}

bool TBoardImage::CenterOnParent()
{
    if (!CenterOnForm || !parentWidget() || TDesignMode::IsDesigning(this) || TBoardZoom::IsZoomed(this))
        return false;
    const QPoint before = pos();
    const QSize outer = TFormGeometry::ParentOuterSize(this);
    move((outer.width() - width()) / 2, y());
    move(x(), (outer.height() - height()) / 2);
    return pos() != before;
}

void TBoardImage::paintEvent(QPaintEvent *)
{
    RecordDesignPosition();
    if (CenterOnParent()) {
        // Qt has already placed this paint at the old position; the move
        // asks for a paint at the new one, which draws the picture.
        update();
        return;
    }
    const bool designing = TDesignMode::IsDesigning(this);
    if (designing) {
        RetryDesignPicture();
        KeepDesignAspect();
    }
    const bool wasPainting = FPainting;
    FPainting = true;
    struct TRestore {
        bool &Flag;
        bool Value;
        ~TRestore() { Flag = Value; }
    } restore{FPainting, wasPainting};
    {
        QPainter painter(this);
        DrawPicture(painter);
    }
    if (designing) {
        QPainter painter(this);
        DrawDesignFrame(painter);
    }
}

void TBoardImage::KeepDesignAspect()
{
    if (!FScale)
        return;
    // Qt's rounding of halves goes away from zero; ties go to the even one.
    const int scaled = int(std::nearbyint(width() * FAspectRatio));
    if (scaled != height())
        resize(width(), scaled);
}

// Drawn over the picture, which would hide it otherwise, so that the
// designer shows where the panel ends.
void TBoardImage::DrawDesignFrame(QPainter &painter) const
{
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TBoardImage::DrawPicture(QPainter &painter) const
{
    if (const TJpegImage *graphic = FPicture.Graphic()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        graphic->Draw(painter, DrawRect());
    }
}

bool TBoardImage::event(QEvent *event)
{
    if (event->type() == TStartTourEvent::EventType) {
        StartTour();
        return true;
    }
    return QWidget::event(event);
}

// As if the pointer entered First, clicked it and left it: its popup opens
// and stays pinned. The notifications are the panel's own, not relayed, so
// First's twins take part as for a real pointer.
void TBoardImage::StartTour()
{
    if (!First)
        return;
    First->MouseEnter();
    First->Click();
    First->MouseLeave();
}
