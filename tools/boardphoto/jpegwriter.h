#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// Encodes photographs the way the application's assets are stored:
// progressive JPEG, 4:2:0 chroma subsampling, 24-bit colour.
class JpegWriter
{
public:
    static QByteArray encode(const QImage &image, int quality);
    // The quality whose output size lies closest to targetBytes.
    static int qualityForSize(const QImage &image, qint64 targetBytes);
    static bool save(const QByteArray &jpeg, const QString &path);
};
