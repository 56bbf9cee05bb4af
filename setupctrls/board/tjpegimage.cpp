#include "tjpegimage.h"

#include "tboundedfile_p.h"
#include "tjpegimage_p.h"
#include "tjpeglimits_p.h"
#include "tresidentpages_p.h"

#include <QDebug>
#include <QPainter>
#include <QResource>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// The scalings libjpeg-turbo does in the inverse DCT, coarsest first.
constexpr int ScaleEighths[] = {1, 2, 4, 8};

// libjpeg rounds a scaled size up.
int Scaled(int full, int eighths)
{
    return (full * eighths + 7) / 8;
}

int EighthsCovering(QSize full, QSize size)
{
    for (int eighths : ScaleEighths)
        if (Scaled(full.width(), eighths) >= size.width() && Scaled(full.height(), eighths) >= size.height())
            return eighths;
    return 8;
}

// A decoding from the program's own pages leaves them to the kernel again.
QImage DecodeBytes(const TJpegBytes &bytes, int eighths, QSize expected)
{
    QImage image = TJpegDecoder::Decode(bytes.Data, eighths, expected);
    if (bytes.Mapped)
        TResidentPages::GiveBack(bytes.Data.constData(), bytes.Data.size());
    return image;
}

} // namespace

void TJpegDecodings::Settle()
{
    if (!Pending.valid())
        return;
    const int eighths = PendingEighths;
    QImage decoded = Pending.get();
    ByEighths.emplace(eighths, std::move(decoded));
}

TJpegImage::TJpegImage() : d(std::make_unique<TJpegImagePrivate>()) {}
TJpegImage::TJpegImage(const TJpegImage &other) : d(std::make_unique<TJpegImagePrivate>(*other.d)) {}
TJpegImage::TJpegImage(TJpegImage &&other) noexcept : d(std::exchange(other.d, std::make_unique<TJpegImagePrivate>())) {}
TJpegImage::~TJpegImage() = default;

TJpegImage &TJpegImage::operator=(const TJpegImage &other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

TJpegImage &TJpegImage::operator=(TJpegImage &&other) noexcept
{
    std::swap(d, other.d);
    return *this;
}

TJpegImage TJpegImage::LoadFromFile(const QString &path, QSize likelyShown)
{
    const TJpegBytes bytes = TJpegImagePrivate::ReadBytes(path);
    TJpegImage image = bytes.Mapped && !likelyShown.isEmpty()
        ? TJpegImagePrivate::DecodeMeanwhile(bytes, likelyShown)
        : Decode(bytes.Data, likelyShown);
    image.d->Data.clear();
    image.d->Decoded->Source = path;
    return image;
}

// The whole file is read once now, so that a file cut short or damaged is
// refused with the board rather than drawn grey or torn later. Most of the
// cost is its entropy decoding, whatever the scale: read at the scale it
// will be drawn at, the pass is also the first drawing's decoding (a second
// pass would double the photograph's share of the start-up); without a
// size, at the coarsest scale, and only checked.
TJpegImage TJpegImage::Decode(const QByteArray &data, QSize likelyShown)
{
    TJpegImage result;
    result.d->Header = TJpegDecoder::ReadHeader(data);
    result.d->Data = data;
    result.d->Decoded = std::make_shared<TJpegDecodings>();
    result.d->Decoded->RestSize = likelyShown;
    if (likelyShown.isEmpty()) {
        TJpegDecoder::Check(data);
    } else {
        const int eighths = result.EighthsCovering(likelyShown);
        result.d->Decoded->ByEighths.emplace(eighths, TJpegDecoder::Decode(data, eighths, result.d->Header.Size));
    }
    return result;
}

int TJpegImage::Width() const { return d->Header.Size.width(); }
int TJpegImage::Height() const { return d->Header.Size.height(); }
bool TJpegImage::IsProgressive() const { return d->Header.Progressive; }
QSize TJpegImage::LumaSampling() const { return d->Header.LumaSampling; }
QSize TJpegImage::ChromaSampling() const { return d->Header.ChromaSampling; }
bool TJpegImage::Transparent() const { return d->Transparent; }
void TJpegImage::SetTransparent(bool value) { d->Transparent = value; }
const QImage &TJpegImage::Image() const { return ImageCovering(d->Header.Size); }

int TJpegImage::EighthsCovering(QSize size) const
{
    return ::EighthsCovering(d->Header.Size, size);
}

const QImage &TJpegImage::ImageCovering(QSize size) const
{
    return d->Covering(size);
}

// A decoding left behind by a larger or smaller view goes once a different
// one is drawn. When no finer decoding can be made (the file is gone), the
// picture at rest is drawn enlarged rather than nothing.
void TJpegImage::Draw(QPainter &painter, const QRect &target) const
{
    if (!d->Decoded)
        return;
    const qreal scale = painter.device()->devicePixelRatioF()
        * std::max(std::abs(painter.worldTransform().m11()), std::abs(painter.worldTransform().m22()));
    const QSize shown(qCeil(target.width() * scale), qCeil(target.height() * scale));
    try {
        if (shown == d->Decoded->RestSize && TJpegImagePrivate::OnWholePixels(painter, target))
            d->DrawAtRest(painter, target);
        else
            d->DrawDecoding(painter, target, shown);
    } catch (const std::exception &error) {
        // A paint has nobody to report to but the log.
        qWarning().noquote() << QString::fromUtf8(error.what());
        if (!d->Decoded->AtRest.isNull())
            painter.drawImage(target, d->Decoded->AtRest);
    }
}

TJpegBytes TJpegImagePrivate::ReadBytes(const QString &path)
{
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
            && resource.size() <= TJpegLimits::MaxFileBytes)
            return {QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()),
                                            qsizetype(resource.size())),
                    true};
    }
    return {TBoundedFile::Read(path, TJpegLimits::MaxFileBytes), false};
}

