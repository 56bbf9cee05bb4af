#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

class TFittingSheet;

// Where everything of the fitting sheet goes on the page, in millimetres
// from the top-left corner of the printable area. The places follow from
// the page and the drawings' sizes only, never from measured text, so that
// a reader of the printed page can find each drawing again by the same
// rules. The photograph takes the height that the other parts leave.
class TSheetLayout {
public:
    struct TBlockPlaces {
        QRectF Frame;
        QRectF Header;
        QRectF Drawing; // the panel's drawing area, scaled by whole pixels
        QRectF Text;
    };

    TSheetLayout(const TFittingSheet &sheet, QSizeF area);

    QRectF Heading() const { return FHeading; }
    QRectF Photograph() const { return FPhotograph; }
    QRectF Summary() const { return FSummary; }
    QRectF Footer() const { return FFooter; }
    const QList<TBlockPlaces> &Blocks() const { return FBlocks; }

    // Screen pixels per panel pixel: jumper drawings are enlarged by a whole
    // number so that every pin keeps its shape.
    int PixelScale() const { return FPixelScale; }
    // The place of something given in panel pixels of block `index`.
    QRectF PanelPlace(int index, const QRect &panelRect) const;
    // The place of something given in the photograph's pixels.
    QRectF PhotographPlace(const QRectF &photoRect) const;

    static constexpr double MillimetresPerInch = 25.4;
    static constexpr double ScreenPixelsPerInch = 96;

private:
    void ChoosePixelScale();
    double PanelPixel() const { return FPixelScale * MillimetresPerInch / ScreenPixelsPerInch; }
    double BlockHeight(int index) const;
    double PlacePhotograph();
    void PlaceBlocks(double top);

    QSizeF FArea;
    QRectF FHeading;
    QRectF FPhotograph;
    QRectF FSummary;
    QRectF FFooter;
    QList<TBlockPlaces> FBlocks;
    QList<QRect> FDrawingAreas; // per block, in panel pixels
    QSizeF FPhotographPixels;
    int FPixelScale = 1;
};
