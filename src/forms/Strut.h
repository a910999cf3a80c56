#pragma once
// Telling the window manager that a window keeps a strip of the screen, as a panel does, so
// placed and maximised windows keep out of it.
class QWidget;

namespace forms {

// The strip `width` pixels wide at the screen's right edge, from `top` to `bottom` (excluded);
// 0 gives it back. Only under X11, once the window has a native window.
void AnnounceRightStrut(QWidget* window, int width, int top, int bottom);

} // namespace forms
