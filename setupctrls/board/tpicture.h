#pragma once

#include "setupctrls_export.h"
#include "tjpegimage.h"

#include <functional>
#include <memory>

class TPicturePrivate;

// Holds at most one graphic and reports every change of its content. A copy
// takes the graphic and the change handler.
class SETUPCTRLS_EXPORT TPicture {
public:
    TPicture();
    TPicture(const TPicture &other);
    TPicture &operator=(const TPicture &other);
    ~TPicture();

    // Called after every change of the graphic; none at first.
    const std::function<void()> &OnChange() const;
    void SetOnChange(std::function<void()> handler);

    bool HasGraphic() const;
    TJpegImage *Graphic();
    const TJpegImage *Graphic() const;
    int Width() const;
    int Height() const;

    void SetGraphic(const TJpegImage &graphic);
    // Takes over the graphic alone; this picture keeps its own OnChange.
    void Assign(const TPicture &source);
    void Clear();

private:
    const std::unique_ptr<TPicturePrivate> d;
};
