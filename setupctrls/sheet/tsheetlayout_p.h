#pragma once

#include <QImage>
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
        QRectF TickBox;
        QRectF Drawing; // the panel's drawing area, scaled by whole pixels
        QRectF Labels;  // the jumpers' letters under the drawing, if any
        QRectF Text;    // beside the drawing, or under it where it is wide
    };

    TSheetLayout(const TFittingSheet &sheet, QSizeF area);

    QRectF Heading() const { return FHeading; }
    QRectF Photograph() const { return FPhotograph; }
    QRectF Summary() const { return FSummary; }
    QRectF Footer() const { return FFooter; }
    const QList<TBlockPlaces> &Blocks() const { return FBlocks; }
    // The centre of each circle's number on the photograph, in the order of
    // the sheet's circles; circles that only inform have none.
    const QList<QPointF> &NumberCentres() const { return FNumberCentres; }

    // Screen pixels per panel pixel: jumper drawings are enlarged by a whole
    // number so that every pin keeps its shape.
    int PixelScale() const { return FPixelScale; }
    // The place of something given in panel pixels of block `index`.
    QRectF PanelPlace(int index, const QRect &panelRect) const;
    // The place of something given in the photograph's pixels.
    QRectF PhotographPlace(const QRectF &photoRect) const;

    static constexpr double MillimetresPerInch = 25.4;
    static constexpr double ScreenPixelsPerInch = 96;
    static constexpr double NumberDiameter = 6.5;      // millimetres
    static constexpr double PhotoNumberDiameter = 5.5; // millimetres

private:
    void ChoosePixelScale();
    double PanelPixel() const { return FPixelScale * MillimetresPerInch / ScreenPixelsPerInch; }
    bool TextBeside(int index) const;
    double BlockHeight(int index) const;
    double PlacePhotograph();
    void PlaceBlocks(double top);
    void PlaceNumbers(const TFittingSheet &sheet);
    static int SilkscreenPixels(const QImage &photograph, const QRect &place);

    QSizeF FArea;
    QRectF FHeading;
    QRectF FPhotograph;
    QRectF FSummary;
    QRectF FFooter;
    QList<TBlockPlaces> FBlocks;
    QList<QPointF> FNumberCentres;
    QList<QRect> FDrawingAreas; // per block, in panel pixels
    QList<bool> FLabelled;      // per block: its jumpers have letters
    QSizeF FPhotographPixels;
    int FPixelScale = 1;
};
