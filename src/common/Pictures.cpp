#include "common/Pictures.h"

#include "common/Failure.h"
#include "common/FileWriter.h"
#include "common/PackedPixels.h"
#include "common/ProgramFolder.h"
#include "common/SystemFiles.h"
#include "common/Workers.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <QResource>
#include <QtEndian>

#include <zstd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <utility>
#include <variant>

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

// A design picture in its packed form, unpacked; a null image when the bytes are no packed
// picture or are damaged.
QImage unpackPixels(const unsigned char* data, std::size_t size)
{
    const std::optional<packed::Header> header = packed::ReadHeader(data, size);
    if (!header)
        return {};
    QImage image = imageFor(*header);
    if (image.isNull() || !unpackInto(image.bits(), *header, data, size))
        return {};
    return image;
}

QImage decodeDesign(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        throw Failure(Failure::Action::LoadPicture, path, QStringLiteral("the program was built without it"));
    QImage image = unpackPixels(resource.data(), std::size_t(resource.size()));
    if (image.isNull())
        throw Failure(Failure::Action::LoadPicture, path, QStringLiteral("it is damaged"));
    return image;
}

// How a 24-bit uncompressed bitmap's pixels lie in its file (every bitmap the program folder
// ships is one): read straight into an image's memory, where Qt's reader converts such a
// bitmap a pixel at a time, several times slower.
struct Bitmap24 {
    int width = 0;
    int signedHeight = 0; // negative when its rows are stored from the top down
    std::size_t headerEnd = 0;
    std::size_t offset = 0;
    std::size_t stride = 0;

    int height() const { return signedHeight < 0 ? -signedHeight : signedHeight; }
    // Whether a file of `size` bytes holds them all.
    bool fitsIn(std::size_t size) const
    {
        return offset >= headerEnd && offset <= size && (size - offset) / stride >= std::size_t(height());
    }
    bool operator==(const Bitmap24&) const = default;
};

// The largest header such a bitmap has.
constexpr std::size_t kBitmapHeaderBytes = 14 + 124;

// The layout of the bitmap whose first bytes are `data`; nothing for any other file.
std::optional<Bitmap24> bitmap24Of(const unsigned char* data, std::size_t size)
{
    if (size < 54 || data[0] != 'B' || data[1] != 'M')
        return std::nullopt;
    const auto word = [data](std::size_t at) { return qFromLittleEndian<quint32>(data + at); };
    const auto half = [data](std::size_t at) { return qFromLittleEndian<quint16>(data + at); };
    const std::uint32_t infoSize = word(14);
    const auto width = std::int32_t(word(18));
    const auto signedHeight = std::int32_t(word(22));
    if ((infoSize != 40 && infoSize != 108 && infoSize != 124) || half(26) != 1 || half(28) != 24 || word(30) != 0)
        return std::nullopt;
    if (width <= 0 || width > std::int32_t(packed::kLargestSide) || signedHeight == 0 ||
        signedHeight < -std::int32_t(packed::kLargestSide) || signedHeight > std::int32_t(packed::kLargestSide))
        return std::nullopt;
    return Bitmap24{width, signedHeight, 14 + infoSize, word(10), (std::size_t(width) * 3 + 3) / 4 * 4};
}

// One row of a bitmap's pixels, `width` of them at `in`, as opaque pixels at `out`.
void unpackBitmapRow(const unsigned char* in, QRgb* out, int width)
{
    // Blue, green, red, as an opaque pixel's word holds them. Four pixels are three words:
    // B0 G0 R0 B1 | G1 R1 B2 G2 | R2 B3 G3 R3.
    int x = 0;
    for (; x + 4 <= width; x += 4, in += 12) {
        const quint32 first = qFromLittleEndian<quint32>(in);
        const quint32 second = qFromLittleEndian<quint32>(in + 4);
        const quint32 third = qFromLittleEndian<quint32>(in + 8);
        out[x] = first | 0xFF000000u;
        out[x + 1] = (first >> 24) | (second << 8) | 0xFF000000u;
        out[x + 2] = (second >> 16) | (third << 16) | 0xFF000000u;
        out[x + 3] = (third >> 8) | 0xFF000000u;
    }
    // The rest a word at each pixel, but the row's last, whose fourth byte may lie past what
    // was read.
    for (; x + 1 < width; ++x, in += 3)
        out[x] = qFromLittleEndian<quint32>(in) | 0xFF000000u;
    if (x < width)
        out[x] = qRgb(in[2], in[1], in[0]);
}

