#pragma once

#include <QDir>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A PDF file read back with poppler's command-line tools, as any reader of
// the file would see it: its pages, its text, its images and its pixels.
class TPdfReadback {
public:
    explicit TPdfReadback(const QString &path) : Path(path) {}

    struct TImage {
        int Width = 0;
        int Height = 0;
        int PixelsPerInch = 0;
    };

    // How a page is rendered: as on screen, for a grey printer, or
    // thresholded to pure black and white.
    enum class TInk { Colour, Grey, BlackAndWhite };

    int Pages() const { return Field(QStringLiteral("Pages")).toInt(); }
    // As pdfinfo reports it, e.g. "595 x 842 pts (A4)".
    QString PageSize() const { return Field(QStringLiteral("Page size")); }
    // A field of the document information: "Title", "Creator", ...
    QString Field(const QString &name) const
    {
        const QString info = Run(QStringLiteral("pdfinfo"), {Path});
        const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(name), QRegularExpression::MultilineOption);
        return line.match(info).captured(1).trimmed();
    }

    // The text with every run of white space made one space.
    QString Text() const
    {
        return Run(QStringLiteral("pdftotext"), {Path, QStringLiteral("-")}).simplified();
    }

    QList<TImage> Images() const
    {
        QList<TImage> images;
        const QStringList lines = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), Path}).split('\n');
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        for (const QString &line : lines.mid(2)) {
            const QStringList columns = line.simplified().split(' ');
            if (columns.size() >= 14 && columns[2] == QStringLiteral("image"))
                images.append({columns[3].toInt(), columns[4].toInt(), columns[12].toInt()});
        }
        return images;
    }

    // The part `crop` of the first page rendered at `dotsPerInch`; the
    // whole page when `crop` is empty.
    QImage Render(int dotsPerInch, const QRect &crop = {}, TInk ink = TInk::Colour) const
    {
        QTemporaryDir folder;
        const QString prefix = folder.filePath(QStringLiteral("page"));
        QStringList arguments{QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-png"),
                              QStringLiteral("-singlefile")};
        if (!crop.isEmpty())
            arguments += {QStringLiteral("-x"), QString::number(crop.x()), QStringLiteral("-y"), QString::number(crop.y()),
                          QStringLiteral("-W"), QString::number(crop.width()), QStringLiteral("-H"),
                          QString::number(crop.height())};
        if (ink != TInk::Colour)
            arguments.append(ink == TInk::Grey ? QStringLiteral("-gray") : QStringLiteral("-mono"));
        Run(QStringLiteral("pdftoppm"), arguments + QStringList{Path, prefix});
        return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    }

    // The images of the first page as stored, decoded.
    QList<QImage> ExtractImages() const
    {
        QTemporaryDir folder;
        Run(QStringLiteral("pdfimages"), {QStringLiteral("-png"), Path, folder.filePath(QStringLiteral("image"))});
        QList<QImage> images;
        for (const QString &name : QDir(folder.path()).entryList(QDir::Files, QDir::Name))
            images.append(QImage(folder.filePath(name)).convertToFormat(QImage::Format_RGB32));
        return images;
    }

private:
    static QString Run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(60000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    QString Path;
};
