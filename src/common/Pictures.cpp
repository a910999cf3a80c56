#include "common/Pictures.h"

#include "common/Failure.h"
#include "common/FileWriter.h"
#include "common/PackedPixels.h"
#include "common/ProgramFolder.h"
#include "common/SystemFiles.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QtEndian>

#include <zstd.h>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace quillon {
namespace {

// ---- Decoding

// The image a packed picture unpacks into, its pixels not yet set; a null image when it cannot
// be made.
QImage imageFor(const packed::Header& header)
{
    // Opaque pixels are drawn without blending.
    QImage image(int(header.width), int(header.height),
                 header.opaque() ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || std::size_t(image.sizeInBytes()) != header.pixelBytes())
        return {};
    return image;
}

// A packed picture's pixels (common/PackedPixels.h) unpacked straight into `pixels`, the
// header's bytes of an image made for it; false when they are damaged.
bool unpackInto(uchar* pixels, const packed::Header& header, const unsigned char* data, std::size_t size)
{
    const std::size_t unpacked =
        ZSTD_decompress(pixels, header.pixelBytes(), data + packed::kHeaderBytes, size - packed::kHeaderBytes);
    if (ZSTD_isError(unpacked) || unpacked != header.pixelBytes())
        return false;
#if Q_BYTE_ORDER == Q_BIG_ENDIAN
    for (std::size_t at = 0; at < unpacked; at += 4)
        qToUnaligned(packed::wordAt(pixels + at), pixels + at);
#endif
    return true;
}

// A design picture in its packed form, unpacked: a ground's tile, or any other picture whole; a
// null image when the bytes are no packed picture or are damaged.
QImage unpackPixels(const unsigned char* data, std::size_t size)
{
    std::optional<packed::Header> header = packed::ReadHeader(data, size);
    if (header && header->tiled()) {
        header = packed::ReadTile(*header, data, size);
        data += packed::kHeaderBytes;
        size -= packed::kHeaderBytes;
    }
    if (!header)
        return {};
    QImage image = imageFor(*header);
    if (image.isNull() || !unpackInto(image.bits(), *header, data, size))
        return {};
    return image;
}

// The design picture packed at the resource path; a ground packed as its tile gives the tile,
// or with `whole` the picture the tile makes repeated.
QImage decodeDesign(const QString& path, bool whole = true)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        throw Failure(Failure::Action::LoadPicture, path, QStringLiteral("the program was built without it"));
    const auto* data = resource.data();
    const auto size = std::size_t(resource.size());
    QImage image = unpackPixels(data, size);
    if (image.isNull())
        throw Failure(Failure::Action::LoadPicture, path, QStringLiteral("it is damaged"));
    if (const packed::Header header = *packed::ReadHeader(data, size); whole && header.tiled()) {
        QImage ground(int(header.width), int(header.height), image.format());
        QPainter(&ground).fillRect(ground.rect(), QBrush(image));
        return ground;
    }
    return image;
}

// What a bitmap's header says of it: its size, and whether a file of `bytes` holds its pixels.
struct BitmapHeader {
    QSize size;
    bool whole = true;
};

// The header of the bitmap whose first bytes are `data`; nothing for any other file, and for
// a bitmap the toolkit's reader must look at itself (a compressed one).
std::optional<BitmapHeader> bitmapHeaderOf(const QByteArray& data, qint64 bytes)
{
    constexpr qsizetype kHeaders = 14 + 40;
    if (data.size() < kHeaders || !data.startsWith("BM"))
        return std::nullopt;
    const auto* at = reinterpret_cast<const uchar*>(data.constData());
    const quint32 offset = qFromLittleEndian<quint32>(at + 10);
    const qint64 width = qFromLittleEndian<qint32>(at + 18);
    const qint64 height = qAbs(qint64(qFromLittleEndian<qint32>(at + 22)));
    const quint16 bits = qFromLittleEndian<quint16>(at + 28);
    const quint32 compression = qFromLittleEndian<quint32>(at + 30);
    if (compression != 0 || width <= 0 || width > packed::kLargestSide || height > packed::kLargestSide)
        return std::nullopt;
    // The toolkit's reader would give what a file cut short holds of it, the rest black.
    const qint64 stride = (width * bits + 31) / 32 * 4;
    return BitmapHeader{QSize(int(width), int(height)), offset + stride * height <= bytes};
}

