#include "tjpegimage.h"

#include <QFile>
#include <QPainter>
#include <csetjmp>
#include <cstdio>
#include <stdexcept>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through error_exit, which must not return;
// jump back to the decoder and turn it into an exception there, so that no
// C++ exception crosses the C library.
struct TErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Escape;
    char Message[JMSG_LENGTH_MAX];
};

void ExitWithMessage(j_common_ptr info)
{
    auto *manager = reinterpret_cast<TErrorManager *>(info->err);
    info->err->format_message(info, manager->Message);
    std::longjmp(manager->Escape, 1);
}

// A warning is data the decoder had to make up (a file cut short, a broken
// segment): the picture would show grey or torn, so it counts as a fault.
// Trace messages (levels above 0) are not faults.
void KeepWarning(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    auto *manager = reinterpret_cast<TErrorManager *>(info->err);
    if (info->err->num_warnings++ == 0)
        info->err->format_message(info, manager->Message);
}

[[noreturn]] void Refuse(jpeg_decompress_struct &info, const std::string &message)
{
    jpeg_destroy_decompress(&info);
    throw std::runtime_error(message);
}

} // namespace

TJpegImage TJpegImage::LoadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Cannot open " + path + ": " + file.errorString()).toStdString());
    return Decode(file.readAll());
}

TJpegImage TJpegImage::Decode(const QByteArray &data)
{
    jpeg_decompress_struct info{};
    TErrorManager errors{};
    info.err = jpeg_std_error(&errors.Base);
    errors.Base.error_exit = ExitWithMessage;
    errors.Base.emit_message = KeepWarning;

    // Declared before setjmp: the jump back must skip no constructed object.
    TJpegImage result;
    QImage image;
    if (setjmp(errors.Escape))
        Refuse(info, std::string("Not a readable JPEG image: ") + errors.Message);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width > MaxSide || info.image_height > MaxSide)
        Refuse(info, "The JPEG image declares " + std::to_string(info.image_width) + " x "
                   + std::to_string(info.image_height) + " pixels; a picture holds at most "
                   + std::to_string(MaxSide) + " x " + std::to_string(MaxSide));
    info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32
    result.FProgressive = info.progressive_mode;
    result.FLumaSampling = QSize(info.comp_info[0].h_samp_factor, info.comp_info[0].v_samp_factor);
    if (info.num_components >= 3)
        result.FChromaSampling = QSize(info.comp_info[1].h_samp_factor, info.comp_info[1].v_samp_factor);
    jpeg_start_decompress(&info);

    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull())
        Refuse(info, "JPEG image too large to hold in memory");
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    if (errors.Base.num_warnings > 0)
        Refuse(info, std::string("Not a readable JPEG image: ") + errors.Message);
    jpeg_destroy_decompress(&info);
    result.FImage = std::move(image);
    return result;
}

void TJpegImage::Draw(QPainter &painter, const QRect &target) const
{
    painter.drawImage(target, FImage);
}