// A bitmap file looked at when loaded, its pixels read when first needed.
struct BitmapFile {
    QString file;
    Bitmap24 layout;
};

// The bitmap's pixels read from its file into the RGB32 image memory at `pixels`, a band of
// rows at a time through a piece of memory each thread keeps (no copy of the whole file is
// made): false when the file is no longer the bitmap it was looked at as.
bool readBitmap(const BitmapFile& bitmap, uchar* pixels, std::size_t bytesPerLine)
{
    const Bitmap24& layout = bitmap.layout;
    const systemfiles::Descriptor source(systemfiles::OpenToRead(bitmap.file));
    if (source.fd < 0)
        return false;
    thread_local std::vector<unsigned char> band;
    band.resize(std::max<std::size_t>({64 * 1024, layout.stride, kBitmapHeaderBytes}));
    const auto readExactly = [&source](std::size_t bytes) {
        return systemfiles::ReadUpTo(source.fd, reinterpret_cast<char*>(band.data()), qsizetype(bytes)) == qsizetype(bytes);
    };
    // Its header, unchanged, and what lies between it and the pixels.
    const std::size_t header = std::min(layout.offset, band.size());
    if (!readExactly(header) || bitmap24Of(band.data(), header) != layout)
        return false;
    for (std::size_t skipped = header; skipped < layout.offset;) {
        const std::size_t piece = std::min(layout.offset - skipped, band.size());
        if (!readExactly(piece))
            return false;
        skipped += piece;
    }
    const int height = layout.height();
    const int rowsPerBand = int(band.size() / layout.stride);
    for (int row = 0; row < height;) {
        const int rows = std::min(rowsPerBand, height - row);
        if (!readExactly(std::size_t(rows) * layout.stride))
            return false;
        // Rows are stored from the bottom up unless the height is negative.
        for (int i = 0; i < rows; ++i, ++row) {
            const int y = layout.signedHeight < 0 ? row : height - 1 - row;
            unpackBitmapRow(band.data() + std::size_t(i) * layout.stride,
                            reinterpret_cast<QRgb*>(pixels + bytesPerLine * std::size_t(y)), layout.width);
        }
    }
    return true;
}

// An image made for the bitmap, its pixels not yet set; a null image when it cannot be made.
QImage imageFor(const Bitmap24& layout)
{
    return QImage(layout.width, layout.height(), QImage::Format_RGB32);
}

// Why a bitmap that was a picture when loaded is drawn as nothing.
QString changedSinceLoaded()
{
    return QStringLiteral("it changed since it was loaded");
}

QImage decodeBitmapFile(const BitmapFile& bitmap, const QString& shownPath)
{
    QImage image = imageFor(bitmap.layout);
    if (image.isNull() || !readBitmap(bitmap, image.bits(), std::size_t(image.bytesPerLine())))
        throw Failure(Failure::Action::LoadPicture, shownPath, changedSinceLoaded());
    return image;
}

// What a picture file is when loaded: a 24-bit bitmap, looked at only, or any other picture,
// decoded by Qt's reader.
using LookedAtFile = std::variant<BitmapFile, QImage>;

