#pragma once
// The screen the windows are placed on. Tests give a screen size of their own.
#include <QRect>
#include <QSize>

namespace forms {

QSize ScreenSizePixels();
QSize ScreenSizeTwips();
// The part of the screen windows are placed in: without the desktop's panels (none on a screen
// whose size is given) and without the strip the dock keeps at the right edge.
QRect AvailableAreaPixels();
// An empty size returns to the real screen.
void SetScreenSizeOverride(QSize pixels);

// The strip along the screen's right edge that the dock keeps for itself, in pixels (0: none).
// Only the area: the windows already shown are fitted again by the dock (Form).
int ReservedStripPixels();
void SetReservedStripPixels(int pixels);

// The factor a window's client area is drawn at so that it, with its frame, fits `available`:
// exactly 1 when it fits as designed, never more.
double FitFactor(QSize clientPixels, QSize framePixels, QSize available);

} // namespace forms
