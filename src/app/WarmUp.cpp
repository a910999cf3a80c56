// The start-up's warm-up: what the first caption, text box, drag or list would otherwise wait
// for is loaded while the program waits for the teacher.
#include "app/WarmUp.h"

#include "forms/Units.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <vector>

namespace quillon {
namespace {

// The dock is shown and painted before any of this starts.
constexpr int kWarmUpDelayMs = 300;

// The first caption drawn loads the font database and the font's glyphs; the first text box or
// list, the toolkit's own font and the faces that stand in for its missing letters.
void warmFonts()
{
    QImage scratch(160, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    for (const bool bold : {false, true}) {
        painter.setFont(forms::DesignFont(QStringLiteral("Arial"), 12, bold));
        painter.drawText(0, 24, QStringLiteral("Student Name 0123456789"));
    }
    painter.setFont(QApplication::font());
    painter.drawText(0, 24, QStringLiteral("Student Name 0123456789"));
}

// Each pointer the windows show (a text box's, a drag's, the arrow a drag ends with, the busy
// one) is read from the pointer theme's files the first time it is shown: the first text box
// the pointer rests on, or the first drag, would wait for them. Shown once on a window never
// put on the screen, each is kept by the toolkit from then on.
void warmPointers()
{
    QWindow window;
    window.create();
    for (const Qt::CursorShape shape : {Qt::IBeamCursor, Qt::SizeAllCursor, Qt::ArrowCursor, Qt::WaitCursor})
        window.setCursor(shape);
}

// Each size of a font is loaded the first time a caption is measured or drawn in it, a
// millisecond or so apiece: the designs' captions are bold from 10 to 40 pixels, a few titles
// and counts larger, and a caption shrunk to fit its box (a name, or a title from 72 points) is
// tried at sizes down from its own. The sizes names are drawn in have their letters drawn once
// too. The sizes most windows open with come first.
struct FontSize {
    bool bold;
    int pixels;
    bool drawn = false;
};

constexpr int kLargestNamePixels = 19;
// The lists, counts and titles that windows open with: 16, 18, 20, 22 and 24 points.
constexpr int kListAndCountPixels[] = {21, 24, 27, 29, 32};

std::vector<FontSize> designFontSizes()
{
    std::vector<FontSize> sizes;
    for (int pixels = 10; pixels <= 40; ++pixels) {
        const bool drawn = pixels <= kLargestNamePixels || std::ranges::find(kListAndCountPixels, pixels) != std::end(kListAndCountPixels);
        sizes.push_back({true, pixels, drawn});
    }
    // 36, 42, 48 and 72 points, then the sizes between.
    constexpr int kTitlePixels[] = {48, 56, 64, 96};
    for (int pixels : kTitlePixels)
        sizes.push_back({true, pixels});
    for (int pixels = 10; pixels <= 24; ++pixels)
        sizes.push_back({false, pixels});
    for (int pixels = 41; pixels < 96; ++pixels) {
        if (std::ranges::find(kTitlePixels, pixels) == std::end(kTitlePixels))
            sizes.push_back({true, pixels});
    }
    // Plain type of 20 to 27 points, and 48.
    for (int pixels : {27, 28, 32, 35, 36, 64})
        sizes.push_back({false, pixels});
    return sizes;
}

// The letters of names and captions: measuring them once loads each one's metrics at the size,
// which every later measure of a caption at that size then finds (loading a letter costs as
// much as measuring a whole name).
const QString kCommonLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 -'.,!?");

void loadFontSize(const FontSize& size)
{
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(size.pixels);
    font.setBold(size.bold);
    QFontMetricsF(font).horizontalAdvance(kCommonLetters);
    if (!size.drawn)
        return;
    // Letters land between pixels as well as on them, and each place is drawn apart.
    QImage scratch(8 * size.pixels * 8, 2 * size.pixels, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&scratch);
    painter.setFont(font);
    for (const double quarter : {0.0, 0.25, 0.5, 0.75})
        painter.drawText(QPointF(quarter, size.pixels), kCommonLetters);
}

} // namespace

void WarmUpNow()
{
    warmFonts();
    warmPointers();
    for (const FontSize& size : designFontSizes())
        loadFontSize(size);
}

void WarmUpWhenIdle()
{
    // A size per turn of the event loop, so a click meanwhile waits for one at most.
    auto* ticks = new QTimer(QCoreApplication::instance());
    ticks->setInterval(0);
    QObject::connect(ticks, &QTimer::timeout, ticks, [ticks, sizes = designFontSizes(), next = std::size_t{0}]() mutable {
        if (next < sizes.size()) {
            loadFontSize(sizes[next++]);
            return;
        }
        ticks->stop();
        ticks->deleteLater();
    });
    QTimer::singleShot(kWarmUpDelayMs, ticks, [ticks] {
        warmFonts();
        QTimer::singleShot(0, ticks, [ticks] {
            warmPointers();
            ticks->start();
        });
    });
}

} // namespace quillon