LookedAtFile lookAtFile(const QString& file, const QString& shownPath)
{
    const auto unreadable = [&shownPath] {
        return Failure(Failure::Action::LoadPicture, shownPath, QStringLiteral("it cannot be read (%1)").arg(systemfiles::LastReason()));
    };
    const systemfiles::Descriptor source(systemfiles::OpenToRead(file));
    if (source.fd < 0)
        throw unreadable();
    QByteArray bytes(kBitmapHeaderBytes, Qt::Uninitialized);
    const std::optional<qsizetype> got = systemfiles::ReadUpTo(source.fd, bytes.data(), bytes.size());
    if (!got)
        throw unreadable();
    bytes.resize(*got);
    if (const std::optional<Bitmap24> layout =
            bitmap24Of(reinterpret_cast<const unsigned char*>(bytes.constData()), std::size_t(bytes.size()))) {
        const std::optional<qint64> size = systemfiles::SizeOf(source.fd);
        if (!size || !layout->fitsIn(std::size_t(*size)))
            throw Failure(Failure::Action::LoadPicture, shownPath, QStringLiteral("it is not a picture (the bitmap is cut short)"));
        return BitmapFile{file, *layout};
    }
    const std::optional<QByteArray> rest = systemfiles::ReadToEnd(source.fd);
    if (!rest)
        throw unreadable();
    bytes += *rest;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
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

// ---- The cache

// Decoded pictures by key (a file with its modification time, or a design picture's path) and
// their scaled copies. A picture a control still shows costs nothing more to keep, and keeping
// it lets the next control share it; only pictures nothing shows count against the budget,
// the least recently used leaving first.
class PictureCache {
public:
    // Also lets go of what the windows closed since the last look left past the budget, at a
    // picture nothing showed (a closed window's); a miss is followed by the picture's insert,
    // which does it then. A picture a control shows is found by the dozen on a board, and
    // nothing closed since its last look. Within one action a look is made once: a board
    // opened again finds dozens of its closed self's pictures.
    bool find(const QString& key, QPixmap& pixmap)
    {
        const auto at = entries_.find(key);
        if (at == entries_.end())
            return false;
        at->lastUse = ++clock_;
        const bool wasUnused = at->pixmap.isDetached();
        pixmap = at->pixmap;
        if (wasUnused && !lookedInThisAction_) {
            trim(key, 0);
            lookedInThisAction_ = inAction_;
        }
        return true;
    }

    // An action (a teacher's click) begins or ends.
    void setInAction(bool on)
    {
        inAction_ = on;
        lookedInThisAction_ = false;
    }

    // The new picture counts as one nothing shows: the caller's copy may be gone soon.
    void insert(const QString& key, const QPixmap& pixmap)
    {
        entries_.insert(key, Entry{pixmap, ++clock_});
        trim(key, Entry::bytes(pixmap));
    }

    // Lets go of what closed windows left past the budget.
    void trimToBudget() { trim(QString(), 0); }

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
    bool inAction_ = false;
    bool lookedInThisAction_ = false;
};

PictureCache& cache()
{
    static PictureCache pictures;
    return pictures;
}

// The picture kept under `key`, or the one `decode` makes, kept under it from now.
template <class Decode>
QPixmap decodedPicture(const QString& key, Decode decode)
{
    QPixmap pixmap;
    if (cache().find(key, pixmap))
        return pixmap;
    // Handed over whole, the decoded image becomes the pixmap without a copy; whether it is
    // opaque is known from its format.
    pixmap = QPixmap::fromImage(decode(), Qt::NoOpaqueDetection);
    cache().insert(key, pixmap);
    return pixmap;
}

// A design picture unpacking on a worker thread: its image made by the program's thread (so its
// memory is the program's own, not a worker's), its pixels filled by the worker.
struct UnpackingAhead {
    QImage image;
    std::promise<bool> unpacked;
    std::future<bool> done = unpacked.get_future();
};

// The workers a window's pictures are shared out among.
constexpr std::size_t kPictureWorkers = 2;

} // namespace

// A design picture or a bitmap file: its key in the cache (a design picture's path, or the file
// with its modification time), its size from its header, and its pixels once decoded (or
// decoding ahead).
struct Picture::Source {
    QString key;
    QSize size;
    std::optional<BitmapFile> file; // nothing for a design picture
    QPixmap pixmap;
    bool decoded = false;
    std::shared_ptr<UnpackingAhead> ahead;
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
        const std::shared_ptr<UnpackingAhead> ahead = std::exchange(source_->ahead, nullptr);
        try {
            source_->pixmap = decodedPicture(source_->key, [this, &ahead] {
                if (!ahead)
                    return source_->file ? decodeBitmapFile(*source_->file, path) : decodeDesign(source_->key);
                if (!ahead->done.get())
                    throw Failure(Failure::Action::LoadPicture, path,
                                  source_->file ? changedSinceLoaded() : QStringLiteral("it is damaged"));
                return std::move(ahead->image);
            });
        } catch (const Failure& failure) {
            std::fprintf(stderr, "quillon: %s is drawn as nothing: %s\n", qPrintable(failure.file()), qPrintable(failure.reason()));
        }
    }
    return source_->pixmap;
}

