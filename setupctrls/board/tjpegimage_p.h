#pragma once

#include "tjpegdecoder_p.h"
#include "tjpegimage.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <future>
#include <map>
#include <memory>

class QPainter;

// The photograph's bytes while they are decoded: a resource compiled in
// whole is decoded where it lies (Mapped), a file is copied, since one
// rewritten while mapped faults.
struct TJpegBytes {
    QByteArray Data;
    bool Mapped = false;
};

// The decodings made so far, by scale, shared by the copies of an image.
// Drawing keeps only the one it draws, so that zooming back out gives the
// memory of the finer one back; Image() for print adds the full one for as
// long as nothing is drawn.
//
// At the size it was loaded for, which is where it rests between zooms, the
// picture is kept as drawn there, a third of the pixels of the decoding it
// is drawn from, and copied rather than scaled at each paint. A photograph
// loaded from a file keeps no compressed copy: a finer decoding reads the
// file again.
struct TJpegDecodings {
    std::map<int, QImage> ByEighths;
    int LastDrawn = 0;
    QSize RestSize;
    QImage AtRest;
    QString Source;
    // The first decoding, still being made on another thread, and its scale.
    std::future<QImage> Pending;
    int PendingEighths = 0;

    // Takes in the decoding made on the other thread, once it is done;
    // rethrows what stopped it.
    void Settle();
};

// What a JPEG graphic keeps behind its d-pointer; copied with the graphic,
// but for the decodings, which the copies share.
class TJpegImagePrivate {
public:
    static TJpegImagePrivate &Of(const TJpegImage &image) { return *image.d; }

    TJpegDecoder::THeader Header;
    bool Transparent = false;
    QByteArray Data; // empty when the graphic was loaded from a path
    std::shared_ptr<TJpegDecodings> Decoded;

    static TJpegBytes ReadBytes(const QString &path);
    // The header at once, the pixels at `likelyShown` on another thread.
    static TJpegImage DecodeMeanwhile(const TJpegBytes &bytes, QSize likelyShown);
    // The coarsest decoding at least `size` large, made now if need be.
    const QImage &Covering(QSize size) const;
    QImage DecodeAgain(int eighths) const;
    void DrawDecoding(QPainter &painter, const QRect &target, QSize shown) const;
    void DrawAtRest(QPainter &painter, const QRect &target) const;
    static bool OnWholePixels(const QPainter &painter, const QRect &target);
};
