#pragma once

#include "tjpegimage.h"

#include <functional>
#include <optional>

// What a picture holds behind its d-pointer: the graphic, if any, and the
// handler told of its changes.
class TPicturePrivate {
public:
    void Changed() const
    {
        if (FOnChange)
            FOnChange();
    }

    std::optional<TJpegImage> FGraphic;
    std::function<void()> FOnChange;
};
