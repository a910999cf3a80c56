#pragma once
// A picture at its window's scale, decoded and scaled when first drawn: what a window never
// shows costs nothing.
#include "common/Pictures.h"
#include "forms/Dispatch.h"
#include "forms/Units.h"

#include <optional>

namespace forms {

using quillon::Picture;

// When the pixels cannot be had (a file changed since it was looked at), the teacher is told as
// of a failed load, and nothing is drawn.
inline void TellNotShown(const Picture& picture, const quillon::Failure& failure)
{
    if (const Picture::Telling& telling = picture.telling(); !telling.doing.isEmpty())
        quillon::ReportFailure(failure, telling.doing, telling.outcome);
    else
        detail::reportFailure(EventSource{}, failure);
}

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
        if (drawn_)
            return *drawn_;
        try {
            drawn_ = scale_.pixmap(picture_.pixmap());
        } catch (const quillon::Failure& failure) {
            TellNotShown(picture_, failure);
            drawn_ = QPixmap();
        }
        return *drawn_;
    }

private:
    Picture picture_;
    DrawScale scale_;
    std::optional<QPixmap> drawn_;
};

} // namespace forms
