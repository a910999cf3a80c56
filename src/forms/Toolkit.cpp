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

#include <memory>
#include <vector>

namespace forms {
namespace {

// The dock is shown and painted before any of this starts.
constexpr int kWarmUpDelayMs = 300;
// Pictures decoded ahead of need wait in the picture cache; past this many bytes the warm-up
// stops, so the start holds little memory for windows that may not be opened today.
constexpr qint64 kWarmUpBudget = 8 * 1024 * 1024;

struct DesignName {
    QString window;
    QString name;
};

// The windows in the order given, each with its background first: it is the largest picture
// and always shown.
std::vector<DesignName> designNames(const QStringList& windows)
{
    const QString background = QStringLiteral("Background");
    std::vector<DesignName> names;
    for (const QString& window : windows) {
        const QStringList files = quillon::DesignPictureNames(window);
        if (files.contains(background))
            names.push_back({window, background});
        for (const QString& name : files) {
            if (name != background)
                names.push_back({window, name});
        }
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

// False once the warm-up has used its budget.
bool warmPicture(const DesignName& design)
{
    if (quillon::PictureCacheUnusedBytes() >= kWarmUpBudget)
        return false;
    try {
        quillon::DesignPicture(design.window, design.name).pixmap();
    } catch (const quillon::Failure&) {
        // Nothing is shown yet; the window that needs the picture reports it.
    }
    return true;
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

void WarmUpNow(const QStringList& windows)
{
    warmFonts();
    for (const DesignName& design : designNames(windows)) {
        if (!warmPicture(design))
            break;
    }
}

void WarmUpWhenIdle(const QStringList& windows)
{
    auto pending = std::make_shared<std::vector<DesignName>>(designNames(windows));
    auto* ticks = new QTimer(QCoreApplication::instance());
    ticks->setInterval(0);
    QObject::connect(ticks, &QTimer::timeout, ticks, [ticks, pending, next = std::size_t{0}]() mutable {
        if (next == pending->size() || !warmPicture((*pending)[next++])) {
            ticks->stop();
            ticks->deleteLater();
        }
    });
    QTimer::singleShot(kWarmUpDelayMs, ticks, [ticks] {
        warmFonts();
        ticks->start();
    });
}

} // namespace forms
