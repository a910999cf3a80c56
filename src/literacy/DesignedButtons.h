#pragma once
// A literacy window's picture buttons from one table: each placed with its design picture and its
// click wired to the window's handler.
#include "forms/Controls.h"

#include <initializer_list>

namespace quillon {

template <class Window>
struct DesignedButton {
    forms::Image Window::*button;
    const char* name;
    int left, top, width, height;
    void (Window::*click)();
};

template <class Window>
void PlaceDesignedButtons(Window& window, std::initializer_list<DesignedButton<Window>> buttons)
{
    for (const DesignedButton<Window>& b : buttons) {
        forms::Image& button = window.*b.button;
        button.placeDesigned(window, QString::fromLatin1(b.name), b.left, b.top, b.width, b.height);
        button.onClick = [&window, click = b.click] { (window.*click)(); };
    }
}

} // namespace quillon
