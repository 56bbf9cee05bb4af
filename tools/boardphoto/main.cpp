#include "boardphotopainter.h"
#include "iconpainter.h"
#include "jpegwriter.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

namespace {
constexpr qint64 photoTargetBytes = 115000;
}

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders the board photograph and the application icon."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("photo"), QStringLiteral("Output JPEG path (board.jpg)."));
    parser.addPositionalArgument(QStringLiteral("icon"), QStringLiteral("Output PNG path (icon.png)."));
    parser.process(app);
    const QStringList paths = parser.positionalArguments();
    if (paths.size() != 2)
        parser.showHelp(2);

    QTextStream err(stderr);
    const QImage photo = BoardPhotoPainter().render();
    const int quality = JpegWriter::qualityForSize(photo, photoTargetBytes);
    const QByteArray jpeg = JpegWriter::encode(photo, quality);
    if (!JpegWriter::save(jpeg, paths.at(0))) {
        err << "cannot write " << paths.at(0) << Qt::endl;
        return 1;
    }
    if (!IconPainter::render().save(paths.at(1), "PNG")) {
        err << "cannot write " << paths.at(1) << Qt::endl;
        return 1;
    }
    err << paths.at(0) << ": " << jpeg.size() << " bytes, quality " << quality << Qt::endl;
    return 0;
}
