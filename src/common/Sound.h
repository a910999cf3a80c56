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

// A window on its way to the screen holds back the sound asked for meanwhile (the phrase its
// opening plays), under a player made by HeldUntilDrawn: the sound starts once the window is
// drawn, or a quarter of a second after the first hold at the latest. Starting a sound, the
// first above all, sets up the audio output: milliseconds the window would otherwise wait for.
// Each hold is let go of once.
void HoldSoundWhileAWindowOpens();
void LetGoOfSound();
// `player`, each sound started after the event that asks for it and while no window holds
// sounds back.
std::unique_ptr<SoundPlayer> HeldUntilDrawn(std::unique_ptr<SoundPlayer> player);

// The player in use; the program installs the Qt one, tests a recorder.
void SetSoundPlayer(std::unique_ptr<SoundPlayer> player);
SoundPlayer& CurrentSoundPlayer();

// Plays through Qt Multimedia, loaded at the first sound; silent when the machine has no audio
// output or the sound module is missing. Held until drawn.
std::unique_ptr<SoundPlayer> MakeQtSoundPlayer();

} // namespace quillon
