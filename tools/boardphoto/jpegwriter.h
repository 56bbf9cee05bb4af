#pragma once

#include <QByteArray>
#include <QString>

class QImage;

// Encodes photographs the way the application's assets are stored:
// progressive JPEG, 4:2:0 chroma subsampling, 24-bit colour. The fitting
// sheet's photograph is decoded once per sheet and never shown while it
// loads, so it is stored baseline, which decodes in about half the time.
class JpegWriter
{
public:
    enum class Scans { Progressive, Baseline };

    static QByteArray encode(const QImage &image, int quality, Scans scans = Scans::Progressive);
    // The quality whose output size lies closest to targetBytes.
    static int qualityForSize(const QImage &image, qint64 targetBytes, Scans scans = Scans::Progressive);
    static bool save(const QByteArray &jpeg, const QString &path);
};
