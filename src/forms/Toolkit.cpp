#include "forms/Toolkit.h"

#include "common/Pictures.h"

#include <QFont>
#include <QPixmapCache>

namespace forms {

bool InitialiseToolkit(const QString& programFolder)
{
    // Liberation Sans has Arial's metrics, so captions fit their designed boxes.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // Boards show a hundred number pictures and dozens of avatars at once.
    QPixmapCache::setCacheLimit(64 * 1024);
    return quillon::RegisterDesignPictures(programFolder + QStringLiteral("/design.rcc"));
}

} // namespace forms
