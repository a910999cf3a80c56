#pragma once
// A picture as a window, box or image shows it: at its window's scale, its pixels decoded and
// scaled the first time it is drawn, so what a window never shows costs nothing.
#include "common/Pictures.h"
#include "forms/Units.h"

#include <optional>

namespace forms {

using quillon::Picture;

class ShownPicture {
public:
    void set(const Picture& picture, const DrawScale& scale)
    {
        picture_ = picture;
        scale_ = scale;
        drawn_.reset();
    }
    bool isNull() const { return picture_.isNull(); }
    const QPixmap& drawn()
    {
        if (!drawn_)
            drawn_ = scale_.pixmap(picture_.pixmap());
        return *drawn_;
    }

private:
    Picture picture_;
    DrawScale scale_;
    std::optional<QPixmap> drawn_;
};

} // namespace forms
