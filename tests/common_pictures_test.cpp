// Pictures: one decoded picture shared by every control that shows it, a damaged file no
// picture, and the cache holding no more than its budget of pictures nothing shows.
#include "common/Workers.h"
#include "forms/Dispatch.h"
#include "support/TestProgram.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QtEndian>

namespace quillon::test {
namespace {

class Pictures : public ProgramFixture {
protected:
    Pictures()
    {
        QDir(folder).mkpath(QStringLiteral("Scratch"));
        StartWorkers();
    }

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

TEST_F(Pictures, ADesignPictureIsUnpackedOnceAndSharedByEveryControlShowingIt)
{
    const Picture first = DesignPicture(QStringLiteral("DockBar"), QStringLiteral("Background"));
    EXPECT_EQ(first.size(), first.pixmap().size());
    const Picture second = DesignPicture(QStringLiteral("DockBar"), QStringLiteral("Background"));
    EXPECT_TRUE(second.decoded());
    EXPECT_EQ(second.pixmap().cacheKey(), first.pixmap().cacheKey());
    EXPECT_THROW(DesignPicture(QStringLiteral("DockBar"), QStringLiteral("NoSuchPicture")), Failure);
}

// A window about to be shown has its pictures unpacked on workers while it maps: the same
// pixels as unpacked where they are drawn, once, and nothing left behind by a window closed
// before they were.
TEST_F(Pictures, APictureUnpackedAheadIsThePictureUnpackedWhereItIsDrawn)
{
    ClearPictureCache();
    const Picture ahead = DesignPicture(QStringLiteral("DockBar"), QStringLiteral("Background"));
    Picture::decodeAllAhead({&ahead});
    Picture::decodeAllAhead({&ahead, &ahead});
    EXPECT_FALSE(ahead.decoded());
    EXPECT_EQ(ahead.pixmap().toImage(), DesignPictureImage(ahead.path));
    EXPECT_TRUE(DesignPicture(QStringLiteral("DockBar"), QStringLiteral("Background")).decoded());

    const QStringList attendance = QDir(QStringLiteral(":/design/AttendanceV3")).entryList();
    ASSERT_FALSE(attendance.isEmpty());
    for (const QString& closedBefore : attendance) {
        const Picture closed = DesignPicture(QStringLiteral("AttendanceV3"), QFileInfo(closedBefore).completeBaseName());
        Picture::decodeAllAhead({&closed});
    }
    ClearPictureCache();
}

// `image` as a 24-bit bitmap, stored from the bottom up as writers do, or from the top down.
QByteArray bitmapOf(const QImage& image, bool topDown)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    if (!topDown)
        return bytes;
    const int offset = qFromLittleEndian<qint32>(bytes.constData() + 10);
    const int stride = (image.width() * 3 + 3) / 4 * 4;
    QByteArray flipped = bytes.left(offset);
    for (int row = image.height() - 1; row >= 0; --row)
        flipped += bytes.mid(offset + row * stride, stride);
    qToLittleEndian<qint32>(-image.height(), flipped.data() + 22);
    return flipped;
}

TEST_F(Pictures, BitmapsAreReadPixelForPixelAsTheyWereWritten)
{
    struct Case {
        const char* name;
        QImage image;
        bool topDown;
    };
    const std::vector<Case> cases = {
        {"rows padded", gradient(QImage::Format_RGB32).copy(0, 0, 7, 5), false},
        {"one pixel wide", gradient(QImage::Format_RGB32).copy(0, 0, 1, 3), false},
        {"four wide", gradient(QImage::Format_RGB32).copy(0, 0, 4, 3), false},
        {"nine wide", gradient(QImage::Format_RGB32).copy(0, 0, 9, 2), true},
        {"bottom up", gradient(QImage::Format_RGB32), false},
        {"top down", gradient(QImage::Format_RGB32), true},
        // Read a band of rows at a time: more rows than one band holds.
        {"many rows, bottom up", gradient(QImage::Format_RGB32).scaled(301, 240), false},
        {"many rows, top down", gradient(QImage::Format_RGB32).scaled(301, 240), true},
    };
    // Read where it is drawn, and read on a worker ahead of its drawing.
    for (const bool ahead : {false, true}) {
        ClearPictureCache();
        for (const Case& c : cases) {
            const QString relative = QStringLiteral("\\Scratch\\%1.bmp").arg(QLatin1String(c.name));
            writeBytes(relative, bitmapOf(c.image, c.topDown));
            const Picture loaded = LoadPictureFile(relative);
            EXPECT_EQ(loaded.size(), c.image.size()) << c.name;
            if (ahead)
                Picture::decodeAllAhead({&loaded});
            const QImage read = loaded.pixmap().toImage();
            EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), c.image.convertToFormat(QImage::Format_RGB32)) << c.name;
            EXPECT_FALSE(read.hasAlphaChannel()) << c.name;
        }
    }
    // Any other bitmap is read by the toolkit's reader.
    const QString translucent = write(QStringLiteral("translucent.bmp"), gradient(QImage::Format_ARGB32), "bmp");
    EXPECT_EQ(LoadPictureFile(translucent).pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              QImage(pathOf(translucent)).convertToFormat(QImage::Format_ARGB32));
}

