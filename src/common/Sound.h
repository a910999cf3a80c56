#pragma once
// Sounds: one WAV at a time, started by its relative path and never waited for.
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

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

// Reads each file and plays it through the sound module (Qt Multimedia, loaded at the first
// sound); a file it cannot read or play gives the default sound. Silent when the machine has
// no sound server or the module is missing.
std::unique_ptr<SoundPlayer> MakeQtSoundPlayer();

// The samples of a WAV file, as the sound module plays them.
struct WavSound {
    enum class Sample { UInt8, Int16, Int32, Float };
    Sample sample = Sample::Int16;
    int channels = 0;
    int rate = 0;
    QByteArray samples; // whole frames only
};

// A WAV file of 8, 16 or 32-bit PCM or 32-bit float samples; nothing for any other file.
std::optional<WavSound> ReadWav(const QByteArray& file);

// What the sound module makes (quillon_make_sound_output): an output that plays one sound at a
// time. Playing stops the sound playing at once; a sound plays to its last sample.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    virtual void play(const WavSound& sound) = 0;
    virtual void stop() = 0;
};

} // namespace quillon
