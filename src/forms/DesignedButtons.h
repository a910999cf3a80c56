#pragma once
// A window's picture buttons from one table: each placed on its window or box with its design
// picture, and its click wired to the window's handler.
#include "forms/Controls.h"

#include <initializer_list>

namespace forms {

template <class Window>
struct DesignedButton {
    Image Window::*button;
    const char* name;
    int left, top;
    void (Window::*click)();
    // Below 0: the picture's own size.
    int width = -1, height = -1;
};

template <class Window>
void PlaceDesignedButtons(Window& window, Container& on, std::initializer_list<DesignedButton<Window>> buttons)
{
    for (const DesignedButton<Window>& b : buttons) {
        Image& button = window.*b.button;
        button.placeDesigned(on, QString::fromLatin1(b.name), b.left, b.top, b.width, b.height);
        button.onClick = [&window, click = b.click] { (window.*click)(); };
    }
}

} // namespace forms
