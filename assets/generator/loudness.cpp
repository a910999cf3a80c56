/*
 * Measures 16-bit samples in decibels below full scale: loudness averages the power of short
 * blocks in two passes, the second leaving out blocks far below the first mean, while peak looks
 * at single samples.
 */
#include "loudness.h"

#include <QList>
#include <QtMath>
#include <algorithm>

namespace assetgen {

namespace {

double decibels(double power) { return power > 0 ? 10 * std::log10(power) : -100; }

}  // namespace

double loudness(const qint16* samples, qsizetype count, int rate) {
    const qsizetype block = std::max<qsizetype>(1, rate / 20);
    QList<double> powers;  // of each whole block, a short sound's whole length counting as one
    for (qsizetype start = 0; start < count; start += block) {
        const qsizetype end = std::min(count, start + block);
        // A last partial block is dropped unless it is the only one.
        if (end - start < block && !powers.isEmpty()) break;
        double sum = 0;
        for (qsizetype i = start; i < end; ++i) sum += double(samples[i]) * samples[i];
        powers << sum / double(end - start) / (32768.0 * 32768.0);
    }
    auto meanAbove = [&powers](double floor) {
        double sum = 0;
        int n = 0;
        for (const double p : powers)
            if (decibels(p) > floor) sum += p, ++n;
        return n ? sum / n : 0.0;
    };
    const double sounding = meanAbove(-50);
    if (sounding == 0) return -100;
    // A first mean of -20 dB sets the second floor at -40 dB.
    return decibels(meanAbove(decibels(sounding) - 20));
}

double peak(const qint16* samples, qsizetype count) {
    int highest = 0;
    // Widened to int first, since 32768 does not fit a qint16.
    for (qsizetype i = 0; i < count; ++i) highest = std::max(highest, qAbs(int(samples[i])));
    return highest ? 20 * std::log10(highest / 32768.0) : -100;
}

}  // namespace assetgen
