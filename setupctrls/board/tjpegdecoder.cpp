/*
 * Turns JPEG bytes into header facts, a scaled QImage or a bare verdict on whether they can be
 * read, by driving libjpeg through its error hooks. ReadHeader, Decode and Check share one order
 * of calls: set the jump target, StartReading, then, unless only the header is wanted,
 * StartScaled, a loop over the rows and Finish. A fatal error jumps back to the caller's setjmp,
 * whereas a warning is counted and refused at the end. Either way the decompressor is destroyed
 * before the exception leaves.
 */
#include "tjpegdecoder_p.h"

#include "tjpeglimits_p.h"

#include <csetjmp>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through error_exit, which must not return;
// jump back to the decoder and turn it into an exception there, so that no
// C++ exception crosses the C library.
struct TErrorManager {
    // Must stay the first member: libjpeg hands the hooks a pointer to Base alone, which they cast
    // back to the whole TErrorManager.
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

// Trace messages (levels above 0) are not faults.
void KeepWarning(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    auto *manager = reinterpret_cast<TErrorManager *>(info->err);
    // Only the first warning's text is kept, since later ones often follow from it; the count is
    // what makes Finish refuse.
    if (info->err->num_warnings++ == 0)
        info->err->format_message(info, manager->Message);
}

[[noreturn]] void Refuse(jpeg_decompress_struct &info, const std::string &message)
{
    jpeg_destroy_decompress(&info);
    throw std::runtime_error(message);
}

[[noreturn]] void RefuseUnreadable(jpeg_decompress_struct &info, const TErrorManager &errors)
{
    Refuse(info, std::string("Not a readable JPEG image: ") + errors.Message);
}

void StartReading(jpeg_decompress_struct &info, TErrorManager &errors, const QByteArray &data)
{
    // The hooks go in before the decompressor is created, because creating it can already fail
    // through error_exit.
    info.err = jpeg_std_error(&errors.Base);
    errors.Base.error_exit = ExitWithMessage;
    errors.Base.emit_message = KeepWarning;
    jpeg_create_decompress(&info);
    // libjpeg reads straight from these bytes without copying them, so data must outlive the
    // decompressor.
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    TJpegLimits::Apply(info);
    jpeg_read_header(&info, TRUE);
    if (const QString refusal = TJpegLimits::Refusal(info.image_width, info.image_height); !refusal.isEmpty())
        Refuse(info, refusal.toStdString());
}

void StartScaled(jpeg_decompress_struct &info, int eighths)
{
    info.scale_num = unsigned(eighths);
    info.scale_denom = 8;
    info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32
    // Fixes output_width and output_height, rounded up: 1001 pixels at one eighth give 126.
    // Buffers can be sized only after this.
    jpeg_start_decompress(&info);
}

void Finish(jpeg_decompress_struct &info, const TErrorManager &errors)
{
    // Finishing reads on to the end of the image, so the warnings are counted after it.
    jpeg_finish_decompress(&info);
    if (errors.Base.num_warnings > 0)
        RefuseUnreadable(info, errors);
    jpeg_destroy_decompress(&info);
}

} // namespace

// Each reader below declares what it keeps before setjmp: the jump back
// must skip no constructed object.
TJpegDecoder::THeader TJpegDecoder::ReadHeader(const QByteArray &data)
{
    jpeg_decompress_struct info{};
    TErrorManager errors{};
    THeader header;
    if (setjmp(errors.Escape))
        RefuseUnreadable(info, errors);
    StartReading(info, errors, data);
    header.Size = QSize(int(info.image_width), int(info.image_height));
    header.Progressive = info.progressive_mode;
    header.LumaSampling = QSize(info.comp_info[0].h_samp_factor, info.comp_info[0].v_samp_factor);
    // A greyscale picture has a single component, and its ChromaSampling stays an invalid QSize.
    if (info.num_components >= 3)
        header.ChromaSampling = QSize(info.comp_info[1].h_samp_factor, info.comp_info[1].v_samp_factor);
    // Decompression never started here, so jpeg_finish_decompress would itself raise an error.
    jpeg_destroy_decompress(&info);
    return header;
}

QImage TJpegDecoder::Decode(const QByteArray &data, int eighths, QSize expected)
{
    jpeg_decompress_struct info{};
    TErrorManager errors{};
    QImage image;
    if (setjmp(errors.Escape))
        RefuseUnreadable(info, errors);
    StartReading(info, errors, data);
    if (QSize(int(info.image_width), int(info.image_height)) != expected)
        Refuse(info, "The picture has changed since it was loaded");
    StartScaled(info, eighths);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull())
        Refuse(info, "JPEG image too large to hold in memory");
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    Finish(info, errors);
    return image;
}

void TJpegDecoder::Check(const QByteArray &data)
{
    jpeg_decompress_struct info{};
    TErrorManager errors{};
    std::vector<unsigned char> row;
    if (setjmp(errors.Escape))
        RefuseUnreadable(info, errors);
    StartReading(info, errors, data);
    StartScaled(info, 1);
    // Four bytes a pixel, so 126 pixels need 504; each row overwrites the last.
    row.resize(size_t(info.output_width) * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW rowPointer = row.data();
        jpeg_read_scanlines(&info, &rowPointer, 1);
    }
    Finish(info, errors);
}
