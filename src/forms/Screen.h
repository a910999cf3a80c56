#pragma once
// The screen the windows are placed on. Tests give a screen size of their own.
#include <QRect>
#include <QSize>

namespace forms {

QSize ScreenSizePixels();
QSize ScreenSizeTwips();
// The part of the screen windows may take (without the desktop's panels); the whole of a
// screen whose size is given.
QRect AvailableAreaPixels();
// An empty size returns to the real screen.
void SetScreenSizeOverride(QSize pixels);

// The factor a window's client area is drawn at so that it, with its frame, fits `available`:
// exactly 1 when it fits as designed, never more.
double FitFactor(QSize clientPixels, QSize framePixels, QSize available);

} // namespace forms
