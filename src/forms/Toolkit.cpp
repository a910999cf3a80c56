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
#include <QPixmapCache>
#include <QTimer>

#include <memory>
#include <vector>

namespace forms {
namespace {

// The dock is shown and painted before any of this starts.
constexpr int kWarmUpDelayMs = 300;

struct DesignName {
    QString window;
    QString name;
};

std::vector<DesignName> designNames(const QStringList& windows)
{
    std::vector<DesignName> names;
    for (const QString& window : windows) {
        for (const QString& name : quillon::DesignPictureNames(window))
            names.push_back({window, name});
    }
    return names;
}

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

void warmPicture(const DesignName& design)
{
    try {
        quillon::DesignPicture(design.window, design.name);
    } catch (const quillon::Failure&) {
        // Nothing is shown yet; the window that needs the picture reports it.
    }
}

} // namespace

bool InitialiseToolkit(const QString& programFolder)
{
    // Liberation Sans has Arial's metrics, so captions fit their designed boxes.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    // Boards show a hundred number pictures and dozens of avatars at once.
    QPixmapCache::setCacheLimit(64 * 1024);
    // A failure is told to the teacher in a message that never waits, and logged.
    quillon::SetFailureSink([](const quillon::Failure& failure, const QString& doing, const QString& outcome) {
        const QString message = quillon::FailureMessage(failure, doing, outcome);
        std::fprintf(stderr, "quillon: %s\n", qPrintable(message));
        ShowMessage(QStringLiteral("Quillon"), message, MessageKind::Warning);
    });
    return quillon::RegisterDesignPictures(programFolder + QStringLiteral("/design.rcc"));
}

void WarmUpNow(const QStringList& windows)
{
    warmFonts();
    for (const DesignName& design : designNames(windows))
        warmPicture(design);
}

void WarmUpWhenIdle(const QStringList& windows)
{
    auto pending = std::make_shared<std::vector<DesignName>>(designNames(windows));
    auto* ticks = new QTimer(QCoreApplication::instance());
    ticks->setInterval(0);
    QObject::connect(ticks, &QTimer::timeout, ticks, [ticks, pending, next = std::size_t{0}]() mutable {
        if (next == pending->size()) {
            ticks->stop();
            ticks->deleteLater();
            return;
        }
        warmPicture((*pending)[next++]);
    });
    QTimer::singleShot(kWarmUpDelayMs, ticks, [ticks] {
        warmFonts();
        ticks->start();
    });
}

} // namespace forms
