#include "docshots/Shots.h"

#include "forms/Screen.h"

#include <QPainter>

namespace quillon::test {
namespace {

QString& folder()
{
    static QString path;
    return path;
}

QString& longNamesFolder()
{
    static QString path;
    return path;
}

} // namespace

QString ShotFolder()
{
    return folder();
}

void SetShotFolder(const QString& path)
{
    folder() = path;
}

QString LongNamesFolder()
{
    return longNamesFolder();
}

void SetLongNamesFolder(const QString& path)
{
    longNamesFolder() = path;
}

void SavePicture(const QImage& picture, const QString& file)
{
    const QString path = ShotFolder() + QLatin1Char('/') + file;
    EXPECT_TRUE(picture.save(path)) << path.toStdString();
}

void Shoot(forms::Form& form, const QString& file)
{
    SavePicture(PaintedWindow(form), file);
}

QImage ScreenPicture(const std::vector<forms::Form*>& windows)
{
    QImage screen(forms::ScreenSizePixels(), QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter painter(&screen);
    // Each window in the frame the window system gave it, so a window fitted to that frame is
    // shown as it fits the screen.
    for (forms::Form* form : windows) {
        const QWidget* window = form->widget();
        painter.fillRect(window->frameGeometry(), QColor(70, 70, 70));
        painter.drawImage(window->geometry().topLeft(), PaintedWindow(*form));
    }
    return screen;
}

} // namespace quillon::test
