#pragma once
// Telling the window manager that a window keeps a strip of the screen for itself, as a panel
// does, so that placed and maximised windows keep out of it.
class QWidget;

namespace forms {

// `window` keeps the strip `width` pixels wide at the right edge of its screen, from `top` to
// `bottom` (pixels, the bottom excluded); a width of 0 gives the strip back. Only under X11,
// and only once the window has a native window; elsewhere nothing is told.
void AnnounceRightStrut(QWidget* window, int width, int top, int bottom);

} // namespace forms
