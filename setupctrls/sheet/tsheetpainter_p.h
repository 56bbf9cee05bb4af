#pragma once

#include "tfittingsheet_p.h"
#include "tsheetlayout_p.h"

#include <QFont>
#include <QImage>
#include <QRectF>

class QPainter;

// Draws the fitting sheet on one page of a printer or PDF writer whose
// painter starts at the top-left corner of the printable area. Layout is in
// millimetres; the painter's device units follow from its resolution.
//
// The photograph goes on the page once, at its own resolution, with the
// rings and numbers drawn over it as lines; the jumper drawings are
// enlarged by whole pixels, pixel for pixel, before they reach the page.
// Nothing relies on colour alone: fitted and open jumpers also differ in
// the fill of their letter boxes, so that a black-and-white print tells them
// apart.
class TSheetPainter {
public:
    TSheetPainter(QPainter &painter, double dotsPerInch);

    void Paint(const TFittingSheet &sheet, const TSheetLayout &layout);

    // Image pixels per inch that the enlarged jumper drawings reach.
    static constexpr double DrawingDotsPerInch = 200;

private:
    double Device(double millimetres) const;
    QRectF Device(const QRectF &millimetres) const;
    QPointF Device(const QPointF &millimetres) const;
    QFont Font(double points, bool bold = false) const;

    void PaintHeading(const TFittingSheet &sheet, const QRectF &place);
    void PaintPhotograph(const TFittingSheet &sheet, const TSheetLayout &layout);
    void PaintRings(const TFittingSheet &sheet, const TSheetLayout &layout);
    void PaintInformationOutlines(const TFittingSheet &sheet, const TSheetLayout &layout);
    void PaintCircleNumbers(const TFittingSheet &sheet, const TSheetLayout &layout);
    void PaintSummary(const TFittingSheet &sheet, const QRectF &place);
    void PaintBlock(const TFittingSheet::TBlock &block, int index, const TSheetLayout &layout);
    void PaintHeader(const TFittingSheet::TBlock &block, const TSheetLayout::TBlockPlaces &places);
    void PaintDrawings(const TFittingSheet::TBlock &block, int index, const TSheetLayout &layout);
    QImage Enlarged(const QImage &picture, int enlargement);
    void PaintFittingMarks(const TFittingSheet::TBlock &block, int index, const TSheetLayout &layout);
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
    double TextWidth(const QString &text, const QFont &font) const;

    QPainter &FPainter;
    double FDotsPerInch;
    QList<std::pair<QImage, QImage>> FEnlarged; // a drawing and its enlargement
};
