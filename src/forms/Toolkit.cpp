#include "forms/Toolkit.h"

#include "common/Failure.h"
#include "common/Pictures.h"
#include "forms/Message.h"
#include "forms/Units.h"

#include <cstdio>

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTimer>

namespace forms {
namespace {

// The dock is shown and painted before any of this starts.
constexpr int kWarmUpDelayMs = 300;

// The first caption drawn loads the font database and the font's glyphs.
void warmFonts()
{
    QImage scratch(160, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    for (const bool bold : {false, true}) {
        painter.setFont(DesignFont(QStringLiteral("Arial"), 12, bold));
        painter.drawText(0, 24, QStringLiteral("Student Name 0123456789"));
    }
}

} // namespace

bool InitialiseToolkit(const QString& programFolder)
{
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

void WarmUpNow()
{
    warmFonts();
}

void WarmUpWhenIdle()
{
    QTimer::singleShot(kWarmUpDelayMs, QCoreApplication::instance(), [] { warmFonts(); });
}

} // namespace forms
