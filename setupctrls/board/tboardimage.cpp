#include "tboardimage.h"
#include "tboardimage_p.h"

#include "tboardhighlight.h"
#include "tboardzoom_p.h"
#include "tcomponentreferences_p.h"
#include "tdesignmode.h"
#include "tformgeometry_p.h"
#include "tstarttourevent_p.h"

#include <QDir>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>
#include <exception>

TBoardImage::TBoardImage(QWidget *parent)
    : QWidget(parent), d(std::make_unique<TBoardImagePrivate>(this))
{
    d->FPicture.SetOnChange([this] { d->PictureUpdated(); });
    resize(105, 105);
    SetStretch(false);
    new TBoardZoom(this);
}

TBoardImage::~TBoardImage() = default;

TPicture &TBoardImage::Picture() { return d->FPicture; }
const TPicture &TBoardImage::Picture() const { return d->FPicture; }
bool TBoardImage::Stretch() const { return d->FStretch; }
bool TBoardImage::Center() const { return d->FCenter; }
bool TBoardImage::Scale() const { return d->FScale; }
bool TBoardImage::Transparent() const { return d->FTransparent; }
bool TBoardImage::AutoSize() const { return d->FAutoSize; }
TBoardImage::TAlign TBoardImage::Align() const { return d->FAlign; }
void TBoardImage::SetAlign(TAlign value) { d->FAlign = value; }
QMenuBar *TBoardImage::Menu() const { return d->FMenu; }
void TBoardImage::SetMenu(QMenuBar *menu) { d->FMenu = menu; }
TBoardHighlight *TBoardImage::First() const { return d->FFirst; }
void TBoardImage::SetFirst(TBoardHighlight *highlight) { d->FFirst = highlight; }
const QString &TBoardImage::PictureSource() const { return d->FPictureSource; }
bool TBoardImage::IsCenteredOnForm() const { return d->FCenterOnForm; }
void TBoardImage::setCenterOnForm(bool value) { d->FCenterOnForm = value; }
int TBoardImage::DesignLeft() const { return d->FDesignLeft; }
int TBoardImage::DesignTop() const { return d->FDesignTop; }

void TBoardImage::SetPicture(const TPicture &value)
{
    d->FPicture.Assign(value);
}

// The path is the property's value even when it holds no picture, so that
// a form designer saves what was given.
void TBoardImage::setPicture(const QString &source)
{
    if (source == d->FPictureSource)
        return;
    d->FPictureSource = source;
    if (source.isEmpty()) {
        d->FPicture.Clear();
        return;
    }
    try {
        d->LoadPicture();
    } catch (const std::exception &error) {
        qWarning().noquote() << QStringLiteral("%1: cannot show the picture %2: %3")
                                    .arg(objectName(), source, QString::fromUtf8(error.what()));
    }
}

// A relative path is relative to the form file while the form is designed;
// at run time, whoever loads the form resolves it.
void TBoardImagePrivate::LoadPicture()
{
    QString path = FPictureSource;
    const QString folder = TDesignMode::FormFolder(q);
    if (!folder.isEmpty() && QDir::isRelativePath(path) && !path.startsWith(QLatin1Char(':')))
        path = QDir(folder).filePath(path);
    // A form gives the panel its size before its picture, which is then
    // decoded at the scale drawn at that size.
    TPicture picture;
    picture.SetGraphic(TJpegImage::LoadFromFile(path, q->size() * q->devicePixelRatioF()));
    q->SetPicture(picture);
}

// A form designer registers the resources of a form only after it has
// built the form's widgets, so a resource path is tried again until it
// holds the picture.
void TBoardImagePrivate::RetryDesignPicture()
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
    if (d->FFirstTyped.Editing())
        return d->FFirstTyped.Typed();
    return d->FFirst ? d->FFirst->objectName() : d->FFirstName;
}

void TBoardImage::setFirst(const QString &name)
{
    if (d->FLoaded && TDesignMode::IsDesigning(this)) {
        d->FFirstTyped.Type(FirstName(), name);
        return;
    }
    d->FFirstName = name;
    if (d->FLoaded)
        d->ResolveFirst();
}

QString TBoardImage::MenuName() const
{
    if (d->FMenuTyped.Editing())
        return d->FMenuTyped.Typed();
    return d->FMenu ? d->FMenu->objectName() : d->FMenuName;
}

