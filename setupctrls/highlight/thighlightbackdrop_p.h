#pragma once

#include <QColor>
#include <QImage>

class QPainter;
class QWidget;
class TBoardHighlight;
class TBoardImage;

// What the user sees at a highlight's place before the highlight paints:
// the background, the picture panel's photograph and the looks of the
// highlights lower in the stacking order that overlap it. Rendered from the
// picture itself, never read back from the screen (reading back the parent
// from inside a paint would paint the children again).
//
// The image has the device pixels of the highlight's screen, whose device
// pixel ratio it carries, so that a paint copies it one to one and the
// photograph keeps its full resolution.
class THighlightBackdrop {
public:
    static QImage Render(const TBoardHighlight *highlight);

private:
    static QColor BackgroundUnder(const QWidget *parent, const QWidget *control);
    static QImage DesignedPanel(const TBoardImage *panel, qreal devicePixelRatio);
    static void DrawLowerHighlights(QPainter &painter, const TBoardHighlight *highlight);
};