Failure cutShort(const QString& shownPath)
{
    return Failure(Failure::Action::LoadPicture, shownPath, QStringLiteral("it is not a picture (the bitmap is cut short)"));
}

Failure unreadable(const QString& shownPath)
{
    return Failure(Failure::Action::LoadPicture, shownPath, QStringLiteral("it cannot be read (%1)").arg(systemfiles::LastReason()));
}

// The size of the bitmap file, from its header and its length, without reading its pixels;
// nothing for any other picture. Throws Failure when it cannot be read or is cut short.
std::optional<QSize> bitmapLookedAt(const QString& file, const QString& shownPath)
{
    const systemfiles::Descriptor source(systemfiles::OpenToRead(file));
    QByteArray header(14 + 40, Qt::Uninitialized);
    const std::optional<qsizetype> got = source.fd < 0 ? std::nullopt : systemfiles::ReadUpTo(source.fd, header.data(), header.size());
    const std::optional<qint64> bytes = source.fd < 0 ? std::nullopt : systemfiles::SizeOf(source.fd);
    if (!got || !bytes)
        throw unreadable(shownPath);
    header.resize(*got);
    const std::optional<BitmapHeader> bitmap = bitmapHeaderOf(header, *bytes);
    if (bitmap && !bitmap->whole)
        throw cutShort(shownPath);
    return bitmap ? std::optional(bitmap->size) : std::nullopt;
}

// The picture in a file's bytes; throws Failure naming `shownPath` when they are none.
QImage decodeFile(const QString& file, const QString& shownPath)
{
    const std::optional<QByteArray> bytes = systemfiles::ReadFile(file);
    if (!bytes)
        throw unreadable(shownPath);
    if (const std::optional<BitmapHeader> header = bitmapHeaderOf(*bytes, bytes->size()); header && !header->whole)
        throw cutShort(shownPath);
    QBuffer buffer(const_cast<QByteArray*>(&*bytes));
    // Named, and nothing else tried, a bitmap is read by the toolkit's own reader at once,
    // without loading every picture format the system has to ask it first.
    const bool bitmap = bytes->startsWith("BM");
    QImageReader reader(&buffer, bitmap ? QByteArray("bmp") : QByteArray());
    reader.setAutoDetectImageFormat(!bitmap);
    QImage image = reader.read();
    if (image.isNull())
        throw Failure(Failure::Action::LoadPicture, shownPath, QStringLiteral("it is not a picture (%1)").arg(reader.errorString()));
    return image;
}

// The file's modification time, in the file system's own count. (The toolkit's gives local time,
// and reads the time zone file twice for each picture.)
// Nothing when the file is not there.
std::optional<qint64> modificationTime(const QString& file)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(std::filesystem::path(systemfiles::NameOf(file).toStdString()), error);
    if (error)
        return std::nullopt;
    return qint64(time.time_since_epoch().count());
}

// The picture kept in the cache under `key`, or the one `decode` makes, kept under it from now.
template <class Decode>
QPixmap cachedPicture(const QString& key, Decode decode)
{
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(decode());
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// The words on each picture, by its path in any letter case.
QString wordsKey(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return path.toLower();
}

QHash<QString, QString> loadPictureWords()
{
    QHash<QString, QString> words;
    QFile table(QStringLiteral(":/design/PictureWords.tsv"));
    if (!table.open(QIODevice::ReadOnly))
        return words;
    for (const QByteArray& line : table.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab > 0)
            words.insert(wordsKey(QString::fromUtf8(line.left(tab))), QString::fromUtf8(line.mid(tab + 1)));
    }
    return words;
}

} // namespace

