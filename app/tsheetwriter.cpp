#include "tsheetwriter.h"

#include "tfittingsheet.h"
#include "tsheetlayout.h"
#include "tsheetpainter.h"

#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace {

const QMarginsF PdfMargins(12, 12, 12, 12); // millimetres

} // namespace

QString TSheetWriter::WritePdf(const TMainForm &form, const QString &path)
{
    const TFittingSheet sheet = TFittingSheet::Read(form);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failure(path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(PdfPageLayout(QLocale::system()));
        writer.setResolution(PdfDotsPerInch);
        writer.setTitle(sheet.BoardName + QStringLiteral(" Jumper Fitting Sheet"));
        writer.setCreator(sheet.BoardName + QStringLiteral(" Settings Program ") + sheet.Version);
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return Failure(path, QStringLiteral("the PDF writer could not start"));
        }
        PaintPage(sheet, painter, writer.pageLayout().paintRectPixels(PdfDotsPerInch).size(), PdfDotsPerInch);
        painter.end();
    }
    if (!file.commit())
        return Failure(path, file.errorString());
    return {};
}

QString TSheetWriter::Print(const TMainForm &form, QPrinter &printer)
{
    const TFittingSheet sheet = TFittingSheet::Read(form);
    QPainter painter;
    if (!painter.begin(&printer))
        return QStringLiteral("The fitting sheet could not be printed: the printer \"%1\" did not start.")
            .arg(printer.printerName());
    const int dotsPerInch = printer.resolution();
    PaintPage(sheet, painter, printer.pageLayout().paintRectPixels(dotsPerInch).size(), dotsPerInch);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QStringLiteral("The fitting sheet could not be printed on \"%1\".").arg(printer.printerName());
    return {};
}

QPageSize TSheetWriter::PageSizeFor(const QLocale &locale)
{
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                              : QPageSize::A4);
}

QPageLayout TSheetWriter::PdfPageLayout(const QLocale &locale)
{
    return QPageLayout(PageSizeFor(locale), QPageLayout::Portrait, PdfMargins, QPageLayout::Millimeter);
}

void TSheetWriter::PaintPage(const TFittingSheet &sheet, QPainter &painter, QSize printable, int dotsPerInch)
{
    const double millimetresPerDot = TSheetLayout::MillimetresPerInch / dotsPerInch;
    const TSheetLayout layout(sheet, QSizeF(printable) * millimetresPerDot);
    TSheetPainter(painter, dotsPerInch).Paint(sheet, layout);
}

QString TSheetWriter::Failure(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot write the fitting sheet to \"%1\": %2").arg(path, reason);
}
