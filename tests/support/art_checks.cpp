/*
 * Scores how well lettering stands out from the pixels round it, and how far a control's picture
 * differs in colour from what lies beneath. Both measures on a control grab the same rectangle of
 * its window twice, with the control and without it, and work from the pixels that differ. For a
 * caption, those pixels become the letter mask handed to ContrastOfWords, with the grab without
 * the label as the picture.
 */
#include "support/art_checks.h"

#include "forms/Controls.h"
#include "forms/Form.h"
#include "palette.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quillon::test {
namespace {

// Whether any pixel of `letters` within one pixel of (x, y) is set.
bool nearLetters(const QImage& letters, int x, int y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (letters.valid(p) && qAlpha(letters.pixel(p)) > 0)
                return true;
        }
    return false;
}

} // namespace

QString WordsContrast::describe() const
{
    return QStringLiteral("%1 of %2 ground pixels under %3:1, the worst %4:1")
        .arg(unreadable)
        .arg(groundPixels)
        .arg(kReadable)
        .arg(worst, 0, 'f', 2);
}

WordsContrast ContrastOfWords(const QImage& picture, const QImage& letters, const QRect& area, const QColor& colour)
{
    // With no ground pixel counted the defaults stand, and readable() holds because 0 * 50 <= 0.
    WordsContrast result;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor ground = picture.pixelColor(x, y);
            // A translucent pixel has no final colour to measure, and one touching a letter may
            // hold its softened edge, so neither counts as ground.
            if (ground.alpha() < 255 || nearLetters(letters, x, y))
                continue;
            const double c = assetgen::contrast(colour, ground);
            ++result.groundPixels;
            // The comparison adds 1 or 0; a contrast of exactly 4.5 counts as readable.
            result.unreadable += c < kReadable;
            result.worst = std::min(result.worst, c);
        }
    return result;
}

namespace {

// The control's pixels in its window as shown, and as they are with the control hidden.
std::pair<QImage, QImage> withAndWithout(forms::Control& control)
{
    QWidget* window = control.form()->widget();
    const QRect at(control.widget()->mapTo(window, control.widget()->rect().topLeft()), control.widget()->rect().size());
    const QImage with = window->grab(at).toImage().convertToFormat(QImage::Format_ARGB32);
    // Both grabs use the same rectangle, so a pixel has the same coordinates in each and can be
    // compared directly.
    control.setVisible(false);
    const QImage without = window->grab(at).toImage().convertToFormat(QImage::Format_ARGB32);
    // The control ends up shown, even if it was hidden on entry.
    control.setVisible(true);
    return {with, without};
}

} // namespace

WordsContrast ContrastOfCaption(forms::Label& label)
{
    const auto [with, without] = withAndWithout(label);
    QImage letters(with.size(), QImage::Format_ARGB32);
    letters.fill(Qt::transparent);
    // Starts null and grows to bound the differing pixels; if none differ it stays null, and
    // ContrastOfWords visits no pixels.
    QRect drawn;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                letters.setPixel(x, y, qRgba(0, 0, 0, 255));
                drawn |= QRect(x, y, 1, 1);
            }
    WordsContrast result = ContrastOfWords(without, letters, drawn, label.foreColor());
    result.letters = drawn;
    return result;
}

double DistanceFromGround(forms::Control& control)
{
    const auto [with, without] = withAndWithout(control);
    double sum[2][3] = {};
    int count = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) {
            const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
            if (a == b)
                continue; // a clear corner: the ground shows
            ++count;
            // Row 0 sums the picture's pixels and row 1 the ground at the same places, so one
            // count serves both means.
            for (int k = 0; k < 2; ++k) {
                const QRgb p = k ? b : a;
                sum[k][0] += qRed(p), sum[k][1] += qGreen(p), sum[k][2] += qBlue(p);
            }
        }
    if (count == 0)
        return std::numeric_limits<double>::infinity(); // nothing of it shows: covered, or out of view
    double square = 0;
    // Mean differences of 3, 4 and 0 in red, green and blue give a distance of 5.
    for (int c = 0; c < 3; ++c)
        square += std::pow((sum[0][c] - sum[1][c]) / count, 2);
    return std::sqrt(square);
}

int ColourDistance(const QColor& a, const QColor& b)
{
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue()),
                     std::abs(a.alpha() - b.alpha())});
}

} // namespace quillon::test