// A picture read when first drawn: its key in the cache (a design picture's path, or a file
// with its modification time), its size from its header, and the file it is read from (none for
// a design picture); for a file, the step it was looked at in and how a failure to read it is
// told, as a failure of that look would have been.
struct Picture::Source {
    QString key;
    QSize size;
    QString file;
    TeacherStep step = {};
    Telling telling = {};
    bool tiled = false; // a design picture packed as its tile
};

namespace {
QPixmap freshFilePixmap(const QString& relative);
} // namespace

QSize Picture::size() const
{
    return source_ ? source_->size : pixmap_.size();
}

QPixmap Picture::pixmap() const
{
    if (!source_)
        return pixmap_;
    if (source_->file.isEmpty())
        return cachedPicture(source_->key, [this] { return decodeDesign(source_->key); });
    try {
        return cachedPicture(source_->key, [this] { return decodeFile(source_->file, path); });
    } catch (const Failure&) {
        // Changed since it was looked at: what the folder holds now is loaded as it would be
        // afresh, in the step that looked, so a failure says what that load would have said.
        const NamedStep step(source_->step);
        return freshFilePixmap(path);
    }
}

QPixmap Picture::tile() const
{
    if (!source_ || !source_->tiled)
        return {};
    return cachedPicture(source_->key + QStringLiteral(" tile"), [this] { return decodeDesign(source_->key, false); });
}

const Picture::Telling& Picture::telling() const
{
    static const Telling none;
    return source_ ? source_->telling : none;
}

bool Picture::sameAs(const Picture& other) const
{
    if (path != other.path)
        return false;
    if (source_ || other.source_)
        return source_ && other.source_ && source_->key == other.source_->key;
    return pixmap_.cacheKey() == other.pixmap_.cacheKey();
}

QString Picture::words() const
{
    static const QHash<QString, QString> table = loadPictureWords();
    return path.isEmpty() ? QString() : table.value(wordsKey(path));
}

namespace {

// Where a picture file was found, and its key in the cache: the file with its modification
// time, so a picture replaced on disk is read afresh.
struct FileLookup {
    QString file;
    QString key;
};

// The pictures loaded in this action, by the path asked for, while lookups are shared.
struct SharedLookups {
    bool on = false;
    QHash<QString, Picture> byPath;
};

SharedLookups& sharedLookups()
{
    static SharedLookups lookups;
    return lookups;
}

FileLookup lookUp(const QString& relative)
{
    // The path as spelled first: a file that has a time is there, and needs no other look.
    // Otherwise the walk through letter cases finds it, or says why it cannot.
    QString file;
    std::optional<qint64> time;
    try {
        file = SpelledPath(relative);
        time = modificationTime(file);
    } catch (const Failure&) {
    }
    if (!time) {
        file = ResolvePathFor(Failure::Action::LoadPicture, relative);
        time = modificationTime(file);
    }
    return FileLookup{file, file + QLatin1Char('@') + QString::number(time.value_or(-1))};
}

// The pixels of the picture file at the relative path as it is now; throws Failure as
// LoadPictureFile does.
QPixmap freshFilePixmap(const QString& relative)
{
    const FileLookup lookup = lookUp(relative);
    bitmapLookedAt(lookup.file, relative);
    return cachedPicture(lookup.key, [&] { return decodeFile(lookup.file, relative); });
}

} // namespace

