#pragma once
// The screen the windows are placed on. Tests give a screen size of their own.
#include <QRect>
#include <QSize>

namespace forms {

QSize ScreenSizePixels();
QSize ScreenSizeTwips();
// Where windows are placed: without the desktop's panels (none on a given screen size) and the
// dock's strip.
QRect AvailableAreaPixels();
// An empty size returns to the real screen.
void SetScreenSizeOverride(QSize pixels);

// The strip at the screen's right edge the dock keeps (0: none); only the area, the windows
// shown are fitted again by the dock (Form).
int ReservedStripPixels();
void SetReservedStripPixels(int pixels);

// The factor a client area is drawn at so that it, framed, fits `available`; 1 at most.
double FitFactor(QSize clientPixels, QSize framePixels, QSize available);

} // namespace forms
