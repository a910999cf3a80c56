#include "forms/Toolkit.h"

#include "common/Failure.h"
#include "common/Pictures.h"
#include "forms/Message.h"

#include <cstdio>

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
    // A failure is told to the teacher in a message that never waits, and logged.
    quillon::SetFailureSink([](const quillon::Failure& failure, const QString& doing) {
        const QString message = quillon::FailureMessage(failure, doing);
        std::fprintf(stderr, "quillon: %s\n", qPrintable(message));
        ShowMessage(QStringLiteral("Quillon"), message, MessageKind::Warning);
    });
    return quillon::RegisterDesignPictures(programFolder + QStringLiteral("/design.rcc"));
}

} // namespace forms
