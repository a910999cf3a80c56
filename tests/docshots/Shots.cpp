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
    for (forms::Form* form : windows) {
        const QImage client = PaintedWindow(*form);
        const bool framed = form->width() != form->clientWidth();
        const int side = framed ? forms::TwipsToPixels(forms::kFrameWidthTwips) / 2 : 0;
        const int title = framed ? forms::TwipsToPixels(forms::kFrameHeightTwips) - side : 0;
        const QPoint at = form->widget()->pos();
        painter.fillRect(QRect(at, client.size() + QSize(2 * side, title + side)), QColor(70, 70, 70));
        painter.drawImage(at + QPoint(side, title), client);
    }
    return screen;
}

} // namespace quillon::test
