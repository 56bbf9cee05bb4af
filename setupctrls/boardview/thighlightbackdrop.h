#pragma once

#include <QColor>
#include <QImage>

class QPainter;
class QWidget;
class TBoardHighlight;

// What the user sees at a highlight's place before the highlight paints:
// the background, the picture panel's photograph and the looks of the
// highlights lower in the stacking order that overlap it. Rendered from the
// picture itself, never read back from the screen (reading back the parent
// from inside a paint would paint the children again).
class THighlightBackdrop {
public:
    static QImage Render(const TBoardHighlight *highlight);

private:
    static QColor BackgroundUnder(const QWidget *parent, const QWidget *control);
    static void DrawLowerHighlights(QPainter &painter, const TBoardHighlight *highlight);
};
