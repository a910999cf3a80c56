#include "common/Sound.h"

#include "common/Modules.h"
#include "common/ProgramFolder.h"

#include <QTimer>

#include <optional>
#include <utility>

namespace quillon {
namespace {

class SilentPlayer final : public SoundPlayer {
public:
    void play(const QString&, const QString&) override {}
    void stop() override {}
};

std::unique_ptr<SoundPlayer>& player()
{
    static std::unique_ptr<SoundPlayer> current = std::make_unique<SilentPlayer>();
    return current;
}

// Qt Multimedia and its codecs are loaded at the first sound, not at start (they are megabytes
// the program would hold from its first minute): a window's opening sound starts once the
// window is drawn, so the loading never holds a window up. Without the module the program
// stays silent.
class DeferredSoundPlayer final : public SoundPlayer {
public:
    void play(const QString& relative, const QString& file) override { backEnd().play(relative, file); }

    void stop() override
    {
        if (loaded_)
            loaded_->stop();
    }

private:
    SoundPlayer& backEnd()
    {
        if (!loaded_) {
            using Make = SoundPlayer* (*)();
            const auto make = reinterpret_cast<Make>(ModuleFunction("sound", "quillon_make_sound_player"));
            loaded_.reset(make ? make() : new SilentPlayer());
        }
        return *loaded_;
    }

    std::unique_ptr<SoundPlayer> loaded_;
};

// The windows on their way to the screen, and which hold the latest limit belongs to.
struct Holds {
    int windows = 0;
    int round = 0;
};

Holds& holds()
{
    static Holds held;
    return held;
}

constexpr int kLongestHoldMs = 250;

class HeldSoundPlayer final : public SoundPlayer {
public:
    explicit HeldSoundPlayer(std::unique_ptr<SoundPlayer> player) : player_(std::move(player)) {}

    void play(const QString& relative, const QString& file) override
    {
        held_ = {relative, file};
        resumeAfterThisEvent();
    }

    void stop() override
    {
        held_.reset();
        player_->stop();
    }

    // Starts the sound held back, unless a window still holds it.
    void resume()
    {
        if (!held_ || holds().windows > 0)
            return;
        const auto [relative, file] = *std::exchange(held_, std::nullopt);
        player_->play(relative, file);
    }

    // After the event that asked for a sound or let go of the last hold (a paint, so its drawing
    // reaches the screen first).
    static void resumeAfterThisEvent()
    {
        QTimer::singleShot(0, [] {
            if (auto* held = dynamic_cast<HeldSoundPlayer*>(player().get()))
                held->resume();
        });
    }

private:
    std::unique_ptr<SoundPlayer> player_;
    std::optional<std::pair<QString, QString>> held_;
};

} // namespace

void HoldSoundWhileAWindowOpens()
{
    Holds& held = holds();
    if (held.windows++ > 0)
        return;
    // A window that is never drawn (hidden at once, or never mapped) holds nothing for long.
    QTimer::singleShot(kLongestHoldMs, [round = ++held.round] {
        if (holds().round == round && holds().windows > 0) {
            holds().windows = 0;
            HeldSoundPlayer::resumeAfterThisEvent();
        }
    });
}

void LetGoOfSound()
{
    Holds& held = holds();
    if (held.windows == 0 || --held.windows > 0)
        return;
    HeldSoundPlayer::resumeAfterThisEvent();
}

std::unique_ptr<SoundPlayer> HeldUntilDrawn(std::unique_ptr<SoundPlayer> player)
{
    return std::make_unique<HeldSoundPlayer>(std::move(player));
}

void PlaySoundFile(const QString& relative)
{
    std::optional<QString> file = FindPath(relative);
    const QString name = relative.section(QLatin1Char('\\'), -1);
    if (!file && !name.contains(QLatin1Char('.')))
        file = FindPath(relative + QStringLiteral(".WAV"));
    player()->play(relative, file.value_or(kDefaultSound));
}

void StopAllSound()
{
    player()->stop();
}

void SetSoundPlayer(std::unique_ptr<SoundPlayer> next)
{
    player() = next ? std::move(next) : std::make_unique<SilentPlayer>();
}

SoundPlayer& CurrentSoundPlayer()
{
    return *player();
}

std::unique_ptr<SoundPlayer> MakeQtSoundPlayer()
{
    return HeldUntilDrawn(std::make_unique<DeferredSoundPlayer>());
}

} // namespace quillon
