#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

class QIODevice;
class QLocale;
class QPainter;
class QPrinter;
class TFittingSheet;
class QWidget;

// Puts the fitting sheet of a board's main window, as it stands, on paper: a
// one-page PDF file or a printer, both with the same margins, title and
// creator. A PDF file is written through a temporary file that replaces the
// target only once it is complete, so a failed write leaves no partial file
// and an existing file as it was; a device or a pipe is written in place.
class TSheetWriter {
public:
    // Returns an empty text when the file is written, else what went wrong,
    // naming the path. "-" is standard output.
    static QString WritePdf(const QWidget &window, const QString &path);
    // Readies a printer for the print dialog: the paper of the locale, the
    // sheet's margins and, for printing to a file, the export's file name.
    static void PreparePrinter(const QWidget &window, QPrinter &printer);
    static QString Print(const QWidget &window, QPrinter &printer);

    // Letter where the locale's territory prints on it, A4 elsewhere.
    static QPageSize PageSizeFor(const QLocale &locale);
    // The locale that decides the paper, from the environment as the C
    // library reads LC_PAPER: LC_ALL, then LC_PAPER, then LANG.
    static QLocale PaperLocale();
    static QPageLayout PdfPageLayout(const QLocale &locale);
    static constexpr int PdfDotsPerInch = 1200;
    // The board's name in lower case without signs: "korva9-fitting-sheet.pdf".
    static QString DefaultFileName(const QWidget &window);

private:
    static QByteArray PdfDocument(const TFittingSheet &sheet);
    static QString Title(const TFittingSheet &sheet);
    static QString Creator(const TFittingSheet &sheet);
    static QString WriteReplacing(const QString &path, const QByteArray &document);
    static QString WriteInPlace(const QString &path, const QByteArray &document);
    static bool LinkLoops(const QString &path);
    static bool WriteAll(QIODevice &device, const QByteArray &data);
    static void PaintPage(const TFittingSheet &sheet, QPainter &painter, QSize printable, int dotsPerInch);
    static QString Failure(const QString &path, const QString &reason);
};
