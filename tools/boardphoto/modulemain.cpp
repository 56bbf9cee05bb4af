/*
 * Encodes the painted photo to JPEG in memory and then saves it, with exit code 2 for wrong usage
 * and 1 for a failed write.
 */
#include "jpegwriter.h"
#include "modulephotopainter.h"

#include <QGuiApplication>
#include <QTextStream>

namespace {
constexpr int photoQuality = 90;
}

// Renders the photograph of the example board's module to the path given.
int main(int argc, char *argv[])
{
    // Must precede QGuiApplication, which picks its platform plugin on construction; a value
    // already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        err << "usage: module-photo-renderer <photo.jpg>" << Qt::endl;
        return 2;
    }
    const QByteArray jpeg = JpegWriter::encode(ModulePhotoPainter().render(), photoQuality);
    if (!JpegWriter::save(jpeg, arguments.at(1))) {
        err << "cannot write " << arguments.at(1) << Qt::endl;
        return 1;
    }
    err << arguments.at(1) << ": " << jpeg.size() << " bytes" << Qt::endl;
    return 0;
}
