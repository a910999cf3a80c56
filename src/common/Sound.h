#pragma once
// Sounds: one WAV at a time, started by its relative path and never waited for.
#include <QString>
#include <memory>

namespace quillon {

// The default sound, played in place of a missing or unplayable file.
inline const QString kDefaultSound = QStringLiteral(":/design/DefaultSound.wav");

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // `relative` is the program's path; `file` is the file to play (kDefaultSound when the
    // requested one is missing). Starting a sound replaces the one playing.
    virtual void play(const QString& relative, const QString& file) = 0;
    virtual void stop() = 0;
};

// Plays `ProgramFolder` + relative path asynchronously. A path without an extension also
// tries ".WAV". Never fails: a missing file plays the default sound.
void PlaySoundFile(const QString& relative);
void StopAllSound();

// The player in use; the program installs the Qt one, tests a recorder.
void SetSoundPlayer(std::unique_ptr<SoundPlayer> player);
SoundPlayer& CurrentSoundPlayer();

// Plays through Qt Multimedia, loaded at the first sound; silent when the machine has no audio
// output or the sound module is missing.
std::unique_ptr<SoundPlayer> MakeQtSoundPlayer();

} // namespace quillon