TEST_F(Pictures, ABitmapCutShortIsNoPicture)
{
    const QByteArray whole = bitmapOf(gradient(QImage::Format_RGB32), false);
    writeBytes(QStringLiteral("\\Scratch\\cut.bmp"), whole.left(whole.size() - 10));
    EXPECT_THROW(LoadPictureFile(QStringLiteral("\\Scratch\\cut.bmp")), Failure);
}

// A bitmap is read when first drawn: one changed meanwhile into what cannot be read is drawn
// as nothing, where it is drawn and where it was read ahead.
TEST_F(Pictures, ABitmapSpoiltAfterItWasLoadedIsDrawnAsNothing)
{
    const QByteArray whole = bitmapOf(gradient(QImage::Format_RGB32), false);
    for (const bool ahead : {false, true}) {
        const QString relative = QStringLiteral("\\Scratch\\spoilt%1.bmp").arg(int(ahead));
        writeBytes(relative, whole);
        const Picture loaded = LoadPictureFile(relative);
        writeBytes(relative, whole.left(whole.size() / 2));
        if (ahead)
            Picture::decodeAllAhead({&loaded});
        EXPECT_TRUE(loaded.pixmap().isNull()) << ahead;
        EXPECT_TRUE(loaded.decoded()) << ahead;
    }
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

TEST_F(Pictures, WhatClosedWindowsLeftPastTheBudgetGoesAtTheFirstLookOfAnAction)
{
    // Six pictures of 4 MiB a window showed, and the window closed: more than the cache keeps.
    QImage large(1024, 1024, QImage::Format_RGB32);
    QStringList files;
    {
        std::vector<Picture> shown;
        for (int i = 0; i < 6; ++i) {
            large.fill(QColor(0, i * 40, 0));
            files << write(QStringLiteral("closed%1.bmp").arg(i), large, "bmp");
            shown.push_back(LoadPictureFile(files.last()));
            shown.back().pixmap();
        }
    }
    ASSERT_GT(PictureCacheUnusedBytes(), kPictureCacheBudget);
    SharePictureLookups(true);
    const Picture again = LoadPictureFile(files.last());
    EXPECT_LE(PictureCacheUnusedBytes(), kPictureCacheBudget);
    SharePictureLookups(false);
}

// A window showing six pictures of 4 MiB: more than the cache keeps once it is gone.
class Gallery : public forms::Form {
public:
    Gallery() : Form(QStringLiteral("Gallery")) { setClientSize(3000, 2000); }
    std::array<forms::Image, 6> Shown;
};

TEST_F(Pictures, WhatAClosedWindowLeftPastTheBudgetGoesWithTheWindow)
{
    QImage large(1024, 1024, QImage::Format_RGB32);
    Gallery& gallery = forms::the<Gallery>();
    for (std::size_t i = 0; i < gallery.Shown.size(); ++i) {
        large.fill(QColor(0, 0, int(i) * 40));
        forms::Image& image = gallery.Shown[i];
        image.place(gallery, QStringLiteral("Shown%1").arg(i), 0, 0);
        image.setPicture(LoadPictureFile(write(QStringLiteral("gallery%1.bmp").arg(i), large, "bmp")));
        ASSERT_FALSE(image.shownPixmap().isNull());
    }
    gallery.Close();
    forms::Registry::instance().destroyClosed();
    EXPECT_LE(PictureCacheUnusedBytes(), kPictureCacheBudget);
    EXPECT_GT(PictureCacheUnusedBytes(), 0) << "what fits the budget stays for the next opening";
}

TEST_F(Pictures, EachActionLooksTheFileUpAfresh)
{
    QImage red(8, 8, QImage::Format_RGB32), blue(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    const QString avatar = write(QStringLiteral("avatar.bmp"), red, "bmp");
    // One action, as a teacher's click: its lookups are shared while it lasts.
    const auto colourInAnAction = [&] {
        QRgb colour = 0;
        forms::Dispatch(forms::EventSource{}, [&] { colour = LoadPictureFile(avatar).pixmap().toImage().pixel(0, 0); });
        return colour;
    };
    EXPECT_EQ(colourInAnAction(), qRgb(255, 0, 0));
    write(QStringLiteral("avatar.bmp"), blue, "bmp");
    EXPECT_EQ(colourInAnAction(), qRgb(0, 0, 255)) << "a file replaced is read afresh";
    QFile::remove(pathOf(avatar));
    forms::Dispatch(forms::EventSource{}, [&] { EXPECT_THROW(LoadPictureFile(avatar), Failure) << "a file gone is missed"; });
}

} // namespace
} // namespace quillon::test
