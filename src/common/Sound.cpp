#include "common/Sound.h"

#include "common/ProgramFolder.h"

#include <QSoundEffect>
#include <QUrl>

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

QUrl urlOf(const QString& file)
{
    return file.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + file) : QUrl::fromLocalFile(file);
}

class QtSoundPlayer final : public SoundPlayer {
public:
    QtSoundPlayer()
    {
        // A file that cannot be played is replaced by the default sound, as a missing one is.
        QObject::connect(&effect_, &QSoundEffect::statusChanged, &effect_, [this] {
            if (effect_.status() == QSoundEffect::Error && current_ != kDefaultSound)
                start(kDefaultSound);
        });
    }

    void play(const QString&, const QString& file) override { start(file); }

    void stop() override { effect_.stop(); }

private:
    void start(const QString& file)
    {
        effect_.stop();
        current_ = file;
        effect_.setSource(urlOf(file));
        effect_.play();
    }

    QSoundEffect effect_;
    QString current_;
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
    return std::make_unique<QtSoundPlayer>();
}

} // namespace quillon
