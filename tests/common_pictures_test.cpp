// Pictures: PNGs decoded as Qt decodes them, one decoded picture shared by every control that
// shows it, and the cache holding no more than its budget of pictures nothing shows.
#include "support/TestProgram.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

namespace quillon::test {
namespace {

class Pictures : public ProgramFixture {
protected:
    Pictures() { QDir(folder).mkpath(QStringLiteral("Scratch")); }

    // Writes `image` as `name` in the scratch folder and gives its program path.
    QString write(const QString& name, const QImage& image, const char* format)
    {
        const QString relative = QStringLiteral("\\Scratch\\") + name;
        QImageWriter writer(pathOf(relative), format);
        EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
        return relative;
    }
};

// Every alpha from clear to opaque over a gradient of colours.
QImage gradient(QImage::Format format)
{
    QImage image(64, 48, QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 4, y * 5, (x * y) % 256, (x * 4 + y) % 256));
    }
    return image.convertToFormat(format);
}

struct PngCase {
    const char* name;
    QImage::Format format;
};

TEST_F(Pictures, PngsAreDecodedPixelForPixelAsQtDecodesThem)
{
    const std::vector<PngCase> cases = {
        {"translucent", QImage::Format_ARGB32},
        {"opaque colour", QImage::Format_RGB32},
        {"palette", QImage::Format_Indexed8},
        {"grey", QImage::Format_Grayscale8},
        {"sixteen bits a channel", QImage::Format_RGBA64},
    };
    for (const PngCase& c : cases) {
        const QString relative = write(QString::fromLatin1(c.name) + QStringLiteral(".png"), gradient(c.format), "png");
        const QImage ours = LoadPictureFile(relative).pixmap().toImage();
        const QImage qts = QPixmap::fromImage(QImage(pathOf(relative))).toImage();
        EXPECT_EQ(ours.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  qts.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << c.name;
        EXPECT_EQ(ours.hasAlphaChannel(), qts.hasAlphaChannel()) << c.name << ": an opaque picture is drawn without blending";
    }
    // The design pictures too.
    const Picture dock = DesignPicture(QStringLiteral("DockBar"), QStringLiteral("Background"));
    EXPECT_EQ(dock.pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              QImage(dock.path).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST_F(Pictures, ABrokenPngIsNoPicture)
{
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        gradient(QImage::Format_ARGB32).save(&buffer, "png");
    }
    writeBytes(QStringLiteral("\\Scratch\\cut.png"), png.left(png.size() / 2));
    EXPECT_THROW(LoadPictureFile(QStringLiteral("\\Scratch\\cut.png")), Failure);
}

TEST_F(Pictures, APictureShownIsSharedHoweverManyCameBetweenAndTheRestStayWithinTheBudget)
{
    const QString shown = write(QStringLiteral("shown.bmp"), gradient(QImage::Format_RGB32), "bmp");
    const Picture held = LoadPictureFile(shown);
    // Six pictures of 4 MiB that nothing shows: more than the cache keeps.
    QImage large(1024, 1024, QImage::Format_RGB32);
    QStringList others;
    std::vector<qint64> keys;
    for (int i = 0; i < 6; ++i) {
        large.fill(QColor(i * 40, 0, 0));
        others << write(QStringLiteral("large%1.bmp").arg(i), large, "bmp");
        keys.push_back(LoadPictureFile(others.last()).pixmap().cacheKey());
    }
    EXPECT_LE(PictureCacheUnusedBytes(), kPictureCacheBudget);
    EXPECT_EQ(LoadPictureFile(shown).pixmap().cacheKey(), held.pixmap().cacheKey()) << "the one decoded picture is shared";
    EXPECT_EQ(LoadPictureFile(others.last()).pixmap().cacheKey(), keys.back()) << "the latest stays";
    EXPECT_NE(LoadPictureFile(others.first()).pixmap().cacheKey(), keys.front()) << "the least recently used left";
}

} // namespace
} // namespace quillon::test
