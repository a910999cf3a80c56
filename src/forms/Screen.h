#pragma once
// The screen the windows are placed on. Tests give a screen size of their own.
#include <QSize>

namespace forms {

QSize ScreenSizePixels();
QSize ScreenSizeTwips();
// An empty size returns to the real screen.
void SetScreenSizeOverride(QSize pixels);

} // namespace forms
