#include "common/Sound.h"

#include "common/Modules.h"
#include "common/ProgramFolder.h"

#include <optional>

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
// the program would hold from its first minute). Without the module the program stays silent.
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

} // namespace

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
    return std::make_unique<DeferredSoundPlayer>();
}

} // namespace quillon
