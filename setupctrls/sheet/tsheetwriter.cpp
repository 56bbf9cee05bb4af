#include "tsheetwriter_p.h"

#include "tfittingsheet_p.h"
#include "tsheetlayout_p.h"
#include "tsheetpainter_p.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QMarginsF PageMargins(12, 12, 12, 12); // millimetres
const QString StandardOutput = QStringLiteral("-");

} // namespace

// The document is made in memory and then written in full: the PDF engine
// stops quietly at the first short write (a full disk, a file size limit),
// which the file would not report as an error.
QString TSheetWriter::WritePdf(const QWidget &window, const QString &path)
{
    const TFittingSheet sheet = TFittingSheet::Read(window);
    const QByteArray document = PdfDocument(sheet);
    if (document.isEmpty())
        return Failure(path, QCoreApplication::translate("TSheetWriter", "the PDF writer could not start"));
    // Qt reads names as UTF-8 and puts U+FFFD for bytes that are not: such
    // a name would be written as another file beside the one meant.
    if (path.contains(QChar::ReplacementCharacter))
        return Failure(path, QCoreApplication::translate("TSheetWriter", "the name is not UTF-8 text; name the file in UTF-8"));
    const QFileInfo target(path);
    // A link that leads nowhere but back to itself names no file, and
    // replacing it would lose the link.
    if (target.isSymLink() && LinkLoops(path))
        return Failure(path, QCoreApplication::translate("TSheetWriter", "the symbolic link leads round in a loop"));
    // A device or a pipe is no file to replace: replacing /dev/null would
    // leave a regular file where the system's device was.
    if (path == StandardOutput || (target.exists() && !target.isFile() && !target.isDir()))
        return WriteInPlace(path, document);
    return WriteReplacing(path, document);
}

QString TSheetWriter::WriteReplacing(const QString &path, const QByteArray &document)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failure(path, file.errorString());
    if (!WriteAll(file, document) || !file.commit())
        return Failure(path, file.errorString());
    return {};
}

// Unbuffered, so that each write reaches the device and reports its error
// (a full device) before the next.
QString TSheetWriter::WriteInPlace(const QString &path, const QByteArray &document)
{
    QFile file;
    const bool toStandardOutput = path == StandardOutput;
    const QString shown = toStandardOutput ? QCoreApplication::translate("TSheetWriter", "standard output") : path;
    int handle = STDOUT_FILENO;
    if (!toStandardOutput) {
        // Opened without waiting: a pipe that no one reads would hold the
        // open until a reader came, which may be never.
        handle = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (handle < 0)
            return Failure(shown,
                           errno == ENXIO
                               ? QCoreApplication::translate("TSheetWriter", "no program reads from the pipe")
                               : QString::fromLocal8Bit(std::strerror(errno)));
        ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK);
    }
    const bool opened = file.open(handle, QIODevice::WriteOnly | QIODevice::Unbuffered,
                                  toStandardOutput ? QFileDevice::DontCloseHandle : QFileDevice::AutoCloseHandle);
    if (!opened)
        return Failure(shown, file.errorString());
    if (!WriteAll(file, document))
        return Failure(shown, file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        return Failure(shown, file.errorString());
    return {};
}

bool TSheetWriter::LinkLoops(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) != 0 && errno == ELOOP;
}

QString TSheetWriter::Title(const TFittingSheet &sheet)
{
    return QCoreApplication::translate("TSheetWriter", "%1 Jumper Fitting Sheet").arg(sheet.BoardName);
}

QString TSheetWriter::Creator(const TFittingSheet &sheet)
{
    return QCoreApplication::translate("TSheetWriter", "%1 Settings Program %2").arg(sheet.BoardName, sheet.Version);
}

