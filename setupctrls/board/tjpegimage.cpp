#include "tjpegimage.h"

#include "tboundedfile_p.h"
#include "tjpeglimits_p.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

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

void StartReading(jpeg_decompress_struct &info, TErrorManager &errors, const QByteArray &data)
{
    info.err = jpeg_std_error(&errors.Base);
    errors.Base.error_exit = ExitWithMessage;
    errors.Base.emit_message = KeepWarning;
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
}

// The scalings libjpeg-turbo does in the inverse DCT, coarsest first.
constexpr int ScaleEighths[] = {1, 2, 4, 8};

// libjpeg rounds a scaled size up.
int Scaled(int full, int eighths)
{
    return (full * eighths + 7) / 8;
}

} // namespace

// The decodings made so far, by scale. Drawing keeps only the one it draws,
// so that zooming back out gives the memory of the finer one back; Image()
// for print adds the full one for as long as nothing is drawn.
struct TJpegImage::TDecoded {
    std::map<int, QImage> ByEighths;
    int LastDrawn = 0;
};

// The compressed photograph stays for finer decodings later, as a copy: a
// mapping would hold a resource that a form designer unregisters when it
// closes the form, and a file that is rewritten while mapped faults.
TJpegImage TJpegImage::LoadFromFile(const QString &path, QSize likelyShown)
{
    TBoundedFile::Check(path, TJpegLimits::MaxFileBytes);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Cannot open " + path + ": " + file.errorString()).toStdString());
    return Decode(file.readAll(), likelyShown);
}

TJpegImage TJpegImage::Decode(const QByteArray &data, QSize likelyShown)
{
    jpeg_decompress_struct info{};
    TErrorManager errors{};

    // Declared before setjmp: the jump back must skip no constructed object.
    TJpegImage result;
    std::vector<unsigned char> row;
    QImage kept;
    if (setjmp(errors.Escape))
        Refuse(info, std::string("Not a readable JPEG image: ") + errors.Message);
    StartReading(info, errors, data);
    TJpegLimits::Apply(info);
    jpeg_read_header(&info, TRUE);
    if (const QString refusal = TJpegLimits::Refusal(info.image_width, info.image_height); !refusal.isEmpty())
        Refuse(info, refusal.toStdString());
    result.FSize = QSize(int(info.image_width), int(info.image_height));
    result.FProgressive = info.progressive_mode;
    result.FLumaSampling = QSize(info.comp_info[0].h_samp_factor, info.comp_info[0].v_samp_factor);
    if (info.num_components >= 3)
        result.FChromaSampling = QSize(info.comp_info[1].h_samp_factor, info.comp_info[1].v_samp_factor);
    // The whole file is read once now, so that a file cut short or damaged
    // is refused with the board rather than drawn grey or torn later. Most of
    // the cost is its entropy decoding, whatever the scale: read at the scale
    // it will be drawn at, the pass is also the first drawing's decoding
    // (a second pass would double the photograph's share of the start-up);
    // without a size, at the coarsest scale, and only checked.
    const int eighths = likelyShown.isEmpty() ? 1 : result.EighthsCovering(likelyShown);
    info.scale_num = unsigned(eighths);
    info.scale_denom = 8;
    info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32
    jpeg_start_decompress(&info);
    if (!likelyShown.isEmpty()) {
        kept = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
        if (kept.isNull())
            Refuse(info, "JPEG image too large to hold in memory");
    } else {
        row.resize(size_t(info.output_width) * 4);
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW rowPointer = kept.isNull() ? row.data() : kept.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &rowPointer, 1);
    }
    jpeg_finish_decompress(&info);
    if (errors.Base.num_warnings > 0)
        Refuse(info, std::string("Not a readable JPEG image: ") + errors.Message);
    jpeg_destroy_decompress(&info);
    result.FData = data;
    result.FDecoded = std::make_shared<TDecoded>();
    if (!kept.isNull())
        result.FDecoded->ByEighths.emplace(eighths, std::move(kept));
    return result;
}

QImage TJpegImage::DecodeScaled(const QByteArray &data, int eighths)
{
    jpeg_decompress_struct info{};
    TErrorManager errors{};

    QImage image;
    if (setjmp(errors.Escape))
        Refuse(info, std::string("Not a readable JPEG image: ") + errors.Message);
    StartReading(info, errors, data);
    TJpegLimits::Apply(info);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32
    info.scale_num = unsigned(eighths);
    info.scale_denom = 8;
    jpeg_start_decompress(&info);
    image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image.isNull())
        Refuse(info, "JPEG image too large to hold in memory");
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}

int TJpegImage::EighthsCovering(QSize size) const
{
    for (int eighths : ScaleEighths)
        if (Scaled(FSize.width(), eighths) >= size.width() && Scaled(FSize.height(), eighths) >= size.height())
            return eighths;
    return 8;
}

const QImage &TJpegImage::ImageCovering(QSize size) const
{
    static const QImage none;
    if (!FDecoded)
        return none;
    const int eighths = EighthsCovering(size);
    auto found = FDecoded->ByEighths.find(eighths);
    if (found == FDecoded->ByEighths.end())
        found = FDecoded->ByEighths.emplace(eighths, DecodeScaled(FData, eighths)).first;
    return found->second;
}

// A decoding left behind by a larger or smaller view goes once a different
// one is drawn.
void TJpegImage::Draw(QPainter &painter, const QRect &target) const
{
    if (!FDecoded)
        return;
    const qreal scale = painter.device()->devicePixelRatioF()
        * std::max(std::abs(painter.worldTransform().m11()), std::abs(painter.worldTransform().m22()));
    const QSize shown(qCeil(target.width() * scale), qCeil(target.height() * scale));
    const int eighths = EighthsCovering(shown);
    try {
        const QImage &image = ImageCovering(shown);
        if (FDecoded->LastDrawn != eighths) {
            FDecoded->LastDrawn = eighths;
            std::erase_if(FDecoded->ByEighths, [eighths](const auto &entry) { return entry.first != eighths; });
        }
        painter.drawImage(target, image);
    } catch (const std::exception &error) {
        // A paint has nobody to report to but the log.
        qWarning().noquote() << QString::fromUtf8(error.what());
    }
}
