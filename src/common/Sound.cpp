#include "common/Sound.h"

#include "common/Modules.h"
#include "common/ProgramFolder.h"
#include "common/SystemFiles.h"
#include "common/modules/SoundModule.h"

#include <QResource>
#include <QtEndian>

#include <limits>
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

// The bytes of a file, or of a resource for a path that starts with ':'; nothing when it cannot
// be read.
std::optional<QByteArray> soundFileBytes(const QString& file)
{
    if (file.startsWith(QLatin1Char(':'))) {
        const QResource resource(file);
        return resource.isValid() ? std::optional<QByteArray>(resource.uncompressedData()) : std::nullopt;
    }
    return systemfiles::ReadFile(file);
}

std::optional<WavSound> readSound(const QString& file)
{
    const std::optional<QByteArray> bytes = soundFileBytes(file);
    return bytes ? ReadWav(*bytes) : std::nullopt;
}

const std::optional<WavSound>& defaultSound()
{
    static const std::optional<WavSound> sound = readSound(kDefaultSound);
    return sound;
}

// Qt Multimedia and its codecs are loaded at the first sound, not at start (they are megabytes
// the program would hold from its first minute). Without the module the program stays silent.
class QtSoundPlayer final : public SoundPlayer {
public:
    void play(const QString&, const QString& file) override
    {
        std::optional<WavSound> sound = readSound(file);
        if (!sound)
            sound = defaultSound();
        if (sound && output())
            output_->play(*sound);
    }

    void stop() override
    {
        if (output_)
            output_->stop();
    }

private:
    SoundOutput* output()
    {
        if (!tried_) {
            tried_ = true;
            if (const auto make = QUILLON_MODULE_FUNCTION("sound", quillon_make_sound_output))
                output_.reset(make());
        }
        return output_.get();
    }

    std::unique_ptr<SoundOutput> output_;
    bool tried_ = false;
};

// The fields of a WAV file's "fmt " chunk that say how its samples are stored.
struct WavForm {
    quint16 code = 0;
    quint16 channels = 0;
    quint32 rate = 0;
    quint16 bits = 0;
};

std::optional<WavSound::Sample> sampleOf(const WavForm& form)
{
    constexpr quint16 kPcm = 1, kFloat = 3;
    if (form.code == kPcm && form.bits == 8)
        return WavSound::Sample::UInt8;
    if (form.code == kPcm && form.bits == 16)
        return WavSound::Sample::Int16;
    if (form.code == kPcm && form.bits == 32)
        return WavSound::Sample::Int32;
    if (form.code == kFloat && form.bits == 32)
        return WavSound::Sample::Float;
    return std::nullopt;
}

WavForm readForm(const char* chunk, quint32 size)
{
    WavForm form{qFromLittleEndian<quint16>(chunk), qFromLittleEndian<quint16>(chunk + 2),
                 qFromLittleEndian<quint32>(chunk + 4), qFromLittleEndian<quint16>(chunk + 14)};
    // The extensible form names the real one at the start of its sub-format.
    constexpr quint16 kExtensible = 0xFFFE;
    if (form.code == kExtensible && size >= 26)
        form.code = qFromLittleEndian<quint16>(chunk + 24);
    return form;
}

} // namespace

std::optional<WavSound> ReadWav(const QByteArray& file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<WavForm> form;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const char* chunk = file.constData() + at + 8;
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        const qsizetype held = std::min<qint64>(size, file.size() - at - 8);
        const QByteArray id = file.mid(at, 4);
        if (id == "fmt " && held >= 16) {
            form = readForm(chunk, quint32(held));
        } else if (id == "data") {
            // A data chunk cut short (a recorder that never wrote its size) plays what it holds.
            const std::optional<WavSound::Sample> sample = form ? sampleOf(*form) : std::nullopt;
            // A rate that no int holds would reach the sound module negative.
            if (!sample || form->channels == 0 || form->rate == 0 || form->rate > quint32(std::numeric_limits<int>::max()))
                return std::nullopt;
            const qsizetype frame = qsizetype(form->channels) * form->bits / 8;
            return WavSound{*sample, form->channels, int(form->rate), file.mid(at + 8, held - held % frame)};
        }
        at += 8 + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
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
    return std::make_unique<QtSoundPlayer>();
}

} // namespace quillon
