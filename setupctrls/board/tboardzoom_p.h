#pragma once

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <optional>

class QAction;
class QMouseEvent;
class QMenuBar;
class QScrollBar;
class QWheelEvent;
class QWidget;
class TBoardImage;

// Zooms a picture panel at run time, from 100 % to 400 %. Zoomed, the panel
// fills the widget that holds it (less scroll bars) and draws the picture
// at the level's size; its circles keep their places on the picture and
// scale with it. At 100 % everything stands exactly where the form laid it
// out. Ctrl+wheel zooms about the pointer; the wheel, dragging, the scroll
// bars and the arrow keys (while the panel itself has the focus: on the
// circles they belong to the circles) pan. The View menu and Qt's standard
// zoom keys come with it. A form being designed is never zoomed.
class TBoardZoom : public QObject {
    Q_OBJECT
public:
    static constexpr int ActualLevel = 100;
    static constexpr int MaximumLevel = 400;

    explicit TBoardZoom(TBoardImage *panel);
    // The zoom of `panel`, or none.
    static TBoardZoom *Of(const QWidget *panel);
    static bool IsZoomed(const QWidget *panel);
    // Counts the layouts a zoom or a pan gave `panel` (none without a zoom):
    // what was drawn from the picture before a new one is stale.
    static int Layouts(const QWidget *panel);
    // The panel's geometry as the form laid it out, zoomed or not.
    static QRect LaidOutGeometry(const QWidget *panel);
    // How far `child` of a zoomed panel is drawn from where the form laid
    // it out, between their centres, in the coordinates of the panel's
    // parent; none at 100 %.
    static QPoint ShiftOf(const QWidget *child);

    int Level() const { return FLevel; }
    bool Zoomed() const { return FLevel != ActualLevel; }
    // The picture's place in the panel while zoomed.
    QRect PictureRect() const { return FPicture; }
    // The part of the picture scrolled out at the left and top.
    QPoint Pan() const { return FPan; }

    void ZoomIn();
    void ZoomOut();
    void ActualSize();
    // Zooms to `level` (clamped) keeping the picture point under `anchor`,
    // in the coordinates of the panel's parent, where it is.
    void ZoomTo(int level, QPointF anchor);
    void PanTo(QPoint pan);

    QAction *ZoomInAction() const { return FZoomIn; }
    QAction *ZoomOutAction() const { return FZoomOut; }
    QAction *ActualSizeAction() const { return FActualSize; }

signals:
    void levelChanged(int level);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TLaidOut {
        QRect Geometry;
        QSize Minimum;
        QSize Maximum;
        QRect Picture;
        bool Opaque = false;
        Qt::FocusPolicy Focus = Qt::NoFocus;
        QHash<QWidget *, QRect> Children;
        QPointer<QWidget> Above; // the sibling stacked next above the panel
    };

    bool Active() const;
    void Start();
    void MakeActions();
    void AddViewMenu(QMenuBar *bar);
    void UpdateActions();
    QPointF ViewCentre() const;
    QRect PictureInParent() const;
    void RecordLayout();
    void RestoreLayout();
    void Layout();
    QRect Scaled(const QRect &laidOut) const;
    QRect FitScrollBars(QSize picture);
    void PlaceScrollBars(QRect view, QSize picture);
    void EnsureVisible(const QWidget *child);
    bool Wheel(QWheelEvent *event);
    bool Drag(QEvent *event);
    bool ArrowKey(QEvent *event);

    TBoardImage *FPanel;
    int FLevel = ActualLevel;
    QPoint FPan;
    QRect FPicture;
    TLaidOut FLaidOut;
    int FWheelRest = 0;
    int FLayouts = 0;
    bool FStarted = false;
    std::optional<QPoint> FDragFrom;
    bool FDragged = false;
    QPointer<QScrollBar> FHorizontal;
    QPointer<QScrollBar> FVertical;
    QAction *FZoomIn = nullptr;
    QAction *FZoomOut = nullptr;
    QAction *FActualSize = nullptr;
};
