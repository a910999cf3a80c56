#pragma once
// A picture as a window, box, image or button shows it: at its window's scale, its pixels
// decoded and scaled the first time it is drawn, so what a window never shows costs nothing.
#include "common/Pictures.h"
#include "forms/Units.h"

#include <QWidget>

#include <functional>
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

// A widget that takes its picture (through `takePicture`) only when it is first shown or drawn.
template <class Base>
class ShowsPictureWhenShown : public Base {
public:
    ShownPicture picture;
    std::function<void(const QPixmap&)> takePicture;

    // Hands the picture over now when the widget is on the screen, else when it gets there.
    void pictureChanged()
    {
        pending_ = true;
        if (this->isVisible())
            handOver();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        handOver();
        Base::showEvent(event);
    }
    void paintEvent(QPaintEvent* event) override
    {
        handOver(); // drawn without being shown: a grab of a window never shown
        Base::paintEvent(event);
    }

private:
    void handOver()
    {
        if (!pending_)
            return;
        pending_ = false;
        if (takePicture)
            takePicture(picture.drawn());
    }
    bool pending_ = false;
};

} // namespace forms
