/*
 * Answers how large the screen is and how much of it windows may use, from an override size when
 * one is set and otherwise from Qt's primary screen. The override and the reserved strip are
 * shared by the whole process and read afresh on each call, so setting them changes later answers
 * only. FitFactor reads neither: its caller passes the area in.
 */
#include "forms/Screen.h"

#include "forms/Units.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace forms {
namespace {

// A default QSize is (-1, -1), which isValid() refuses: no override.
QSize screenOverride;
int reservedStrip = 0;

} // namespace

QSize ScreenSizePixels()
{
    if (screenOverride.isValid())
        return screenOverride;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().size() : QSize(1024, 768);
}

QSize ScreenSizeTwips()
{
    const QSize pixels = ScreenSizePixels();
    return QSize(PixelsToTwips(pixels.width()), PixelsToTwips(pixels.height()));
}

QRect AvailableAreaPixels()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const bool real = screen && !screenOverride.isValid();
    const QRect whole = real ? screen->geometry() : QRect(QPoint(0, 0), ScreenSizePixels());
    const QRect available = real ? screen->availableGeometry() : whole;
    // A window manager told of the strip leaves it out already; without one, we do.
    return available & whole.adjusted(0, 0, -reservedStrip, 0);
}

// The tighter direction decides: a 1000x800 client in a 10x40 frame on 800x600 gives 790/1000 =
// 0.79 and 560/800 = 0.7, so 0.7.
double FitFactor(QSize clientPixels, QSize framePixels, QSize available)
{
    // A screen with no room never shrinks a window to nothing.
    constexpr double kSmallest = 0.25;
    double factor = 1.0;
    if (clientPixels.width() > 0)
        factor = std::min(factor, double(available.width() - framePixels.width()) / clientPixels.width());
    if (clientPixels.height() > 0)
        factor = std::min(factor, double(available.height() - framePixels.height()) / clientPixels.height());
    return std::max(factor, kSmallest);
}

void SetScreenSizeOverride(QSize pixels) { screenOverride = pixels; }

int ReservedStripPixels() { return reservedStrip; }

void SetReservedStripPixels(int pixels) { reservedStrip = std::max(0, pixels); }

} // namespace forms
