// Speech and effects, written as mono 22050 Hz WAV files: English phrases spoken by Festival's
// HTS voice, French ones by espeak-ng, effects made by sox.
#pragma once

#include <QString>
#include <QStringList>

#include "manifest.h"

namespace assetgen {

struct SoundTools {
    QString festival;
    QString espeak;    // espeak-ng
    QString sox;
};

// The effect styles that makeSounds() knows (kind "effect").
const QStringList& effectStyles();

// One file to make: its manifest row and where it goes.
struct SoundJob {
    Asset asset;
    QString target;
};

// Makes the WAV files of sound and effect rows, many at once: the failures, one line each.
QStringList makeSounds(const QList<SoundJob>& jobs, const SoundTools& tools);

}  // namespace assetgen
