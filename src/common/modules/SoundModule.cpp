// The sound back end, loaded at the first sound: Qt Multimedia's QSoundEffect, one sound at a
// time, a file that cannot be played replaced by the default sound.
#include "common/Sound.h"

#include <QSoundEffect>
#include <QUrl>

namespace {

using quillon::kDefaultSound;

QUrl urlOf(const QString& file)
{
    return file.startsWith(QLatin1Char(':')) ? QUrl(QStringLiteral("qrc") + file) : QUrl::fromLocalFile(file);
}

class QtSoundPlayer final : public quillon::SoundPlayer {
public:
    QtSoundPlayer()
    {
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

extern "C" Q_DECL_EXPORT quillon::SoundPlayer* quillon_make_sound_player()
{
    return new QtSoundPlayer();
}
