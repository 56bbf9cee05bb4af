/*
 * Stores an optional graphic and calls one callback after it is set, assigned or cleared.
 */
#pragma once

#include "setupctrls_export.h"
#include "tjpegimage.h"

#include <functional>
#include <optional>

// Holds at most one graphic and reports every change of its content.
class SETUPCTRLS_EXPORT TPicture {
public:
    std::function<void()> OnChange;

    bool HasGraphic() const { return FGraphic.has_value(); }
    // Null while the picture is empty; a pointer taken earlier must not be used after Clear().
    TJpegImage *Graphic() { return FGraphic ? &*FGraphic : nullptr; }
    const TJpegImage *Graphic() const { return FGraphic ? &*FGraphic : nullptr; }
    int Width() const { return FGraphic ? FGraphic->Width() : 0; }
    int Height() const { return FGraphic ? FGraphic->Height() : 0; }

    void SetGraphic(const TJpegImage &graphic);
    // Takes over the graphic alone; this picture keeps its own OnChange.
    void Assign(const TPicture &source);
    void Clear();

private:
    void Changed();

    std::optional<TJpegImage> FGraphic;
};