// The window that shows the photograph is built meanwhile, and on a machine
// with a second processor it shows that much sooner. Qt's resources stay
// where they are for the whole run, so the other thread may read them.
TJpegImage TJpegImagePrivate::DecodeMeanwhile(const TJpegBytes &bytes, QSize likelyShown)
{
    TJpegImage result;
    result.d->Header = TJpegDecoder::ReadHeader(bytes.Data);
    result.d->Decoded = std::make_shared<TJpegDecodings>();
    TJpegDecodings &decoded = *result.d->Decoded;
    decoded.RestSize = likelyShown;
    decoded.PendingEighths = result.EighthsCovering(likelyShown);
    decoded.Pending = std::async(std::launch::async, DecodeBytes, bytes, decoded.PendingEighths,
                                 result.d->Header.Size);
    return result;
}

QImage TJpegImagePrivate::DecodeAgain(int eighths) const
{
    if (Decoded->Source.isEmpty())
        return TJpegDecoder::Decode(Data, eighths, Header.Size);
    return DecodeBytes(ReadBytes(Decoded->Source), eighths, Header.Size);
}

const QImage &TJpegImagePrivate::Covering(QSize size) const
{
    static const QImage none;
    if (!Decoded)
        return none;
    Decoded->Settle();
    const int eighths = ::EighthsCovering(Header.Size, size);
    auto found = Decoded->ByEighths.find(eighths);
    if (found == Decoded->ByEighths.end())
        found = Decoded->ByEighths.emplace(eighths, DecodeAgain(eighths)).first;
    return found->second;
}

void TJpegImagePrivate::DrawDecoding(QPainter &painter, const QRect &target, QSize shown) const
{
    const int eighths = ::EighthsCovering(Header.Size, shown);
    const QImage &image = Covering(shown);
    if (Decoded->LastDrawn != eighths) {
        Decoded->LastDrawn = eighths;
        std::erase_if(Decoded->ByEighths, [eighths](const auto &entry) { return entry.first != eighths; });
    }
    painter.drawImage(target, image);
}

// The picture at rest is made once, as the painter would draw the decoding
// there; the decodings then go.
void TJpegImagePrivate::DrawAtRest(QPainter &painter, const QRect &target) const
{
    QImage &atRest = Decoded->AtRest;
    if (atRest.isNull()) {
        const QSize size = Decoded->RestSize;
        QImage scaled(size, QImage::Format_RGB32);
        QPainter scaler(&scaled);
        scaler.setRenderHints(painter.renderHints());
        scaler.drawImage(QRect(QPoint(0, 0), size), Covering(size));
        scaler.end();
        atRest = std::move(scaled);
    }
    Decoded->ByEighths.clear();
    Decoded->LastDrawn = 0;
    painter.drawImage(target, atRest);
}

// Only where each pixel of the target is a whole device pixel is a copy
// drawn the same as the scaling it was made from.
bool TJpegImagePrivate::OnWholePixels(const QPainter &painter, const QRect &target)
{
    const qreal ratio = painter.device()->devicePixelRatioF();
    if (ratio != std::round(ratio) || painter.worldTransform().type() > QTransform::TxTranslate)
        return false;
    const QPointF corner = painter.worldTransform().map(QPointF(target.topLeft())) * ratio;
    return corner.x() == std::round(corner.x()) && corner.y() == std::round(corner.y());
}
