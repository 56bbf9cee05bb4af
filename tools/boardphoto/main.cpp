#include "boardphotopainter.h"
#include "iconpainter.h"
#include "jpegwriter.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

namespace {
// Four image pixels per photo pixel, so that the silkscreen can be read when
// the window zooms in. Baseline scans: a viewer decoding at a fraction of
// the size (libjpeg's DCT scaling) then streams through the file instead of
// holding every coefficient of the full image while it decodes.
constexpr int photoScale = 4;
constexpr qint64 photoTargetBytes = 900000;

bool renderPhoto(const QString &path, QTextStream &err)
{
    // Bare headers: the photograph never contradicts the fitting drawn
    // beside it, on screen or on the fitting sheet.
    const QImage photo = BoardPhotoPainter(BoardPhotoPainter::Caps::None, photoScale).render();
    const auto scans = JpegWriter::Scans::Baseline;
    const int quality = JpegWriter::qualityForSize(photo, photoTargetBytes, scans);
    const QByteArray jpeg = JpegWriter::encode(photo, quality, scans);
    if (!JpegWriter::save(jpeg, path)) {
        err << "cannot write " << path << Qt::endl;
        return false;
    }
    err << path << ": " << jpeg.size() << " bytes, quality " << quality << Qt::endl;
    return true;
}
} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Renders the board photograph (bare, without jumper caps) and the application icon."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("photo"), QStringLiteral("Output JPEG path (board.jpg)."));
    parser.addPositionalArgument(QStringLiteral("icon"), QStringLiteral("Output PNG path (icon.png)."));
    parser.process(app);
    const QStringList paths = parser.positionalArguments();
    if (paths.size() != 2)
        parser.showHelp(2);

    QTextStream err(stderr);
    if (!renderPhoto(paths.at(0), err))
        return 1;
    if (!IconPainter::render().save(paths.at(1), "PNG")) {
        err << "cannot write " << paths.at(1) << Qt::endl;
        return 1;
    }
    return 0;
}
