// How loud a phrase or an effect sounds: one measure for every sound the class hears, so that
// each is levelled to the same loudness when it is made.
#pragma once

#include <QtGlobal>

namespace assetgen {

// Every phrase and effect is levelled to this loudness (dBFS, loudness() below).
constexpr double kLoudness = -19.0;
// And its peaks kept below this (dBFS), clear of clipping.
constexpr double kHighestPeak = -1.0;

// The RMS of the sounding part, in dBFS (a full-scale sine is -3): the mean power of the
// 50 ms blocks louder than -50 dBFS and within 20 dB of those blocks' mean, so the pauses
// between words and an effect's fading tail do not count. -100 for silence.
double loudness(const qint16* samples, qsizetype count, int rate);

// The loudest sample, in dBFS.
double peak(const qint16* samples, qsizetype count);

}  // namespace assetgen