void TBoardImage::setMenu(const QString &name)
{
    if (d->FLoaded && TDesignMode::IsDesigning(this)) {
        d->FMenuTyped.Type(MenuName(), name);
        return;
    }
    d->FMenuName = name;
    if (d->FLoaded)
        d->ResolveMenu();
}

QStringList TBoardImage::FinishReferenceEdits()
{
    QStringList refused;
    if (d->FFirstTyped.Editing()) {
        if (!d->FFirstTyped.Finish<TBoardHighlight>(window(), d->FFirstName))
            refused << QStringLiteral("First");
        d->ResolveFirst();
    }
    if (d->FMenuTyped.Editing()) {
        if (!d->FMenuTyped.Finish<QMenuBar>(window(), d->FMenuName))
            refused << QStringLiteral("Menu");
        d->ResolveMenu();
    }
    return refused;
}

// References the form does not name keep what code gave them.
// A size the form gave after the picture counts for nothing while AutoSize
// is set.
void TBoardImage::Loaded()
{
    d->FLoaded = true;
    d->KeepAutoSize();
    if (!d->FFirstName.isEmpty())
        d->ResolveFirst();
    if (!d->FMenuName.isEmpty())
        d->ResolveMenu();
}

void TBoardImagePrivate::ResolveFirst()
{
    FFirst = TComponentReferences::Find<TBoardHighlight>(q, FFirstName, "First");
}

void TBoardImagePrivate::ResolveMenu()
{
    FMenu = TComponentReferences::Find<QMenuBar>(q, FMenuName, "Menu");
}

void TBoardImage::SetStretch(bool value)
{
    d->ChangeDrawing(d->FStretch, value);
}

void TBoardImage::SetCenter(bool value)
{
    d->ChangeDrawing(d->FCenter, value);
}

void TBoardImage::SetScale(bool value)
{
    d->ChangeDrawing(d->FScale, value);
}

void TBoardImage::SetTransparent(bool value)
{
    d->ChangeDrawing(d->FTransparent, value);
}

void TBoardImagePrivate::ChangeDrawing(bool &field, bool value)
{
    if (value == field)
        return;
    field = value;
    PictureUpdated();
}

void TBoardImage::SetAutoSize(bool value)
{
    if (value == d->FAutoSize)
        return;
    d->FAutoSize = value;
    if (d->FAutoSize)
        d->AutoSizeTo(d->SizeForPicture());
}

// A form writes its properties in any order: a form designer writes them in
// declaration order, the picture before AutoSize. Clearing AutoSize after
// the picture sized the panel gives back the size the form gave it.
void TBoardImage::setAutoSize(bool value)
{
    const bool sizedByPicture = d->FAutoSize && d->FGivenSize.isValid() && size() == d->FAutoSizedTo;
    SetAutoSize(value);
    if (!value && sizedByPicture)
        resize(d->FGivenSize);
}

void TBoardImagePrivate::AutoSizeTo(QSize wanted)
{
    if (q->size() != FAutoSizedTo)
        FGivenSize = q->size();
    q->resize(wanted);
    FAutoSizedTo = q->size();
}

QRect TBoardImage::DrawRect() const
{
    if (const TBoardZoom *zoom = TBoardZoom::Of(this); zoom && zoom->Zoomed())
        return zoom->PictureRect();
    const int pw = d->FPicture.Width(), ph = d->FPicture.Height();
    if (d->FStretch)
        return QRect(0, 0, width(), height());
    if (d->FCenter)
        return QRect((width() - pw) / 2, (height() - ph) / 2, pw, ph);
    return QRect(0, 0, pw, ph);
}

QSize TBoardImagePrivate::SizeForPicture() const
{
    const int pw = FPicture.Width(), ph = FPicture.Height();
    QSize wanted = q->size();
    // A panel being designed without a picture keeps the size it was given.
    if (TDesignMode::IsDesigning(q) && (pw <= 0 || ph <= 0))
        return wanted;
    if (FAlign == TBoardImage::alNone || FAlign == TBoardImage::alLeft || FAlign == TBoardImage::alRight)
        wanted.setWidth(pw);
    if (FAlign == TBoardImage::alNone || FAlign == TBoardImage::alTop || FAlign == TBoardImage::alBottom)
        wanted.setHeight(ph);
    return wanted;
}

// A circle passes its own mouse events on to the panel; those are no click
// of the panel.
void TBoardImage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        d->FLeftPressed = !childAt(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void TBoardImage::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const bool isClick = event->button() == Qt::LeftButton && d->FLeftPressed && rect().contains(at) && !childAt(at);
    if (event->button() == Qt::LeftButton)
        d->FLeftPressed = false;
    QWidget::mouseReleaseEvent(event);
    if (isClick)
        emit clicked();
}

void TBoardImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    d->KeepAutoSize();
}

// An auto-sized panel takes no size but the one its picture asks for (within
// its constraints); a panel aligned to an edge gives way along that edge.
void TBoardImagePrivate::KeepAutoSize()
{
    if (!FAutoSize || FPicture.Width() <= 0 || FPicture.Height() <= 0 || TBoardZoom::IsZoomed(q))
        return;
    const QSize wanted = SizeForPicture().boundedTo(q->maximumSize()).expandedTo(q->minimumSize());
    if (wanted != q->size())
        AutoSizeTo(wanted);
}

void TBoardImagePrivate::UpdateAspectRatio()
{
    const int pw = FPicture.Width(), ph = FPicture.Height();
    if (pw <= 0 || ph <= 0)
        return;
    const double ratio = double(ph) / double(pw);
    FAspectRatio = std::isfinite(ratio) ? ratio : 1.0;
}

void TBoardImagePrivate::PictureUpdated()
{
    UpdateAspectRatio();
    const int pw = FPicture.Width(), ph = FPicture.Height();
    if (FAutoSize && pw > 0 && ph > 0)
        AutoSizeTo(QSize(pw, ph)); // Qt clamps to the constraints
    if (TJpegImage *graphic = FPicture.Graphic()) {
        graphic->SetTransparent(FTransparent);
        SetOpaque(!graphic->Transparent()
                  && (FStretch || (pw >= q->width() && ph >= q->height())));
    } else {
        SetOpaque(false);
    }
    if (!FPainting)
        q->update();
}

void TBoardImagePrivate::SetOpaque(bool opaque)
{
    // An opaque panel need not have its background erased before a paint:
    // the picture covers it, so repaints under the mouse do not flicker.
    q->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void TBoardImagePrivate::RecordDesignPosition()
{
    if (FDesignRecorded)
        return;
    FDesignLeft = q->x();
    FDesignTop = q->y();
    FDesignRecorded = true;
}

bool TBoardImagePrivate::CenterOnParent()
{
    if (!FCenterOnForm || !q->parentWidget() || TDesignMode::IsDesigning(q) || TBoardZoom::IsZoomed(q))
        return false;
    const QPoint before = q->pos();
    const QSize outer = TFormGeometry::ParentOuterSize(q);
    q->move((outer.width() - q->width()) / 2, q->y());
    q->move(q->x(), (outer.height() - q->height()) / 2);
    return q->pos() != before;
}

void TBoardImage::paintEvent(QPaintEvent *)
{
    d->RecordDesignPosition();
    if (d->CenterOnParent()) {
        // Qt has already placed this paint at the old position; the move
        // asks for a paint at the new one, which draws the picture.
        update();
        return;
    }
    const bool designing = TDesignMode::IsDesigning(this);
    if (designing) {
        d->RetryDesignPicture();
        d->KeepDesignAspect();
    }
    const bool wasPainting = d->FPainting;
    d->FPainting = true;
    struct TRestore {
        bool &Flag;
        bool Value;
        ~TRestore() { Flag = Value; }
    } restore{d->FPainting, wasPainting};
    {
        QPainter painter(this);
        DrawPicture(painter);
    }
    if (designing) {
        QPainter painter(this);
        DrawDesignFrame(painter);
    }
}

void TBoardImagePrivate::KeepDesignAspect()
{
    if (!FScale)
        return;
    // Qt's rounding of halves goes away from zero; ties go to the even one.
    const int scaled = int(std::nearbyint(q->width() * FAspectRatio));
    if (scaled != q->height())
        q->resize(q->width(), scaled);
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
    if (const TJpegImage *graphic = d->FPicture.Graphic()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        graphic->Draw(painter, DrawRect());
    }
}

bool TBoardImage::event(QEvent *event)
{
    if (event->type() == TStartTourEvent::EventType) {
        d->StartTour();
        return true;
    }
    return QWidget::event(event);
}

// As if the pointer entered First, clicked it and left it: its popup opens
// and stays pinned. The notifications are the panel's own, not relayed, so
// First's twins take part as for a real pointer.
void TBoardImagePrivate::StartTour()
{
    if (!FFirst)
        return;
    FFirst->MouseEnter();
    FFirst->Click();
    FFirst->MouseLeave();
}