QByteArray TSheetWriter::PdfDocument(const TFittingSheet &sheet)
{
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(PdfPageLayout(PaperLocale()));
    writer.setResolution(PdfDotsPerInch);
    writer.setTitle(Title(sheet));
    writer.setCreator(Creator(sheet));
    QPainter painter;
    if (!painter.begin(&writer))
        return {};
    PaintPage(sheet, painter, writer.pageLayout().paintRectPixels(PdfDotsPerInch).size(), PdfDotsPerInch);
    painter.end();
    return document;
}

// A short write is retried, so that a lasting failure ends with its reason.
bool TSheetWriter::WriteAll(QIODevice &device, const QByteArray &data)
{
    for (qsizetype written = 0; written < data.size();) {
        const qint64 step = device.write(data.constData() + written, data.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

// The print dialog offers printing to a file under the document's name.
void TSheetWriter::PreparePrinter(const QWidget &window, QPrinter &printer)
{
    printer.setPageSize(PageSizeFor(PaperLocale()));
    printer.setPageMargins(PageMargins, QPageLayout::Millimeter);
    printer.setDocName(DefaultFileName(window));
}

QString TSheetWriter::DefaultFileName(const QWidget &window)
{
    const QString board = TFittingSheet::Read(window).BoardName.toLower().remove(QRegularExpression(QStringLiteral("[^a-z0-9]")));
    return (board.isEmpty() ? QStringLiteral("board") : board) + QStringLiteral("-fitting-sheet.pdf");
}

// The margins are set again after the dialog, which takes the printer's
// own; the page is laid out for the sheet's.
QString TSheetWriter::Print(const QWidget &window, QPrinter &printer)
{
    const TFittingSheet sheet = TFittingSheet::Read(window);
    printer.setPageMargins(PageMargins, QPageLayout::Millimeter);
    printer.setDocName(Title(sheet));
    printer.setCreator(Creator(sheet));
    QPainter painter;
    if (!painter.begin(&printer))
        return QCoreApplication::translate("TSheetWriter",
                                           "The fitting sheet could not be printed: the printer \"%1\" did not start.")
            .arg(printer.printerName());
    const int dotsPerInch = printer.resolution();
    PaintPage(sheet, painter, printer.pageLayout().paintRectPixels(dotsPerInch).size(), dotsPerInch);
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return QCoreApplication::translate("TSheetWriter", "The fitting sheet could not be printed on \"%1\".")
            .arg(printer.printerName());
    return {};
}

QPageSize TSheetWriter::PageSizeFor(const QLocale &locale)
{
    static const QList<QLocale::Territory> letter{
        QLocale::UnitedStates, QLocale::PuertoRico, QLocale::Canada,   QLocale::Mexico,
        QLocale::Philippines,  QLocale::Chile,      QLocale::Colombia, QLocale::CostaRica,
        QLocale::Guatemala,    QLocale::Nicaragua,  QLocale::Panama,   QLocale::ElSalvador,
        QLocale::Venezuela};
    return QPageSize(letter.contains(locale.territory()) ? QPageSize::Letter : QPageSize::A4);
}

// An empty variable counts as unset; "C" and "POSIX" have no territory.
QLocale TSheetWriter::PaperLocale()
{
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return QLocale(value.section(u'.', 0, 0).section(u'@', 0, 0));
    }
    return QLocale::c();
}

QPageLayout TSheetWriter::PdfPageLayout(const QLocale &locale)
{
    return QPageLayout(PageSizeFor(locale), QPageLayout::Portrait, PageMargins, QPageLayout::Millimeter);
}

void TSheetWriter::PaintPage(const TFittingSheet &sheet, QPainter &painter, QSize printable, int dotsPerInch)
{
    const double millimetresPerDot = TSheetLayout::MillimetresPerInch / dotsPerInch;
    const TSheetLayout layout(sheet, QSizeF(printable) * millimetresPerDot);
    TSheetPainter(painter, dotsPerInch).Paint(sheet, layout);
}

QString TSheetWriter::Failure(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("TSheetWriter", "Cannot write the fitting sheet to \"%1\": %2")
        .arg(path, reason);
}
