// Speech with espeak-ng and effects with sox, written as mono 22050 Hz WAV files.
#pragma once

#include <QString>
#include <QStringList>

#include "manifest.h"

namespace assetgen {

struct SoundTools {
    QString espeak;  // espeak-ng
    QString sox;
};

// The effect styles that makeSound() knows (kind "effect").
const QStringList& effectStyles();

// Makes the WAV file at target; returns an error text, empty on success.
QString makeSound(const Asset& asset, const QString& target, const SoundTools& tools);

}  // namespace assetgen
