#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

class QIODevice;
class QLocale;
class QPainter;
class QPrinter;
class TFittingSheet;
class TMainForm;

// Puts the fitting sheet of the main window, as it stands, on paper: a
// one-page PDF file or a printer. A PDF is written through a temporary file
// that replaces the target only once it is complete, so a failed write
// leaves no partial file and an existing file as it was.
class TSheetWriter {
public:
    // Returns an empty text when the file is written, else what went wrong,
    // naming the path.
    static QString WritePdf(const TMainForm &form, const QString &path);
    static QString Print(const TMainForm &form, QPrinter &printer);

    // Letter where the locale measures in US units, A4 elsewhere.
    static QPageSize PageSizeFor(const QLocale &locale);
    static QPageLayout PdfPageLayout(const QLocale &locale);
    static constexpr int PdfDotsPerInch = 1200;
    static constexpr const char *DefaultFileName = "korva9-fitting-sheet.pdf";

private:
    static QByteArray PdfDocument(const TFittingSheet &sheet);
    static bool WriteAll(QIODevice &device, const QByteArray &data);
    static void PaintPage(const TFittingSheet &sheet, QPainter &painter, QSize printable, int dotsPerInch);
    static QString Failure(const QString &path, const QString &reason);
};
