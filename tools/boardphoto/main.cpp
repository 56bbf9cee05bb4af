#include "boardphotopainter.h"
#include "iconpainter.h"
#include "jpegwriter.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

namespace {
constexpr qint64 photoTargetBytes = 115000;

bool renderPhoto(BoardPhotoPainter::Caps caps, const QString &path, QTextStream &err)
{
    const QImage photo = BoardPhotoPainter(caps).render();
    const auto scans = caps == BoardPhotoPainter::Caps::Factory ? JpegWriter::Scans::Progressive
                                                                : JpegWriter::Scans::Baseline;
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
        QStringLiteral("Renders the board photograph, its variant without jumper caps and the application icon."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("photo"), QStringLiteral("Output JPEG path (board.jpg)."));
    parser.addPositionalArgument(QStringLiteral("icon"), QStringLiteral("Output PNG path (icon.png)."));
    parser.addPositionalArgument(QStringLiteral("bare"),
                                 QStringLiteral("Output JPEG path of the photograph without jumper caps."));
    parser.process(app);
    const QStringList paths = parser.positionalArguments();
    if (paths.size() != 3)
        parser.showHelp(2);

    QTextStream err(stderr);
    if (!renderPhoto(BoardPhotoPainter::Caps::Factory, paths.at(0), err)
        || !renderPhoto(BoardPhotoPainter::Caps::None, paths.at(2), err))
        return 1;
    if (!IconPainter::render().save(paths.at(1), "PNG")) {
        err << "cannot write " << paths.at(1) << Qt::endl;
        return 1;
    }
    return 0;
}
