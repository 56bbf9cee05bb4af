#pragma once

#include "tfittingsheet.h"
#include "tsheetlayout.h"

#include <QFont>
#include <QImage>
#include <QRectF>

class QPainter;

// Draws the fitting sheet on one page of a printer or PDF writer whose
// painter starts at the top-left corner of the printable area. Layout is in
// millimetres; the painter's device units follow from its resolution.
//
// Two kinds of picture are kept crisp: the photograph is rebuilt at print
// resolution with the settings rings laid into it, and the jumper drawings
// are enlarged by whole pixels, pixel for pixel, before they reach the page.
class TSheetPainter {
public:
    TSheetPainter(QPainter &painter, double dotsPerInch);

    void Paint(const TFittingSheet &sheet, const TSheetLayout &layout);

    // Photograph pixels per page inch the photograph is rebuilt for.
    static constexpr double PhotographDotsPerInch = 300;
    // Image pixels per inch that the enlarged jumper drawings reach.
    static constexpr double DrawingDotsPerInch = 600;

private:
    double Device(double millimetres) const;
    QRectF Device(const QRectF &millimetres) const;
    QPointF Device(const QPointF &millimetres) const;
    QFont Font(double points, bool bold = false) const;

    void PaintHeading(const TFittingSheet &sheet, const QRectF &place);
    void PaintPhotograph(const TFittingSheet &sheet, const TSheetLayout &layout);
    QImage PhotographWithRings(const TFittingSheet &sheet, int enlargement) const;
    void PaintInformationOutlines(const TFittingSheet &sheet, const TSheetLayout &layout);
    void PaintCircleNumbers(const TFittingSheet &sheet, const TSheetLayout &layout);
    void PaintSummary(const TFittingSheet &sheet, const QRectF &place);
    void PaintBlock(const TFittingSheet::TBlock &block, int index, const TSheetLayout &layout);
    void PaintDrawings(const TFittingSheet::TBlock &block, int index, const TSheetLayout &layout);
    void PaintCaptions(const TFittingSheet::TBlock &block, int index, const TSheetLayout &layout);
    void PaintBlockText(const TFittingSheet::TBlock &block, const QRectF &place);
    void PaintFooter(const TFittingSheet &sheet, const QRectF &place);

    // A numbered disc as the photograph and the blocks show it.
    void PaintNumber(QPointF centre, int number, double diameter);

    struct TParagraph {
        QString Text;
        double Points;
        bool Bold = false;
        QColor Colour = Qt::black;
    };
    // Wrapped paragraphs one under another, made smaller together until they
    // fit `place`.
    void PaintParagraphs(const QList<TParagraph> &paragraphs, const QRectF &place);
    double ParagraphsHeight(const QList<TParagraph> &paragraphs, double scale, double width) const;

    QPainter &FPainter;
    double FDotsPerInch;
};
