#include "thighlightlooks_p.h"

#include <algorithm>
#include <cmath>

// The named values are 32-bit floats; each expression is evaluated in double
// and rounded once where it is stored, so that the pixels do not depend on
// the compiler's choice of float or extended arithmetic.

namespace {

constexpr double InsideRadiusSquared = 0.5929; // radius 0.77
constexpr float InsideWeight = 0.16f;

} // namespace

void THighlightLooks::BuildBitmaps(const QImage &under, TColor tint, float normalBlend,
                                   float brightBlend, float hoverBlend)
{
    FUnder = under.convertToFormat(QImage::Format_RGB32);
    FUnder.setDevicePixelRatio(under.devicePixelRatio());
    FTint = tint;
    FNormalBlend = normalBlend;
    FBrightBlend = brightBlend;
    FHoverBlend = hoverBlend;
    FNormalBitmap = FBrightBitmap = FHoverBitmap = QImage();
}

const QImage &THighlightLooks::NormalBitmap() const { return Built(FNormalBitmap, FNormalBlend, false); }
const QImage &THighlightLooks::BrightBitmap() const { return Built(FBrightBitmap, FBrightBlend, true); }
const QImage &THighlightLooks::HoverBitmap() const { return Built(FHoverBitmap, FHoverBlend, false); }

const QImage &THighlightLooks::Built(QImage &look, float strength, bool bright) const
{
    if (look.isNull() && !FUnder.isNull()) {
        look = FUnder.copy();
        TintRing(look, look.width() - 1, look.height() - 1, strength, FTint, bright);
    }
    return look;
}

const QImage &THighlightLooks::Look(bool hovered, bool popupActive) const
{
    if (hovered && popupActive)
        return BrightBitmap();
    if (hovered || popupActive)
        return HoverBitmap();
    return NormalBitmap();
}

// The weight in the ring, squared radius `d` from 0.5929 (radius 0.77, where
// it meets the inside's 0.16) to 1: a peak of 1 on radius 0.875, falling to
// 0 at the edge of the ellipse.
float THighlightLooks::RingWeight(float d)
{
    return float(1.0 - std::fabs(std::sqrt(double(d)) - 0.875) * 8.0);
}

QRgb THighlightLooks::Blend(QRgb pixel, float keep, float weight, TColor tint)
{
    auto channel = [&](int old, int tinted) {
        const double mixed = std::nearbyint(double(old) * keep + double(tinted) * weight);
        return std::clamp(int(mixed), 0, 255);
    };
    const int red = channel(qRed(pixel), TColors::Red(tint));
    const int green = channel(qGreen(pixel), TColors::Green(tint));
    const int blue = channel(qBlue(pixel), TColors::Blue(tint));
    return (pixel & 0xFF000000u) | QRgb(red) << 16 | QRgb(green) << 8 | QRgb(blue);
}

void THighlightLooks::TintRing(QImage &image, int maxX, int maxY, float strength,
                               TColor tint, bool bright)
{
    if (maxX < 1 || maxY < 1 || image.width() <= maxX || image.height() <= maxY
        || image.format() != QImage::Format_RGB32)
        return;
    const float stepX = float(2.0 / maxX);
    const float stepY = float(2.0 / maxY);
    for (int y = 0; y <= maxY; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        const float v = float(double(y) * stepY - 1.0);
        for (int x = 0; x <= maxX; ++x) {
            const float u = float(double(x) * stepX - 1.0);
            const float d = float(double(u) * u + double(v) * v);
            if (d >= 1.0f)
                continue;
            float w = InsideWeight;
            if (double(d) >= InsideRadiusSquared) {
                w = RingWeight(d);
                if (bright) {
                    w = float(double(w) * 2.0);
                    if (w > 1.0f) {
                        // RGB32 keeps its unused byte at 0xFF, so only the
                        // colour channels turn white.
                        row[x] |= 0x00FFFFFFu;
                        w = float(2.0 - w);
                    }
                }
            }
            w = float(double(w) * strength);
            const float m = float(1.0 - w);
            row[x] = Blend(row[x], m, w, tint);
        }
    }
}
