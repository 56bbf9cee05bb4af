/*
 * Reads the sheet from the main form once and paints it as a single page, either into a PDF held
 * in memory or directly on a printer. Both ways meet in PaintPage, which builds the layout for the
 * printable size and hands it to the painter, so they differ only in page setup and error
 * handling. Failures come back as text for the user, and an empty text means success.
 */
#include "tsheetwriter.h"

#include "tfittingsheet.h"
#include "tsheetlayout.h"
#include "tsheetpainter.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace {

// Leaves 186 x 273 mm of an A4 page to the layout.
const QMarginsF PdfMargins(12, 12, 12, 12); // millimetres

} // namespace

// The document is made in memory and then written in full: the PDF engine
// stops quietly at the first short write (a full disk, a file size limit),
// which the file would not report as an error.
QString TSheetWriter::WritePdf(const TMainForm &form, const QString &path)
{
    const TFittingSheet sheet = TFittingSheet::Read(form);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failure(path, file.errorString());
    const QByteArray document = PdfDocument(sheet);
    if (document.isEmpty())
        return Failure(path, QStringLiteral("the PDF writer could not start"));
    // After a failed write commit is not reached, and QSaveFile drops its temporary file when it
    // goes out of scope. The target is replaced only by a successful commit.
    if (!WriteAll(file, document) || !file.commit())
        return Failure(path, file.errorString());
    return {};
}

QByteArray TSheetWriter::PdfDocument(const TFittingSheet &sheet)
{
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(PdfPageLayout(QLocale()));
    // Set before the painter begins, and equal to the value given to PaintPage, because the
    // painter's units follow from it.
    writer.setResolution(PdfDotsPerInch);
    writer.setTitle(sheet.BoardName + QStringLiteral(" Jumper Fitting Sheet"));
    writer.setCreator(sheet.BoardName + QStringLiteral(" Settings Program ") + sheet.Version);
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    PaintPage(sheet, painter, writer.pageLayout().paintRectPixels(PdfDotsPerInch).size(), PdfDotsPerInch);
    // Ending the painter completes the PDF; the bytes must not be returned before that.
    painter.end();
    return document;
}

// A short write is retried, so that a lasting failure ends with its reason.
bool TSheetWriter::WriteAll(QIODevice &device, const QByteArray &data)
{
    for (qsizetype written = 0; written < data.size();) {
        const qint64 step = device.write(data.constData() + written, data.size() - written);
        // Zero counts as failure too, since the loop would otherwise never advance. If 6 of 10
        // bytes are taken, the next round offers the remaining 4.
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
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
    // Some errors show only once the job is closed, so both the result of end and the printer's
    // state are checked.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QStringLiteral("The fitting sheet could not be printed on \"%1\".").arg(printer.printerName());
    return {};
}

QPageSize TSheetWriter::PageSizeFor(const QLocale &locale)
{
    // Only the US system selects Letter; the UK imperial system gets A4.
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
    // Converts dots back to millimetres: 8787 dots at 1200 per inch are about 186 mm.
    const TSheetLayout layout(sheet, QSizeF(printable) * millimetresPerDot);
    TSheetPainter(painter, dotsPerInch).Paint(sheet, layout);
}

QString TSheetWriter::Failure(const QString &path, const QString &reason)
{
    // Both texts are inserted in one call, so a "%2" within the path is not taken for a
    // placeholder.
    return QStringLiteral("Cannot write the fitting sheet to \"%1\": %2").arg(path, reason);
}
