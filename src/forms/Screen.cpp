#include "forms/Screen.h"

#include "forms/Units.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace forms {
namespace {

QSize& override()
{
    static QSize size;
    return size;
}

} // namespace

QSize ScreenSizePixels()
{
    if (override().isValid())
        return override();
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
    if (override().isValid())
        return QRect(QPoint(0, 0), override());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

double FitFactor(QSize clientPixels, QSize framePixels, QSize available)
{
    // A window too small to matter, or a screen with no room at all, is never shrunk to nothing.
    constexpr double kSmallest = 0.25;
    double factor = 1.0;
    if (clientPixels.width() > 0)
        factor = std::min(factor, double(available.width() - framePixels.width()) / clientPixels.width());
    if (clientPixels.height() > 0)
        factor = std::min(factor, double(available.height() - framePixels.height()) / clientPixels.height());
    return std::max(factor, kSmallest);
}

void SetScreenSizeOverride(QSize pixels)
{
    override() = pixels;
}

} // namespace forms
