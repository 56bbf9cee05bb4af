#pragma once

#include <QString>

struct jpeg_decompress_struct;

// What a photograph may ask of the decoder. A JPEG says its size in its
// header, long before its pixels: a file of a few hundred bytes can declare
// 30000 × 30000 pixels and a decoder that trusts it takes gigabytes. The
// header is checked before anything is decoded, and the decoder's own
// working memory and the number of scans of a progressive file are capped.
class TJpegLimits {
public:
    static constexpr qint64 MaxFileBytes = 64 * 1024 * 1024;
    static constexpr int MaxSide = 8192;
    static constexpr qint64 MaxPixels = 40'000'000;
    static constexpr long MaxDecoderMemory = 320L * 1024 * 1024;
    static constexpr int MaxScans = 300;

    // Why a header of that size is refused, or empty when it may be decoded.
    static QString Refusal(unsigned width, unsigned height);
    // Caps the decoder's memory and scans; its error manager's error_exit
    // ends a decode that goes past them.
    static void Apply(jpeg_decompress_struct &info);
};
