#include "common/Pictures.h"

#include "common/Failure.h"
#include "common/FileWriter.h"
#include "common/ProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QResource>

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace quillon {
namespace {

// ---- Decoding

// PNG (every design picture) read through libpng straight into the image's rows, alpha
// premultiplied after, skipping the checksum of the compressed data (the design
// pictures are the build's own). An image without a transparent pixel becomes an opaque one,
// which is drawn without blending. A null image when the data is no PNG.
struct PngSource {
    const QByteArray* bytes;
    qsizetype at = 0;
};

void readPngBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (source->at + qsizetype(length) > source->bytes->size())
        png_error(png, "truncated");
    std::memcpy(out, source->bytes->constData() + source->at, length);
    source->at += qsizetype(length);
}

void pngFailed(png_structp png, png_const_charp)
{
    std::longjmp(png_jmpbuf(png), 1);
}

void pngWarning(png_structp, png_const_charp) {}

// Premultiplies one row of pixels in place, as Qt does; false when a pixel is not opaque.
bool premultiplyRow(QRgb* row, int width)
{
    bool opaque = true;
    for (int x = 0; x < width; ++x) {
        if (qAlpha(row[x]) != 255) {
            opaque = false;
            row[x] = qPremultiply(row[x]);
        }
    }
    return opaque;
}

// The libpng part, kept free of objects with destructors: a failure jumps out of it.
bool readPngInto(png_structp png, png_infop info, PngSource& source, QImage& image, bool& opaque)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
#ifdef PNG_IGNORE_ADLER32
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_set_read_fn(png, &source, readPngBytes);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width == 0 || height == 0 || width > 16384 || height > 16384)
        return false;
    // Sixteen bits a channel (no design picture has them) are left to Qt's reader, which
    // rounds them its own way.
    if (png_get_bit_depth(png, info) == 16)
        return false;
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    // Each pixel one 32-bit word, alpha in the high byte, as the image holds it.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
#else
    png_set_swap_alpha(png);
    png_set_filler(png, 0xff, PNG_FILLER_BEFORE);
#endif
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    image = QImage(int(width), int(height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return false;
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < int(height); ++y)
            png_read_row(png, image.scanLine(y), nullptr);
    }
    opaque = true;
    for (int y = 0; y < int(height); ++y)
        opaque = premultiplyRow(reinterpret_cast<QRgb*>(image.scanLine(y)), int(width)) && opaque;
    return true;
}

QImage decodePng(const QByteArray& bytes)
{
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.constData()), 0, 8) != 0)
        return {};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFailed, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    PngSource source{&bytes};
    QImage image;
    bool opaque = false;
    const bool read = info && readPngInto(png, info, source, image, opaque);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!read)
        return {};
    if (opaque)
        image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

QImage decodeFile(const QString& file, const QString& shownPath)
{
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        throw Failure(Failure::Action::LoadPicture, shownPath, QStringLiteral("it cannot be read (%1)").arg(source.errorString()));
    QByteArray bytes = source.readAll();
    if (QImage png = decodePng(bytes); !png.isNull())
        return png;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    QImage image = reader.read();
    if (image.isNull())
        throw Failure(Failure::Action::LoadPicture, shownPath, QStringLiteral("it is not a picture (%1)").arg(reader.errorString()));
    return image;
}

// ---- The cache

// Decoded pictures by key (a file with its modification time, or a design picture's path) and
// their scaled copies. A picture a control still shows costs nothing more to keep, and keeping
// it lets the next control share it; only pictures nothing shows count against the budget,
// the least recently used leaving first.
class PictureCache {
public:
    // Also lets go of what the windows closed since the last look left past the budget.
    bool find(const QString& key, QPixmap& pixmap)
    {
        const auto at = entries_.find(key);
        if (at == entries_.end()) {
            trim({}, 0);
            return false;
        }
        at->lastUse = ++clock_;
        pixmap = at->pixmap;
        trim(key, 0);
        return true;
    }

    // The new picture counts as one nothing shows: the caller's copy may be gone soon.
    void insert(const QString& key, const QPixmap& pixmap)
    {
        entries_.insert(key, Entry{pixmap, ++clock_});
        trim(key, Entry::bytes(pixmap));
    }

    // The bytes of pictures only the cache holds.
    qint64 unusedBytes() const
    {
        qint64 bytes = 0;
        for (const Entry& entry : entries_)
            bytes += entry.unusedBytes();
        return bytes;
    }

    void clear() { entries_.clear(); }

private:
    struct Entry {
        QPixmap pixmap;
        quint64 lastUse;
        static qint64 bytes(const QPixmap& pixmap) { return qint64(pixmap.width()) * pixmap.height() * (pixmap.depth() / 8); }
        qint64 unusedBytes() const { return pixmap.isDetached() ? bytes(pixmap) : 0; }
    };

