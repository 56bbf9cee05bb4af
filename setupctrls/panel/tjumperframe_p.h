#pragma once

#include "tjumperframe.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QStringList>

// What a jumper drawing keeps behind its d-pointer: its caption, colours
// and orientation, the two off-screen images and the state of its focus
// ring, caption label and entry edits, and the work behind its public
// functions; reached through Of().
class TJumperFramePrivate {
public:
    explicit TJumperFramePrivate(TJumperFrame *jumper) : q(jumper) {}

    static TJumperFramePrivate &Of(const TJumperFrame &jumper) { return *jumper.d; }

    // Where pixel (x, y) of a w × h upright drawing lands once turned.
    static QPoint TurnedPosition(TOrientationType orientation, int x, int y, int w, int h);
    // otUp and otDown: the header is wider than high.
    bool InHorizontalPair() const;
    QColor BackgroundColor() const;
    void SizeDrawing(qreal ratio);
    void FillBackground(QPainter &canvas);
    void TurnDrawing();
    void ApplyPendingSwap();
    void CopyToSurface();
    void CopyToDevicePixels(qreal ratio);
    void DrawFocusIndication();
    void DrawPinOneMark(QPainter &canvas, int width, int height) const;
    void PlaceCaption();
    void ShowFocusRing();

    TJumperFrame *const q;

    QString FCaption;
    TJumperFrame::TOrientationType FOrientation = TJumperFrame::otUp;
    QImage FTurned;
    QImage FDrawing;
    bool FSwapPending = false;
    bool FPainted = false;
    bool FFocusRing = false; // the keyboard has brought or used the focus
    TColor FBaseColor = 0x808080;
    TColor FJumperColor = 0x000080;
    TColor FPinColor = 0x00FFFF;
    TJumperFrame::TBorderStyle FBorderStyle = TJumperFrame::bsSingle;
    bool FLeftPressed = false;
    bool FLoaded = false;
    bool FPinOneMark = false;
    bool FShowCaption = false;
    QPointer<QLabel> FCaptionLabel;
    QStringList FErrorsBefore; // before the entry edit under way
};
