// The sound back end, loaded at the first sound: each sound gets an output stream of its own
// from Qt Multimedia, made when it starts and closed when it is replaced, stopped or played out.
// An output reused for the next sound while it plays starts that sound late, cuts it or leaves
// later ones silent.
#include "common/modules/SoundModule.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QTimer>

#include <memory>

namespace {

using quillon::WavSound;

QAudioFormat formatOf(const WavSound& sound)
{
    static constexpr QAudioFormat::SampleFormat kFormats[] = {QAudioFormat::UInt8, QAudioFormat::Int16,
                                                              QAudioFormat::Int32, QAudioFormat::Float};
    QAudioFormat format;
    format.setSampleFormat(kFormats[int(sound.sample)]);
    format.setChannelCount(sound.channels);
    format.setSampleRate(sound.rate);
    return format;
}

// One sound on its way to the sound server. The output reports it has taken the last sample
// while the server still holds up to a buffer of it: the stream is closed only once that has
// played, so no sound loses its end. Closing it sooner (a new sound, a stop) cuts it at once.
class Playing {
public:
    explicit Playing(const WavSound& sound) : samples_(sound.samples), sink_(formatOf(sound))
    {
        source_.setBuffer(&samples_);
        source_.open(QIODevice::ReadOnly);
        QObject::connect(&sink_, &QAudioSink::stateChanged, &sink_, [this](QAudio::State state) {
            if (state == QAudio::IdleState && source_.atEnd())
                closeOnceHeldHasPlayed();
        });
        sink_.start(&source_);
    }

private:
    void closeOnceHeldHasPlayed()
    {
        constexpr int kServerLagMs = 50;
        const qint64 heldMs = sink_.format().durationForBytes(int(sink_.bufferSize())) / 1000;
        QTimer::singleShot(int(heldMs) + kServerLagMs, &sink_, [this] { sink_.stop(); });
    }

    QByteArray samples_;
    QBuffer source_;
    QAudioSink sink_; // after the source it reads, so closed before it
};

class QtSoundOutput final : public quillon::SoundOutput {
public:
    void play(const WavSound& sound) override
    {
        playing_.reset();
        playing_ = std::make_unique<Playing>(sound);
    }

    void stop() override { playing_.reset(); }

private:
    std::unique_ptr<Playing> playing_;
};

} // namespace

extern "C" Q_DECL_EXPORT quillon::SoundOutput* quillon_make_sound_output()
{
    return new QtSoundOutput();
}
