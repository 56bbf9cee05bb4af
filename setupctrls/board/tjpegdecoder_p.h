#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// libjpeg behind one small interface: what a JPEG's header says, and its
// pixels at one of the scalings libjpeg-turbo makes in the inverse DCT.
// Every fault libjpeg reports, every warning (data it had to make up, which
// would show grey or torn) and every size past the decoder's limits is
// thrown as std::runtime_error with its message. Reentrant: a decoding may
// run on any thread.
class TJpegDecoder {
public:
    struct THeader {
        QSize Size;
        bool Progressive = false;
        QSize LumaSampling;
        QSize ChromaSampling;
    };

    static THeader ReadHeader(const QByteArray &data);
    // Every pixel at eighths / 8 of the full size, as RGB32. `expected` is
    // the size the header said when the picture was loaded; another one
    // means that the file was replaced since, and is refused.
    static QImage Decode(const QByteArray &data, int eighths, QSize expected);
    // Reads the whole file at the coarsest scale, keeping nothing, to find
    // a file cut short or damaged.
    static void Check(const QByteArray &data);
};