Picture LoadPictureFile(const QString& relative, Decoding decoding)
{
    const auto load = [&relative, decoding]() -> Picture {
        const FileLookup lookup = lookUp(relative);
        QPixmap kept;
        if (QPixmapCache::find(lookup.key, &kept))
            return Picture(kept, relative);
        // A bitmap (every one the program folder ships) is read when first drawn, unless it is
        // drawn at once anyway.
        if (decoding == Decoding::WhenDrawn) {
            if (const std::optional<QSize> size = bitmapLookedAt(lookup.file, relative)) {
                Picture picture;
                picture.path = relative;
                picture.source_ =
                    std::make_shared<const Picture::Source>(Picture::Source{lookup.key, *size, lookup.file, CurrentStep()});
                return picture;
            }
        }
        return Picture(cachedPicture(lookup.key, [&] { return decodeFile(lookup.file, relative); }), relative);
    };
    SharedLookups& shared = sharedLookups();
    if (!shared.on)
        return load();
    if (const auto known = shared.byPath.constFind(relative); known != shared.byPath.constEnd())
        return *known;
    const Picture picture = load();
    shared.byPath.insert(relative, picture);
    return picture;
}

void SharePictureLookups(bool on)
{
    sharedLookups().on = on;
    sharedLookups().byPath.clear();
}

std::optional<Picture> LoadStudentPicture(const QString& relative, const QString& shownInstead, Decoding decoding)
{
    // The same words whatever window or step asks, so the file is told once.
    const QString doing = QStringLiteral("show a student's picture");
    Picture picture;
    try {
        picture = LoadPictureFile(relative, decoding);
    } catch (const Failure& failure) {
        ReportFailure(failure, doing, QStringLiteral("Quillon showed %1 in its place and carried on.").arg(shownInstead));
        return std::nullopt;
    }
    // A bitmap read when first drawn that cannot be read then has nothing shown in its place.
    if (picture.source_) {
        Picture::Source told = *picture.source_;
        told.telling = {doing, QStringLiteral("Quillon showed nothing in its place and carried on.")};
        picture.source_ = std::make_shared<const Picture::Source>(std::move(told));
    }
    return picture;
}

void SaveBitmapFile(const QString& relative, const QImage& image)
{
    QByteArray bitmap;
    QBuffer buffer(&bitmap);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "BMP"))
        throw Failure(Failure::Action::Write, relative, QStringLiteral("the picture could not be made"));
    SaveFileBytes(relative, bitmap);
    sharedLookups().byPath.clear();
}

Picture DesignPicture(const QString& window, const QString& name)
{
    // Built into the program, a design picture never changes: one record of it, found once,
    // serves every control that shows it (a board's panels show the same few a hundred times).
    static QHash<QString, std::shared_ptr<const Picture::Source>> designs;
    const QString path = QStringLiteral(":/design/%1/%2").arg(window, name) + QLatin1String(packed::kSuffix);
    std::shared_ptr<const Picture::Source>& design = designs[path];
    if (!design) {
        const QResource resource(path);
        const std::optional<packed::Header> header =
            resource.isValid() ? packed::ReadHeader(resource.data(), std::size_t(resource.size())) : std::nullopt;
        if (!header) {
            designs.remove(path);
            throw Failure(Failure::Action::LoadPicture, path, QStringLiteral("the program was built without it"));
        }
        design = std::make_shared<const Picture::Source>(
            Picture::Source{path, QSize(int(header->width), int(header->height)), QString(), {}, {}, header->tiled()});
    }
    Picture picture;
    picture.path = path;
    picture.source_ = design;
    return picture;
}

QImage DesignPictureImage(const QString& resourcePath)
{
    return decodeDesign(resourcePath);
}

QPixmap ScaledPixmap(const QPixmap& pixmap, QSize size)
{
    if (pixmap.isNull() || pixmap.size() == size)
        return pixmap;
    const QString key = QStringLiteral("scaled %1 %2x%3").arg(pixmap.cacheKey()).arg(size.width()).arg(size.height());
    return cachedPicture(key, [&] { return pixmap.toImage().scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation); });
}

void ClearPictureCache()
{
    QPixmapCache::clear();
}

bool RegisterDesignPictures(const QString& rccFile)
{
    QPixmapCache::setCacheLimit(kPictureCacheBudget / 1024);
    return QResource::registerResource(rccFile);
}

} // namespace quillon
