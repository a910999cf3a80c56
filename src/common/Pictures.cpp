#include "common/Pictures.h"

#include "common/Failure.h"
#include "common/FileWriter.h"
#include "common/ProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>

namespace quillon {
namespace {

QPixmap decode(const QString& file, const QString& key, const QString& shownPath)
{
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull())
        throw Failure(Failure::Action::LoadPicture, shownPath, QStringLiteral("it is not a picture (%1)").arg(reader.errorString()));
    // Handed over whole, the decoded image becomes the pixmap without a copy.
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// Decoded pictures are kept by file and modification time: boards show the same number
// pictures over and over.
QPixmap decodeFile(const QString& file, const QString& shownPath)
{
    const QString key = file + QLatin1Char('@') + QString::number(QFileInfo(file).lastModified().toMSecsSinceEpoch());
    return decode(file, key, shownPath);
}

} // namespace

Picture LoadPictureFile(const QString& relative)
{
    return Picture{decodeFile(ResolvePathFor(Failure::Action::LoadPicture, relative), relative), relative};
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
    // Built into the program, a design picture never changes: its path is its key.
    const QString path = QStringLiteral(":/design/%1/%2.png").arg(window, name);
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return Picture{pixmap, path};
    if (!QFileInfo::exists(path))
        throw Failure(Failure::Action::LoadPicture, path, QStringLiteral("the program was built without it"));
    return Picture{decode(path, path, path), path};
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
    if (QPixmapCache::find(key, &scaled))
        return scaled;
    scaled = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmapCache::insert(key, scaled);
    return scaled;
}

bool RegisterDesignPictures(const QString& rccFile)
{
    return QResource::registerResource(rccFile);
}

} // namespace quillon
