#include "forms/Toolkit.h"

#include "common/Failure.h"
#include "common/Pictures.h"
#include "forms/Message.h"
#include "forms/Units.h"

#include <cstdio>

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTimer>

#include <vector>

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

// Each size of a font is loaded the first time a caption is measured or drawn in it, a
// millisecond or so apiece: the designs' captions are bold from 10 to 40 pixels, and a name
// shrunk to fit its box takes any size down to the smallest legible one.
struct FontSize {
    bool bold;
    int pixels;
};

std::vector<FontSize> designFontSizes()
{
    std::vector<FontSize> sizes;
    for (int pixels = 10; pixels <= 40; ++pixels)
        sizes.push_back({true, pixels});
    for (int pixels = 10; pixels <= 24; ++pixels)
        sizes.push_back({false, pixels});
    return sizes;
}

void loadFontSize(const FontSize& size)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size.pixels);
    font.setBold(size.bold);
    QFontMetricsF(font).horizontalAdvance(QStringLiteral("Ag"));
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
    for (const FontSize& size : designFontSizes())
        loadFontSize(size);
}

void WarmUpWhenIdle()
{
    // A size per turn of the event loop, so a click meanwhile waits for one at most.
    auto* ticks = new QTimer(QCoreApplication::instance());
    ticks->setInterval(0);
    QObject::connect(ticks, &QTimer::timeout, ticks, [ticks, sizes = designFontSizes(), next = std::size_t{0}]() mutable {
        if (next == sizes.size()) {
            ticks->stop();
            ticks->deleteLater();
            return;
        }
        loadFontSize(sizes[next++]);
    });
    QTimer::singleShot(kWarmUpDelayMs, ticks, [ticks] {
        warmFonts();
        ticks->start();
    });
}

} // namespace forms
