#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>

class QPainter;

// A JPEG graphic: decoded once by libjpeg into an RGB32 image that every
// draw reuses. Copies share the decoded pixels.
class TJpegImage {
public:
    // The longest side a picture may declare: a photograph of a board
    // needs far less, and a bigger one (a quarter of a gigabyte at this
    // size) is a mistake or an attack.
    static constexpr unsigned MaxSide = 8192;

    // Throws std::runtime_error with libjpeg's own message when the data is
    // not a JPEG it can decode whole (a file cut short counts as broken),
    // and when it declares a side longer than MaxSide.
    static TJpegImage Decode(const QByteArray &data);
    static TJpegImage LoadFromFile(const QString &path);

    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }
    bool IsProgressive() const { return FProgressive; }
    // Luma sampling factors; (2, 2) with chroma at (1, 1) is 4:2:0.
    QSize LumaSampling() const { return FLumaSampling; }
    QSize ChromaSampling() const { return FChromaSampling; }
    const QImage &Image() const { return FImage; }

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value) { FTransparent = value; }

    void Draw(QPainter &painter, const QRect &target) const;

private:
    QImage FImage;
    bool FProgressive = false;
    QSize FLumaSampling;
    QSize FChromaSampling;
    bool FTransparent = false;
};
