#pragma once

#include "setupctrls_export.h"

#include <QByteArray>
#include <QImage>
#include <QRect>

#include <memory>

class QPainter;
class TJpegImagePrivate;

// A JPEG graphic. Its header is read at once; its pixels are decoded by
// libjpeg at the coarsest of libjpeg's DCT scalings (1/8, 1/4, 1/2, 1) that
// still covers the size drawn, so that a photograph with far more pixels
// than it is shown with costs little more than one made at the shown size.
// Drawing it larger later decodes it finer. Copies share the decoded pixels.
class SETUPCTRLS_EXPORT TJpegImage {
public:
    TJpegImage();
    TJpegImage(const TJpegImage &other);
    TJpegImage(TJpegImage &&other) noexcept;
    TJpegImage &operator=(const TJpegImage &other);
    TJpegImage &operator=(TJpegImage &&other) noexcept;
    ~TJpegImage();

    // Throws std::runtime_error with libjpeg's own message when the data is
    // not a JPEG it can decode whole (a file cut short counts as broken),
    // and when it declares more pixels than the decoder's limits allow.
    // The whole file is decoded to check it; given the size it will likely
    // be drawn at, in device pixels, that decoding is kept for the drawing.
    static TJpegImage Decode(const QByteArray &data, QSize likelyShown = QSize());
    // As Decode(); the file is read again, rather than kept, for the finer
    // decodings of a zoom or a print. A resource compiled into the program
    // was checked when the program was built: only its header is read at
    // once, and given a size, its pixels are decoded meanwhile on another
    // thread, to be ready when it is first drawn.
    static TJpegImage LoadFromFile(const QString &path, QSize likelyShown = QSize());

    // The full size, in the file's own pixels.
    int Width() const;
    int Height() const;
    bool IsProgressive() const;
    // Luma sampling factors; (2, 2) with chroma at (1, 1) is 4:2:0.
    QSize LumaSampling() const;
    QSize ChromaSampling() const;
    // Every pixel of the file, as RGB32.
    const QImage &Image() const;
    // The coarsest decoding at least `size` large in both directions (the
    // full image when none is smaller).
    const QImage &ImageCovering(QSize size) const;
    // The eighths of the full size that ImageCovering(size) decodes at.
    int EighthsCovering(QSize size) const;

    bool Transparent() const;
    void SetTransparent(bool value);

    // Draws the decoding that covers the target in device pixels.
    void Draw(QPainter &painter, const QRect &target) const;

private:
    friend class TJpegImagePrivate;
    std::unique_ptr<TJpegImagePrivate> d;
};
