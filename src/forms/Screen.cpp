#include "forms/Screen.h"

#include "forms/Units.h"

#include <QGuiApplication>
#include <QScreen>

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

void SetScreenSizeOverride(QSize pixels)
{
    override() = pixels;
}

} // namespace forms
