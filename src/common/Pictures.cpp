#include "common/Pictures.h"

#include "common/Failure.h"
#include "common/ProgramFolder.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>

namespace quillon {
namespace {

// Decoded pictures are kept by file and modification time: boards show the same number
// pictures over and over.
QPixmap decode(const QString& file, const QString& shownPath)
{
    const QFileInfo info(file);
    const QString key = file + QLatin1Char('@') + QString::number(info.lastModified().toMSecsSinceEpoch());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    QImageReader reader(file);
    reader.setDecideFormatFromContent(true);
    const QImage image = reader.read();
    if (image.isNull())
        throw Failure(Failure::Action::LoadPicture, shownPath, QStringLiteral("it is not a picture (%1)").arg(reader.errorString()));
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace

Picture LoadPictureFile(const QString& relative)
{
    return Picture{decode(ResolvePathFor(Failure::Action::LoadPicture, relative), relative), relative};
}

Picture DesignPicture(const QString& window, const QString& name)
{
    const QString path = QStringLiteral(":/design/%1/%2.png").arg(window, name);
    if (!QFileInfo::exists(path))
        throw Failure(Failure::Action::LoadPicture, path, QStringLiteral("the program was built without it"));
    return Picture{decode(path, path), path};
}

bool RegisterDesignPictures(const QString& rccFile)
{
    return QResource::registerResource(rccFile);
}

} // namespace quillon