namespace {

// A picture's decoding ahead: made ready by the program's thread, run by a worker.
using AheadJob = WorkerJob;

// The job filling `ahead`'s image; none when the picture is told of when drawn. The image, and
// all a worker fills, is made by the program's thread: its memory is the program's own, not
// a worker's.
AheadJob designAheadJob(const QString& path, const std::shared_ptr<UnpackingAhead>& ahead)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const std::optional<packed::Header> header = packed::ReadHeader(resource.data(), std::size_t(resource.size()));
    ahead->image = header ? imageFor(*header) : QImage();
    if (ahead->image.isNull())
        return {};
    // The one copy of the image, written through its pixels: the worker holds no other. It
    // unpacks its own copy of the packed bytes (tens of kilobytes), whatever becomes of the
    // pictures' registration meanwhile.
    uchar* pixels = ahead->image.bits();
    const QByteArray packed(reinterpret_cast<const char*>(resource.data()), resource.size());
    return [ahead, pixels, header = *header, packed] {
        const auto* bytes = reinterpret_cast<const unsigned char*>(packed.constData());
        ahead->unpacked.set_value(unpackInto(pixels, header, bytes, std::size_t(packed.size())));
    };
}

// The same for a bitmap file, the worker reading it.
AheadJob fileAheadJob(const BitmapFile& bitmap, const std::shared_ptr<UnpackingAhead>& ahead)
{
    ahead->image = imageFor(bitmap.layout);
    if (ahead->image.isNull())
        return {};
    uchar* pixels = ahead->image.bits();
    const auto bytesPerLine = std::size_t(ahead->image.bytesPerLine());
    return [ahead, pixels, bytesPerLine, bitmap] {
        ahead->unpacked.set_value(readBitmap(bitmap, pixels, bytesPerLine));
    };
}

} // namespace

void Picture::decodeAllAhead(const std::vector<const Picture*>& pictures)
{
    if (!WorkersStarted())
        return;
    // Every picture's memory is made before any worker starts: made while the workers fill
    // the first, the program's thread would wait for them at each growth of its memory.
    std::vector<AheadJob> jobs;
    for (const Picture* picture : pictures) {
        const std::shared_ptr<Source>& source = picture->source_;
        if (!source || source->decoded || source->ahead)
            continue;
        auto ahead = std::make_shared<UnpackingAhead>();
        AheadJob job = source->file ? fileAheadJob(*source->file, ahead) : designAheadJob(source->key, ahead);
        if (!job)
            continue;
        source->ahead = std::move(ahead);
        jobs.push_back(std::move(job));
    }
    if (!jobs.empty())
        RunOnWorkers(std::move(jobs), kPictureWorkers);
}

bool Picture::decoded() const
{
    return !source_ || source_->decoded;
}

bool Picture::sameAs(const Picture& other) const
{
    if (path != other.path)
        return false;
    if (source_ && source_ == other.source_)
        return true;
    // A file's picture found decoded is its pixels alone.
    if (!decoded() || !other.decoded())
        return false;
    return pixmap().cacheKey() == other.pixmap().cacheKey();
}

namespace {

// Where a picture file was found, and its key in the cache (the file with its modification time).
struct FileLookup {
    QString file;
    QString key;
};

// The files looked up during this action, by the path asked for, while lookups are shared.
struct SharedLookups {
    bool on = false;
    QHash<QString, FileLookup> byPath;
};

SharedLookups& sharedLookups()
{
    static SharedLookups lookups;
    return lookups;
}

FileLookup lookUp(const QString& relative)
{
    SharedLookups& shared = sharedLookups();
    if (const auto known = shared.byPath.constFind(relative); known != shared.byPath.constEnd())
        return *known;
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
    FileLookup lookup{file, file + QLatin1Char('@') + QString::number(time.value_or(-1))};
    if (shared.on)
        shared.byPath.insert(relative, lookup);
    return lookup;
}

} // namespace

