/*
 * Compresses images to JPEG in memory with libjpeg, searches for the quality that comes nearest a
 * wanted size, and writes finished data to disk. Failure travels as an empty byte array: compress
 * returns false, encode turns that into empty data, and save refuses it.
 */
#include "jpegwriter.h"

#include <QSaveFile>
#include <QImage>

#include <cstdlib>
#include <csetjmp>

#include <jpeglib.h>

namespace {

struct ErrorManager {
    // Must stay the first member, because abortEncoding casts the pointer to base back to the
    // whole struct.
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

// libjpeg requires that error_exit does not return, so this jumps back to the setjmp in compress.
void abortEncoding(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager *>(info->err)->escape, 1);
}

void configure(jpeg_compress_struct &info, const QImage &rgb, int quality, JpegWriter::Scans scans)
{
    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads the input colour space set above and fills in the component table, so the sampling
    // factors have to be set afterwards.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    for (int c = 1; c < 3; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    if (scans == JpegWriter::Scans::Progressive)
        jpeg_simple_progression(&info);
}

// Only plain C state lives in this function, so leaving it by longjmp on a
// libjpeg error skips no destructors.
bool compress(const QImage &rgb, int quality, JpegWriter::Scans scans, unsigned char **buffer, unsigned long *size)
{
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = abortEncoding;
    // Set before the first libjpeg call that may fail, so that errors have a place to land.
    if (setjmp(errors.escape)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);
    configure(info, rgb, quality, scans);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

QByteArray JpegWriter::encode(const QImage &image, int quality, Scans scans)
{
    // Gives the three packed bytes per pixel that configure announces.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    unsigned char *buffer = nullptr;
    unsigned long size = 0;
    const bool ok = compress(rgb, quality, scans, &buffer, &size);
    QByteArray jpeg = ok ? QByteArray(reinterpret_cast<const char *>(buffer), qsizetype(size)) : QByteArray();
    // libjpeg allocates the buffer with malloc; the data has been copied by now.
    std::free(buffer);
    return jpeg;
}

int JpegWriter::qualityForSize(const QImage &image, qint64 targetBytes, Scans scans)
{
    int best = 75;
    qint64 bestDistance = -1;
    // Encodes the image 59 times. On equal distance the lower quality wins, and a failed encode
    // counts as size zero.
    for (int quality = 40; quality <= 98; ++quality) {
        const qint64 distance = qAbs(encode(image, quality, scans).size() - targetBytes);
        if (bestDistance < 0 || distance < bestDistance) {
            best = quality;
            bestDistance = distance;
        }
    }
    return best;
}

bool JpegWriter::save(const QByteArray &jpeg, const QString &path)
{
    QSaveFile file(path);
    // The checks stop at the first failure. QSaveFile replaces the target on commit, so an earlier
    // failure leaves an existing file as it was.
    return !jpeg.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size() && file.commit();
}
