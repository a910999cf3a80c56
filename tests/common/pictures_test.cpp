// Pictures: one decoded picture shared by every control that shows it, a damaged file no
// picture, a bitmap spoilt between its look and its drawing told as a spoilt load is, one
// decoded at its load whole or told there, and the cache holding no more than its budget, the
// least recently used leaving.
#include "support/TestProgram.h"

#include "common/PackedPixels.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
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
        ClearPictureCache();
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
    EXPECT_TRUE(second.sameAs(first));
    EXPECT_EQ(second.pixmap().cacheKey(), first.pixmap().cacheKey());
    EXPECT_THROW(DesignPicture(QStringLiteral("DockBar"), QStringLiteral("NoSuchPicture")), Failure);
}

// A ground's tile read back as written; one that cannot be a ground's (bytes cut short, a tile
// that is not opaque, is tiled itself or is larger than the picture, a ground not opaque) is
// none, so it is told damaged.
TEST(PackedGround, ATileIsReadAsWrittenAndOneOutsideItsPictureIsNone)
{
    const packed::Header ground{100, 60, packed::kOpaque | packed::kTiled};
    const auto bytesOf = [](const packed::Header& picture, const packed::Header& tile) {
        std::vector<unsigned char> bytes(2 * packed::kHeaderBytes);
        packed::WriteHeader(picture, bytes.data());
        packed::WriteHeader(tile, bytes.data() + packed::kHeaderBytes);
        return bytes;
    };
    const std::vector<unsigned char> good = bytesOf(ground, {80, 60, packed::kOpaque});
    const std::optional<packed::Header> read = packed::ReadTile(ground, good.data(), good.size());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width, 80u);
    EXPECT_EQ(read->height, 60u);
    EXPECT_FALSE(packed::ReadTile(ground, good.data(), good.size() - 1)) << "cut short";

    const struct {
        const char* name;
        packed::Header picture;
        packed::Header tile;
    } cases[] = {
        {"an empty tile", ground, {0, 60, packed::kOpaque}},
        {"a tile wider than the picture", ground, {101, 60, packed::kOpaque}},
        {"a tile taller than the picture", ground, {80, 61, packed::kOpaque}},
        {"a tile not opaque", ground, {80, 60, 0}},
        {"a tile tiled itself", ground, {80, 60, packed::kOpaque | packed::kTiled}},
        {"a ground not opaque", {100, 60, packed::kTiled}, {80, 60, packed::kOpaque}},
    };
    for (const auto& c : cases) {
        const std::vector<unsigned char> bytes = bytesOf(c.picture, c.tile);
        EXPECT_FALSE(packed::ReadTile(c.picture, bytes.data(), bytes.size())) << c.name;
    }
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
    };
    for (const Case& c : cases) {
        const QString relative = QStringLiteral("\\Scratch\\%1.bmp").arg(QLatin1String(c.name));
        writeBytes(relative, bitmapOf(c.image, c.topDown));
        const Picture loaded = LoadPictureFile(relative);
        EXPECT_EQ(loaded.size(), c.image.size()) << c.name;
        const QImage read = loaded.pixmap().toImage();
        EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), c.image.convertToFormat(QImage::Format_RGB32)) << c.name;
        EXPECT_FALSE(read.hasAlphaChannel()) << c.name;
    }
    // A see-through one keeps what it sees through.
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

TEST_F(Pictures, ThePicturesKeptStayWithinTheBudgetTheLeastRecentlyUsedLeaving)
{
    const QString small = write(QStringLiteral("small.bmp"), gradient(QImage::Format_RGB32), "bmp");
    EXPECT_EQ(LoadPictureFile(small).pixmap().cacheKey(), LoadPictureFile(small).pixmap().cacheKey())
        << "one decoded picture is shared";
    // Six pictures of 4 MiB: more than the cache keeps.
    QImage large(1024, 1024, QImage::Format_RGB32);
    QStringList files;
    std::vector<qint64> keys;
    for (int i = 0; i < 6; ++i) {
        large.fill(QColor(i * 40, 0, 0));
        files << write(QStringLiteral("large%1.bmp").arg(i), large, "bmp");
        keys.push_back(LoadPictureFile(files.last()).pixmap().cacheKey());
    }
    EXPECT_EQ(LoadPictureFile(files.last()).pixmap().cacheKey(), keys.back()) << "the latest stays";
    EXPECT_NE(LoadPictureFile(files.first()).pixmap().cacheKey(), keys.front()) << "the least recently used left";
}