    // Lets the least recently used go until the pictures nothing shows, `newest` counted in
    // with `newestBytes`, fit the budget.
    void trim(const QString& newest, qint64 newestBytes)
    {
        qint64 unused = unusedBytes() + newestBytes;
        while (unused > kPictureCacheBudget) {
            auto oldest = entries_.end();
            for (auto it = entries_.begin(); it != entries_.end(); ++it) {
                if (it.key() != newest && it->unusedBytes() > 0 && (oldest == entries_.end() || it->lastUse < oldest->lastUse))
                    oldest = it;
            }
            if (oldest == entries_.end())
                return;
            unused -= oldest->unusedBytes();
            entries_.erase(oldest);
        }
    }

    QHash<QString, Entry> entries_;
    quint64 clock_ = 0;
};

PictureCache& cache()
{
    static PictureCache pictures;
    return pictures;
}

QPixmap decodedPicture(const QString& file, const QString& key, const QString& shownPath)
{
    QPixmap pixmap;
    if (cache().find(key, pixmap))
        return pixmap;
    // Handed over whole, the decoded image becomes the pixmap without a copy.
    pixmap = QPixmap::fromImage(decodeFile(file, shownPath));
    cache().insert(key, pixmap);
    return pixmap;
}

} // namespace

// A design picture's path, its size from its header, and its pixels once decoded.
struct Picture::Design {
    QString path;
    QSize size;
    QPixmap pixmap;
    bool decoded = false;
};

QSize Picture::size() const
{
    return source_ ? source_->size : pixmap_.size();
}

QPixmap Picture::pixmap() const
{
    if (!source_)
        return pixmap_;
    if (!source_->decoded) {
        source_->decoded = true;
        try {
            source_->pixmap = decodedPicture(source_->path, source_->path, source_->path);
        } catch (const Failure& failure) {
            std::fprintf(stderr, "quillon: %s is drawn as nothing: %s\n", qPrintable(failure.file()), qPrintable(failure.reason()));
        }
    }
    return source_->pixmap;
}

bool Picture::decoded() const
{
    return !source_ || source_->decoded;
}

bool Picture::sameAs(const Picture& other) const
{
    if (path != other.path)
        return false;
    if (source_ || other.source_)
        return source_ == other.source_;
    return pixmap_.cacheKey() == other.pixmap_.cacheKey();
}

Picture LoadPictureFile(const QString& relative)
{
    const QString file = ResolvePathFor(Failure::Action::LoadPicture, relative);
    // Kept by file and modification time: boards show the same number pictures over and over.
    const QString key = file + QLatin1Char('@') + QString::number(QFileInfo(file).lastModified().toMSecsSinceEpoch());
    return Picture{decodedPicture(file, key, relative), relative};
}

void SaveBitmapFile(const QString& relative, const QImage& image)
{
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP"))
        throw Failure(Failure::Action::Write, relative, QStringLiteral("the picture could not be made"));
    SaveFileBytes(relative, bitmap);
}

Picture DesignPicture(const QString& window, const QString& name)
{
    // Built into the program, a design picture never changes: its path is its key, and one
    // record of it serves every control that shows it.
    const QString path = QStringLiteral(":/design/%1/%2.png").arg(window, name);
    static QHash<QString, std::weak_ptr<Picture::Design>> designs;
    Picture picture;
    picture.path = path;
    picture.source_ = designs.value(path).lock();
    if (picture.source_)
        return picture;
    const QSize size = QImageReader(path).size();
    if (!size.isValid())
        throw Failure(Failure::Action::LoadPicture, path, QStringLiteral("the program was built without it"));
    picture.source_ = std::make_shared<Picture::Design>(Picture::Design{path, size, {}, false});
    QPixmap cached;
    if (cache().find(path, cached)) {
        picture.source_->pixmap = cached;
        picture.source_->decoded = true;
    }
    designs.insert(path, picture.source_);
    return picture;
}

QStringList DesignPictureNames(const QString& window)
{
    const QDir folder(QStringLiteral(":/design/") + window);
    QStringList names = folder.entryList({QStringLiteral("*.png")}, QDir::Files);
    for (QString& name : names)
        name.chop(4);
    return names;
}

QPixmap ScaledPixmap(const QPixmap& pixmap, QSize size)
{
    if (pixmap.isNull() || pixmap.size() == size)
        return pixmap;
    const QString key = QStringLiteral("scaled %1 %2x%3").arg(pixmap.cacheKey()).arg(size.width()).arg(size.height());
    QPixmap scaled;
    if (cache().find(key, scaled))
        return scaled;
    scaled = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cache().insert(key, scaled);
    return scaled;
}

qint64 PictureCacheUnusedBytes()
{
    return cache().unusedBytes();
}

void ClearPictureCache()
{
    cache().clear();
}

bool RegisterDesignPictures(const QString& rccFile)
{
    return QResource::registerResource(rccFile);
}

} // namespace quillon