Picture LoadPictureFile(const QString& relative)
{
    // Kept by file and modification time: boards show the same number pictures over and over.
    // A bitmap looked at and not decoded yet is shared too, while a control holds it.
    static QHash<QString, std::weak_ptr<Picture::Source>> lookedAt;
    static qsizetype lookedAtLive = 0;
    const FileLookup lookup = lookUp(relative);
    Picture picture;
    picture.path = relative;
    if (const auto known = lookedAt.constFind(lookup.key); known != lookedAt.constEnd()) {
        picture.source_ = known->lock();
        if (picture.source_ && !picture.source_->decoded)
            return picture;
        picture.source_ = nullptr;
    }
    if (cache().find(lookup.key, picture.pixmap_))
        return picture;
    LookedAtFile file = lookAtFile(lookup.file, relative);
    if (QImage* image = std::get_if<QImage>(&file)) {
        picture.pixmap_ = decodedPicture(lookup.key, [image] { return std::move(*image); });
        return picture;
    }
    const Bitmap24& layout = std::get<BitmapFile>(file).layout;
    picture.source_ = std::make_shared<Picture::Source>(
        Picture::Source{lookup.key, QSize(layout.width, layout.height()), std::get<BitmapFile>(std::move(file)), {}, false, nullptr});
    // Those nothing holds any more are let go of as many again are looked at.
    if (lookedAt.size() >= 2 * lookedAtLive + 64) {
        lookedAt.removeIf([](const auto& entry) { return entry.value().expired(); });
        lookedAtLive = lookedAt.size();
    }
    lookedAt.insert(lookup.key, picture.source_);
    return picture;
}

std::optional<Picture> LoadStudentPicture(const QString& relative, const QString& shownInstead)
{
    try {
        return LoadPictureFile(relative);
    } catch (const Failure& failure) {
        // The same words whatever window or step asks, so the file is told once.
        ReportFailure(failure, QStringLiteral("show a student's picture"),
                      QStringLiteral("Quillon showed %1 in its place and carried on.").arg(shownInstead));
        return std::nullopt;
    }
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

void SharePictureLookups(bool on)
{
    sharedLookups().on = on;
    sharedLookups().byPath.clear();
    cache().setInAction(on);
}

Picture DesignPicture(const QString& window, const QString& name)
{
    // Built into the program, a design picture never changes: its window and name are its key,
    // and one record of it, path and all, serves every control that shows it (a board's
    // panels show the same few pictures a hundred times). Its path and size are kept after its
    // windows close, so a window opened again finds them without a look through the program's
    // pictures.
    struct Known {
        std::weak_ptr<Picture::Source> shared;
        QString path;
        QSize size;
    };
    static QHash<QString, QHash<QString, Known>> designs;
    Known& known = designs[window][name];
    Picture picture;
    picture.source_ = known.shared.lock();
    if (picture.source_) {
        picture.path = picture.source_->key;
        return picture;
    }
    if (known.path.isEmpty()) {
        const QString path = QStringLiteral(":/design/%1/%2").arg(window, name) + QLatin1String(packed::kSuffix);
        const QResource resource(path);
        const std::optional<packed::Header> header =
            resource.isValid() ? packed::ReadHeader(resource.data(), std::size_t(resource.size())) : std::nullopt;
        if (!header)
            throw Failure(Failure::Action::LoadPicture, path, QStringLiteral("the program was built without it"));
        known.path = path;
        known.size = QSize(int(header->width), int(header->height));
    }
    picture.path = known.path;
    picture.source_ = std::make_shared<Picture::Source>(Picture::Source{known.path, known.size, std::nullopt, {}, false, nullptr});
    QPixmap cached;
    if (cache().find(known.path, cached)) {
        picture.source_->pixmap = cached;
        picture.source_->decoded = true;
    }
    known.shared = picture.source_;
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
    QPixmap scaled;
    if (cache().find(key, scaled))
        return scaled;
    scaled = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    cache().insert(key, scaled);
    return scaled;
}

void LetGoOfPicturesPastBudget()
{
    cache().trimToBudget();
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
