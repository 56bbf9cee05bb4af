#include "tjpegimage.h"

#include "tboundedfile.h"
#include "tjpeglimits.h"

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

} // namespace

TJpegImage TJpegImage::LoadFromFile(const QString &path)
{
    return Decode(TBoundedFile::Read(path, TJpegLimits::MaxFileBytes));
}

TJpegImage TJpegImage::Decode(const QByteArray &data)
{
    jpeg_decompress_struct info{};
    TErrorManager errors{};
    info.err = jpeg_std_error(&errors.Base);
    errors.Base.error_exit = ExitWithMessage;

    // Declared before setjmp: the jump back must skip no constructed object.
    TJpegImage result;
    QImage image;
    if (setjmp(errors.Escape)) {
        jpeg_destroy_decompress(&info);
        throw std::runtime_error(std::string("Not a readable JPEG image: ") + errors.Message);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    TJpegLimits::Apply(info);
    jpeg_read_header(&info, TRUE);
    if (const QString refusal = TJpegLimits::Refusal(info.image_width, info.image_height); !refusal.isEmpty()) {
        jpeg_destroy_decompress(&info);
        throw std::runtime_error(refusal.toStdString());
    }
    info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32
    result.FProgressive = info.progressive_mode;
    result.FLumaSampling = QSize(info.comp_info[0].h_samp_factor, info.comp_info[0].v_samp_factor);
    if (info.num_components >= 3)
        result.FChromaSampling = QSize(info.comp_info[1].h_samp_factor, info.comp_info[1].v_samp_factor);
    jpeg_start_decompress(&info);

    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull()) {
        jpeg_destroy_decompress(&info);
        throw std::runtime_error("JPEG image too large to hold in memory");
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    result.FImage = std::move(image);
    return result;
}

void TJpegImage::Draw(QPainter &painter, const QRect &target) const
{
    painter.drawImage(target, FImage);
}
