#include "tjpegimage.h"

#include "tboundedfile_p.h"
#include "tjpeglimits_p.h"

#include <QDebug>
#include <QFile>
#include <QPainter>
#include <QResource>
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
//
// At the size it was loaded for, which is where it rests between zooms, the
// picture is kept as drawn there, a third of the pixels of the decoding it
// is drawn from, and copied rather than scaled at each paint. A photograph
// loaded from a file keeps no compressed copy: a finer decoding reads the
// file again.
struct TJpegImage::TDecoded {
    std::map<int, QImage> ByEighths;
    int LastDrawn = 0;
    QSize RestSize;
    QImage AtRest;
    QString Source;
};

TJpegImage TJpegImage::LoadFromFile(const QString &path, QSize likelyShown)
{
    TJpegImage image = Decode(ReadCompressed(path), likelyShown);
    image.FData.clear();
    image.FDecoded->Source = path;
    return image;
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
    result.FDecoded->RestSize = likelyShown;
    if (!kept.isNull())
        result.FDecoded->ByEighths.emplace(eighths, std::move(kept));
    return result;
}

QImage TJpegImage::DecodeScaled(const QByteArray &data, int eighths, QSize expected)
{
    jpeg_decompress_struct info{};
    TErrorManager errors{};

    QImage image;
    if (setjmp(errors.Escape))
        Refuse(info, std::string("Not a readable JPEG image: ") + errors.Message);
    StartReading(info, errors, data);
    TJpegLimits::Apply(info);
    jpeg_read_header(&info, TRUE);
    if (QSize(int(info.image_width), int(info.image_height)) != expected)
        Refuse(info, "The picture has changed since it was loaded");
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
        found = FDecoded->ByEighths.emplace(eighths, DecodeScaled(Compressed(), eighths, FSize)).first;
    return found->second;
}

QByteArray TJpegImage::Compressed() const
{
    if (FDecoded->Source.isEmpty())
        return FData;
    return ReadCompressed(FDecoded->Source);
}

// Held only while it is decoded. A resource compiled in whole is decoded
// where it lies; a file is copied, since one rewritten while mapped faults.
QByteArray TJpegImage::ReadCompressed(const QString &path)
{
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
            && resource.size() <= TJpegLimits::MaxFileBytes)
            return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                           qsizetype(resource.size()));
    }
    return TBoundedFile::Read(path, TJpegLimits::MaxFileBytes);
}

// A decoding left behind by a larger or smaller view goes once a different
// one is drawn. When no finer decoding can be made (the file is gone), the
// picture at rest is drawn enlarged rather than nothing.
void TJpegImage::Draw(QPainter &painter, const QRect &target) const
{
    if (!FDecoded)
        return;
    const qreal scale = painter.device()->devicePixelRatioF()
        * std::max(std::abs(painter.worldTransform().m11()), std::abs(painter.worldTransform().m22()));
    const QSize shown(qCeil(target.width() * scale), qCeil(target.height() * scale));
    try {
        if (shown == FDecoded->RestSize && OnWholePixels(painter, target))
            DrawAtRest(painter, target);
        else
            DrawDecoding(painter, target, shown);
    } catch (const std::exception &error) {
        // A paint has nobody to report to but the log.
        qWarning().noquote() << QString::fromUtf8(error.what());
        if (!FDecoded->AtRest.isNull())
            painter.drawImage(target, FDecoded->AtRest);
    }
}

void TJpegImage::DrawDecoding(QPainter &painter, const QRect &target, QSize shown) const
{
    const int eighths = EighthsCovering(shown);
    const QImage &image = ImageCovering(shown);
    if (FDecoded->LastDrawn != eighths) {
        FDecoded->LastDrawn = eighths;
        std::erase_if(FDecoded->ByEighths, [eighths](const auto &entry) { return entry.first != eighths; });
    }
    painter.drawImage(target, image);
}

// The picture at rest is made once, as the painter would draw the decoding
// there; the decodings then go.
void TJpegImage::DrawAtRest(QPainter &painter, const QRect &target) const
{
    QImage &atRest = FDecoded->AtRest;
    if (atRest.isNull()) {
        const QSize size = FDecoded->RestSize;
        QImage scaled(size, QImage::Format_RGB32);
        QPainter scaler(&scaled);
        scaler.setRenderHints(painter.renderHints());
        scaler.drawImage(QRect(QPoint(0, 0), size), ImageCovering(size));
        scaler.end();
        atRest = std::move(scaled);
    }
    FDecoded->ByEighths.clear();
    FDecoded->LastDrawn = 0;
    painter.drawImage(target, atRest);
}

// Only where each pixel of the target is a whole device pixel is a copy
// drawn the same as the scaling it was made from.
bool TJpegImage::OnWholePixels(const QPainter &painter, const QRect &target)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (ratio != std::round(ratio) || painter.worldTransform().type() > QTransform::TxTranslate)
        return false;
    const QPointF corner = painter.worldTransform().map(QPointF(target.topLeft())) * ratio;
    return corner.x() == std::round(corner.x()) && corner.y() == std::round(corner.y());
}