TEST_F(Pictures, AFileReplacedIsReadAfreshAndAFileGoneIsMissed)
{
    QImage red(8, 8, QImage::Format_RGB32), blue(8, 8, QImage::Format_RGB32);
    red.fill(Qt::red);
    blue.fill(Qt::blue);
    const QString avatar = write(QStringLiteral("avatar.bmp"), red, "bmp");
    const auto colour = [&] { return LoadPictureFile(avatar).pixmap().toImage().pixel(0, 0); };
    EXPECT_EQ(colour(), qRgb(255, 0, 0));
    // A later modification time, as a teacher's copy made a moment after.
    write(QStringLiteral("avatar.bmp"), blue, "bmp");
    QFile(pathOf(avatar)).setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    EXPECT_EQ(colour(), qRgb(0, 0, 255));
    QFile::remove(pathOf(avatar));
    EXPECT_THROW(LoadPictureFile(avatar), Failure);
}

// A window of one picture.
class Frame : public forms::Form {
public:
    Frame() : Form(QStringLiteral("Frame"))
    {
        setClientSize(3000, 3000);
        Shown.place(*this, QStringLiteral("Shown"), 0, 0);
    }
    forms::Image Shown;
};

TEST_F(Pictures, ABitmapSpoiltAfterItsLookIsToldWhenDrawnAsASpoiltLoadIsTold)
{
    const QString relative = QStringLiteral("\\Scratch\\face.bmp");
    const QByteArray whole = bitmapOf(gradient(QImage::Format_RGB32), false);
    struct Spoiling {
        const char* name;
        std::function<void()> spoil;
    };
    const Spoiling spoilings[] = {
        {"removed", [&] { removeFile(relative); }},
        {"cut short", [&] { writeBytes(relative, whole.left(whole.size() - 10)); }},
        {"no picture", [&] { writeBytes(relative, "not a picture at all"); }},
    };
    const QString studentOutcome = QStringLiteral("Quillon showed nothing in its place and carried on.");
    for (const bool student : {false, true}) {
        for (const Spoiling& spoiling : spoilings) {
            SCOPED_TRACE(testing::Message() << spoiling.name << (student ? ", a student's picture" : ""));
            writeBytes(relative, whole);
            Frame& frame = forms::the<Frame>();
            {
                const NamedStep opening(QStringLiteral("open the frame"));
                frame.Shown.setPicture(student ? *LoadStudentPicture(relative) : LoadPictureFile(relative));
            }
            spoiling.spoil();
            failures.clear();

            frame.Show();
            frame.widget()->grab();

            // What loading it now in that step says.
            std::optional<Failure> fresh;
            try {
                const NamedStep opening(QStringLiteral("open the frame"));
                LoadPictureFile(relative);
            } catch (const Failure& failure) {
                fresh = failure;
            }
            ASSERT_TRUE(fresh);
            const QString expected = student ? FailureMessage(*fresh, QStringLiteral("show a student's picture"), studentOutcome)
                                             : FailureMessage(*fresh, QStringLiteral("open the frame"), StepStoppedOutcome());
            ASSERT_EQ(failures.size(), 1u);
            EXPECT_EQ(failures[0].message(), expected);
            forms::close<Frame>();
            settle();
            // Each file is told once until the program starts again; the next case tells anew.
            SetFailureSink(SetFailureSink({}));
        }
    }
}

TEST_F(Pictures, APictureDecodedNowIsWholeAtItsLoadOrTellsItsFaultThere)
{
    const QString relative = QStringLiteral("\\Scratch\\face.bmp");
    const QByteArray whole = bitmapOf(gradient(QImage::Format_RGB32), false);
    // A bitmap's header with a depth no bitmap has: only its reading finds it no picture.
    QByteArray oddDepth = whole;
    qToLittleEndian<quint16>(7, oddDepth.data() + 28);
    writeBytes(relative, oddDepth);
    EXPECT_NO_THROW(LoadPictureFile(relative)) << "when drawn, only its header is looked at";
    ClearPictureCache();
    EXPECT_THROW(LoadPictureFile(relative, Decoding::Now), Failure);
    failures.clear();
    EXPECT_FALSE(LoadStudentPicture(relative, QStringLiteral("the default picture"), Decoding::Now));
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].message().contains(QStringLiteral("Quillon showed the default picture in its place and carried on.")))
        << failures[0].message().toStdString();

    // Read at its load, it is drawn as it was then, whatever becomes of the file.
    writeBytes(relative, whole);
    Frame& frame = forms::the<Frame>();
    frame.Shown.setPicture(LoadPictureFile(relative, Decoding::Now));
    removeFile(relative);
    failures.clear();
    frame.Show();
    frame.widget()->grab();
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(frame.Shown.shownPixmap().toImage().convertToFormat(QImage::Format_RGB32),
              gradient(QImage::Format_RGB32));
}

} // namespace
} // namespace quillon::test
