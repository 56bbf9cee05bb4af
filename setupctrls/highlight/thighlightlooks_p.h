#pragma once

#include "tcolor.h"

#include <QImage>

// The three looks of a highlight, computed from the picture under it: a
// soft ring in the tint colour over that picture, at three strengths, the
// strongest with a white core. Each is computed the first time it is asked
// for, since most circles are never hovered, and kept: painting is then a
// plain copy of one look.
class THighlightLooks {
public:
    // Builds the normal, bright and hover looks from `under`, the picture as
    // the user sees it at the highlight's place, in that order. The ring
    // fills `under` pixel by pixel, so an image with more device pixels per
    // pixel gets a finer ring; the looks keep its device pixel ratio.
    void BuildBitmaps(const QImage &under, TColor tint, float normalBlend,
                      float brightBlend, float hoverBlend);

    bool IsEmpty() const { return FUnder.isNull(); }
    const QImage &NormalBitmap() const;
    const QImage &BrightBitmap() const;
    const QImage &HoverBitmap() const;
    // Bright while the popup is open and active, hover while either holds.
    const QImage &Look(bool hovered, bool popupActive) const;

    // Blends an elliptical ring filling (0, 0)-(maxX, maxY) into `image`,
    // an RGB32 image, in place. Below 2 pixels in either direction no ring
    // fits and the image stays as it is.
    static void TintRing(QImage &image, int maxX, int maxY, float strength,
                         TColor tint, bool bright);

private:
    static float RingWeight(float d);
    static QRgb Blend(QRgb pixel, float keep, float weight, TColor tint);
    const QImage &Built(QImage &look, float strength, bool bright) const;

    QImage FUnder;
    TColor FTint{};
    float FNormalBlend = 0;
    float FBrightBlend = 0;
    float FHoverBlend = 0;
    mutable QImage FNormalBitmap;
    mutable QImage FBrightBitmap;
    mutable QImage FHoverBitmap;
};
