#include "forms/Toolkit.h"

#include "common/Failure.h"
#include "common/Pictures.h"
#include "forms/Message.h"

#include <QFont>

#include <cstdio>

namespace forms {

bool InitialiseToolkit(const QString& programFolder)
{
    InstallAccessibility();
    // Liberation Sans has Arial's metrics, so captions fit their designed boxes.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // A failure is told to the teacher in a message that never waits, and logged.
    quillon::SetFailureSink([](const quillon::Failure& failure, const QString& doing, const QString& outcome) {
        const QString message = quillon::FailureMessage(failure, doing, outcome);
        std::fprintf(stderr, "quillon: %s\n", qPrintable(message));
        ShowMessage(QStringLiteral("Quillon"), message, MessageKind::Warning);
    });
    return quillon::RegisterDesignPictures(programFolder + QStringLiteral("/design.rcc"));
}

} // namespace forms
