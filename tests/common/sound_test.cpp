// Sounds: the WAV files the program can play, and sounds through a real sound server. That suite
// starts a PulseAudio server of its own on a null sink, the program plays through its real sound
// module, and the sink's monitor is recorded and matched, sample for sample, against the files
// asked for.
#include "support/TestProgram.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QResource>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>

namespace quillon::test {
namespace {

// The test's sounds and the sink share one form, so the monitor gives each file's samples back
// as they are.
constexpr int kRate = 22050;
using Samples = std::vector<qint16>;

qint64 msOf(qint64 samples)
{
    return samples * 1000 / kRate;
}

// How a WAV file stores its samples, as its "fmt " chunk says.
struct SampleForm {
    quint16 code = 1; // PCM
    quint16 channels = 1;
    quint32 rate = kRate;
    quint16 bits = 16;
};

void put(QByteArray& file, quint32 value, int bytes)
{
    const quint32 little = qToLittleEndian(value);
    file.append(reinterpret_cast<const char*>(&little), bytes);
}

// A WAV file of the bytes: `chunks` before its data, whose size it gives as `dataSize` when set.
QByteArray wavFile(const QByteArray& data, SampleForm form = {}, const QByteArray& chunks = {}, std::optional<quint32> dataSize = {})
{
    QByteArray file("WAVEfmt ");
    put(file, 16, 4);
    put(file, form.code, 2);
    put(file, form.channels, 2);
    put(file, form.rate, 4);
    put(file, form.rate * form.channels * form.bits / 8, 4);
    put(file, form.channels * form.bits / 8, 2);
    put(file, form.bits, 2);
    file += chunks + "data";
    put(file, dataSize.value_or(quint32(data.size())), 4);
    file += data;
    QByteArray riff("RIFF");
    put(riff, quint32(file.size()), 4);
    return riff + file;
}

QByteArray bytesOf(const Samples& samples)
{
    QByteArray bytes;
    for (const qint16 sample : samples)
        put(bytes, quint16(sample), 2);
    return bytes;
}

QByteArray wavFile(const Samples& samples)
{
    return wavFile(bytesOf(samples));
}

// A tone of its own pitch, so no sound's samples can pass for another's.
Samples tone(int hertz, int ms)
{
    Samples samples(std::size_t(kRate * ms / 1000));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = qint16(std::lround(12000 * std::sin(2 * M_PI * hertz * double(i) / kRate)));
    return samples;
}

Samples samplesOf(const WavSound& sound)
{
    Samples samples(std::size_t(sound.samples.size() / 2));
    std::memcpy(samples.data(), sound.samples.constData(), samples.size() * 2);
    return samples;
}

struct WavCase {
    const char* what;
    QByteArray file;
    std::optional<WavSound::Sample> sample; // nothing: not played
    int channels = 1;
    QByteArray samples;
};

// The extensible form, naming 16-bit PCM as its sub-format.
QByteArray extensible()
{
    QByteArray file = wavFile(QByteArray("\x01\x02\x03\x04", 4), {0xFFFE, 2});
    QByteArray extension;
    put(extension, 22, 2);
    put(extension, 16, 2);
    put(extension, 3, 4);
    extension += QByteArray("\x01\0\0\0\0\0\x10\0\x80\0\0\xAA\0\x38\x9B\x71", 16);
    file.replace(16, 4, QByteArray("\x28\0\0\0", 4)); // the "fmt " chunk's size: 40
    file.insert(36, extension);
    return file;
}

TEST(WavFiles, PcmAndFloatSamplesArePlayedAndOtherFormsAreNot)
{
    const QByteArray four("\x01\x02\x03\x04", 4);
    const WavCase cases[] = {
        {"16-bit mono", wavFile(four), WavSound::Sample::Int16, 1, four},
        {"8-bit stereo", wavFile(four, {1, 2, 11025, 8}), WavSound::Sample::UInt8, 2, four},
        {"32-bit stereo, half a frame over", wavFile(four + "\x05\x06\x07\x08\x09", {1, 2, kRate, 32}), WavSound::Sample::Int32, 2,
         four + "\x05\x06\x07\x08"},
        {"32-bit float", wavFile(four, {3, 1, kRate, 32}), WavSound::Sample::Float, 1, four},
        {"extensible 16-bit", extensible(), WavSound::Sample::Int16, 2, four},
        {"an odd chunk before the data", wavFile(four, {}, QByteArray("LIST\x03\0\0\0abc\0", 12)), WavSound::Sample::Int16, 1, four},
        {"a data size longer than the file", wavFile(four, {}, {}, 0xFFFFFFFF), WavSound::Sample::Int16, 1, four},
        {"IMA ADPCM", wavFile(four, {0x11, 1, kRate, 4}), std::nullopt, 0, {}},
        {"24-bit", wavFile(four + "\x05\x06", {1, 1, kRate, 24}), std::nullopt, 0, {}},
        {"no channel", wavFile(four, {1, 0}), std::nullopt, 0, {}},
        {"a rate no int holds", wavFile(four, {1, 1, 0xAC440000}), std::nullopt, 0, {}},
        {"no data", wavFile(four).chopped(12), std::nullopt, 0, {}},
        {"not a WAV file", QByteArray("ID3\x03 an MP3 file"), std::nullopt, 0, {}},
        {"empty", QByteArray(), std::nullopt, 0, {}},
    };
    for (const WavCase& wav : cases) {
        SCOPED_TRACE(wav.what);
        const std::optional<WavSound> sound = ReadWav(wav.file);
        ASSERT_EQ(sound.has_value(), wav.sample.has_value());
        if (!sound)
            continue;
        EXPECT_EQ(sound->sample, *wav.sample);
        EXPECT_EQ(sound->channels, wav.channels);
        EXPECT_EQ(sound->samples, wav.samples);
    }
}

// A PulseAudio server of the test's own: its folders, its socket, one null sink that never
// rewinds (what its monitor records is what it played), no other program's server or bus.
class PrivateServer {
public:
    // Why it could not start; empty once it runs.
    QString start()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (daemon.isEmpty())
            return QStringLiteral("pulseaudio is not installed (tools/install-deps.sh installs it)");
        if (!dir_.isValid())
            return QStringLiteral("no temporary folder for the sound server");
        QFile config(dir_.filePath(QStringLiteral("client.conf")));
        if (!config.open(QIODevice::WriteOnly) || config.write("autospawn = no\n") < 0)
            return QStringLiteral("cannot write %1").arg(config.fileName());
        config.close();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
            environment.insert(QLatin1String(name), dir_.path());
        for (const char* name : {"PULSE_SERVER", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY"})
            environment.remove(QLatin1String(name));
        daemon_.setProcessEnvironment(environment);
        daemon_.setProcessChannelMode(QProcess::MergedChannels);
        daemon_.start(daemon, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--use-pid-file=no"),
                               QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--realtime=no"),
                               QStringLiteral("--high-priority=no"), QStringLiteral("--log-target=stderr"),
                               QStringLiteral("--log-level=error"), QStringLiteral("-L"),
                               QStringLiteral("module-null-sink sink_name=quillon rate=%1 channels=1 format=s16le norewinds=1").arg(kRate),
                               QStringLiteral("-L"),
                               QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket()});
        const bool listening = QTest::qWaitFor(
            [this] { return QFileInfo::exists(socket()) || daemon_.state() == QProcess::NotRunning; }, 10000);
        if (!listening || daemon_.state() == QProcess::NotRunning)
            return QStringLiteral("pulseaudio did not start: %1").arg(QString::fromLocal8Bit(daemon_.readAll()).trimmed());
        return {};
    }

    void stop()
    {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }

    // How a client finds this server and no other, and never starts one of its own.
    void pointAtIt(QProcessEnvironment& environment) const
    {
        environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket());
        environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"), dir_.filePath(QStringLiteral("client.conf")));
        environment.insert(QStringLiteral("PULSE_COOKIE"), dir_.filePath(QStringLiteral("cookie")));
    }

private:
    QString socket() const { return dir_.filePath(QStringLiteral("native")); }

    QTemporaryDir dir_;
    QProcess daemon_;
};

// The sink's monitor from the moment it starts, and when each sample was played by the test's
// clock. A piece of the recording arrives after its samples were played, never before, so the
// earliest piece fixes the clock of the first sample; a late one only makes sounds look later.
class Monitor {
public:
    explicit Monitor(const PrivateServer& server)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        server.pointAtIt(environment);
        parec_.setProcessEnvironment(environment);
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, &parec_, [this] { take(); });
        clock_.start();
    }

    // Why it could not record; empty once samples come in.
    QString start()
    {
        parec_.start(QStringLiteral("parec"), {QStringLiteral("--device=quillon.monitor"), QStringLiteral("--raw"),
                                                QStringLiteral("--format=s16le"), QStringLiteral("--channels=1"),
                                                QStringLiteral("--rate=%1").arg(kRate), QStringLiteral("--latency-msec=5")});
        if (!QTest::qWaitFor([this] { return !recorded.empty() || parec_.state() == QProcess::NotRunning; }, 10000))
            return QStringLiteral("the monitor recorded nothing in 10 s");
        if (recorded.empty())
            return QStringLiteral("parec did not record: %1").arg(QString::fromLocal8Bit(parec_.readAllStandardError()).trimmed());
        return {};
    }

    void stop()
    {
        take();
        parec_.kill();
        parec_.waitForFinished(5000);
    }

    qint64 nowNs() const { return clock_.nsecsElapsed(); }
    // The sample that was playing at `ns` by the test's clock.
    qint64 sampleAt(qint64 ns) const { return (ns - firstSampleNs_) * kRate / 1'000'000'000; }

    Samples recorded;

private:
    void take()
    {
        const QByteArray bytes = parec_.readAllStandardOutput();
        const qint64 now = nowNs();
        const std::size_t had = recorded.size();
        recorded.resize(had + std::size_t(bytes.size() / 2));
        std::memcpy(recorded.data() + had, bytes.constData(), (recorded.size() - had) * 2);
        firstSampleNs_ = std::min(firstSampleNs_, now - qint64(recorded.size()) * 1'000'000'000 / kRate);
    }

    QProcess parec_;
    QElapsedTimer clock_;
    qint64 firstSampleNs_ = std::numeric_limits<qint64>::max();
};

// What the recording holds of one sound asked for.
struct Heard {
    bool found = false;
    qint64 startMs = 0;      // from its asking to its first sample
    qint64 start = 0;        // where in the recording it starts
    std::size_t played = 0;  // how many of its samples came out, in order, from its first
};

class SoundServer : public ProgramFixture {
protected:
    static void SetUpTestSuite()
    {
        server_ = new PrivateServer();
        serverProblem_ = new QString(server_->start());
        QProcessEnvironment environment;
        server_->pointAtIt(environment);
        for (const QString& name : environment.keys())
            qputenv(name.toLatin1().constData(), environment.value(name).toLocal8Bit());
    }

    static void TearDownTestSuite()
    {
        server_->stop();
        delete server_;
        delete serverProblem_;
    }

    void SetUp() override
    {
        ASSERT_TRUE(serverProblem_->isEmpty()) << serverProblem_->toStdString();
        SetSoundPlayer(MakeQtSoundPlayer());
        monitor_ = std::make_unique<Monitor>(*server_);
        const QString problem = monitor_->start();
        ASSERT_TRUE(problem.isEmpty()) << problem.toStdString();
        // The sound module loaded and the server met before anything is timed: loading the
        // libraries, sanitized, on a busy machine, takes most of what a sound may wait.
        PlaySoundFile(sound(QStringLiteral("Silence"), Samples(kRate / 10)));
        runFor(200);
    }

    void TearDown() override
    {
        StopAllSound();
        monitor_->stop();
    }

    // Writes a sound into the program folder; its relative path.
    QString sound(const QString& name, const Samples& samples)
    {
        const QString relative = QStringLiteral("\\SoundEffects\\%1.WAV").arg(name);
        writeBytes(relative, wavFile(samples));
        return relative;
    }

    // Plays it `atMs` after the first sound asked for; when it was asked, by the monitor's clock.
    qint64 playAt(qint64 atMs, const QString& relative) { return actAt(atMs, [&] { PlaySoundFile(relative); }); }

    // The event loop runs as in the program (a test's wait sleeps between events, which would
    // hold the output's feeding back) until `atMs` after the first sound asked for.
    qint64 actAt(qint64 atMs, const std::function<void()>& act)
    {
        if (startNs_ < 0)
            startNs_ = monitor_->nowNs();
        runFor((startNs_ + atMs * 1'000'000 - monitor_->nowNs()) / 1'000'000);
        const qint64 asked = monitor_->nowNs();
        act();
        return asked;
    }

    static void runFor(qint64 ms)
    {
        QEventLoop loop;
        QTimer::singleShot(std::chrono::milliseconds(std::max<qint64>(ms, 0)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // Lets the recording run `ms` more and takes it.
    const Samples& recordFor(int ms)
    {
        runFor(ms);
        monitor_->stop();
        return monitor_->recorded;
    }

    // Finds the sound from `askedNs` on: its first samples, exactly as in the file.
    Heard heard(const Samples& sound, qint64 askedNs) const
    {
        const Samples& at = monitor_->recorded;
        constexpr std::size_t kKnownBy = 64;
        const qint64 asked = monitor_->sampleAt(askedNs);
        Heard result;
        for (qint64 start = std::max<qint64>(0, asked); start + qint64(kKnownBy) <= qint64(at.size()); ++start) {
            if (!std::equal(sound.begin(), sound.begin() + kKnownBy, at.begin() + start))
                continue;
            result.found = true;
            result.start = start;
            result.startMs = msOf(start - asked);
            const auto end = at.begin() + std::min<qint64>(qint64(at.size()), start + qint64(sound.size()));
            result.played = std::size_t(std::mismatch(at.begin() + start, end, sound.begin()).first - (at.begin() + start));
            return result;
        }
        return result;
    }

    // Whether the recording is silent from `from` up to `to`.
    bool silentBetween(qint64 from, qint64 to) const
    {
        const Samples& at = monitor_->recorded;
        return std::all_of(at.begin() + std::min<qint64>(from, qint64(at.size())),
                           at.begin() + std::clamp<qint64>(to, 0, qint64(at.size())), [](qint16 sample) { return sample == 0; });
    }

    qint64 sampleAt(qint64 ns) const { return monitor_->sampleAt(ns); }

private:
    static PrivateServer* server_;
    static QString* serverProblem_;
    std::unique_ptr<Monitor> monitor_;
    qint64 startNs_ = -1;

protected:
    // The server is stopped for good: only the last test may ask for it.
    static void stopServer() { server_->stop(); }
};
PrivateServer* SoundServer::server_ = nullptr;
QString* SoundServer::serverProblem_ = nullptr;

constexpr qint64 kStartsWithinMs = 100;
constexpr qint64 kStopsWithinMs = 30;
// How far the recording's clock may stand from the test's.
constexpr qint64 kClockMs = 5;

TEST_F(SoundServer, TenSoundsAThirdOfASecondApartEachStartAtOnceAndPlayWhole)
{
    std::vector<Samples> sounds;
    QStringList files;
    for (int i = 0; i < 10; ++i) {
        sounds.push_back(tone(400 + 60 * i, 200));
        files << sound(QStringLiteral("Tone%1").arg(i), sounds.back());
    }
    std::vector<qint64> asked;
    for (int i = 0; i < 10; ++i)
        asked.push_back(playAt(300 * i, files[i]));
    const Samples& recording = recordFor(500);

    QStringList starts;
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        SCOPED_TRACE(i);
        const Heard sound = heard(sounds[i], asked[i]);
        ASSERT_TRUE(sound.found) << "never heard";
        starts << QString::number(sound.startMs);
        EXPECT_LE(sound.startMs, kStartsWithinMs);
        EXPECT_EQ(sound.played, sounds[i].size()) << "cut after " << msOf(qint64(sound.played)) << " ms";
        const qint64 next = i + 1 < sounds.size() ? sampleAt(asked[i + 1]) : qint64(recording.size());
        EXPECT_TRUE(silentBetween(sound.start + qint64(sound.played), next)) << "nothing else until the next sound";
    }
    std::printf("ten sounds started after %s ms\n", qPrintable(starts.join(QLatin1Char(' '))));
}

TEST_F(SoundServer, AReplacedSoundStopsAtOnceAndStoppingStops)
{
    const Samples chime = tone(330, 1000);
    const Samples ding = tone(990, 200);
    const QString chimeFile = sound(QStringLiteral("Long"), chime);
    const QString dingFile = sound(QStringLiteral("Short"), ding);
    const qint64 first = playAt(0, chimeFile);
    const qint64 replaced = playAt(300, dingFile);
    const qint64 again = playAt(600, chimeFile);
    const qint64 stopped = actAt(900, [] { StopAllSound(); });
    const Samples& recording = recordFor(400);

    const Heard replacement = heard(ding, replaced);
    ASSERT_TRUE(replacement.found);
    EXPECT_LE(replacement.startMs, kStartsWithinMs);
    EXPECT_EQ(replacement.played, ding.size()) << "the new sound plays whole, nothing of the old one mixed in";

    // The long one plays from its first sample until it is replaced or stopped, and not after.
    const struct {
        const char* what;
        qint64 asked;
        qint64 endedAt;
        qint64 silentUntil;
    } cut[] = {{"replaced", first, replaced, replacement.start}, {"stopped", again, stopped, qint64(recording.size())}};
    for (const auto& [what, asked, endedAt, silentUntil] : cut) {
        SCOPED_TRACE(what);
        const Heard sound = heard(chime, asked);
        ASSERT_TRUE(sound.found);
        EXPECT_LE(sound.startMs, kStartsWithinMs);
        const qint64 end = sound.start + qint64(sound.played);
        const qint64 playedOnMs = msOf(end - sampleAt(endedAt));
        EXPECT_GE(playedOnMs, -kClockMs) << "played until then";
        EXPECT_LE(playedOnMs, kStopsWithinMs) << "and no longer";
        EXPECT_TRUE(silentBetween(end, silentUntil)) << "nothing of it after";
    }
}

TEST_F(SoundServer, AMissingOrUnplayableFilePlaysTheDefaultSound)
{
    const Samples ding = samplesOf(*ReadWav(QResource(kDefaultSound).uncompressedData()));
    QByteArray compressed = wavFile(tone(440, 300));
    compressed[20] = 0x11; // the samples' form: compressed (IMA ADPCM)
    writeBytes(QStringLiteral("\\SoundEffects\\Compressed.WAV"), compressed);
    writeBytes(QStringLiteral("\\SoundEffects\\Text.WAV"), "not a sound");
    // A rate past what an int holds (2890137600 samples a second).
    QByteArray fast = wavFile(tone(440, 300));
    qToLittleEndian<quint32>(0xAC440000, fast.data() + 24);
    writeBytes(QStringLiteral("\\SoundEffects\\Rate.WAV"), fast);
    const int apart = int(msOf(qint64(ding.size()))) + 200;
    const qint64 asked[] = {playAt(0, QStringLiteral("\\SoundEffects\\Nowhere.WAV")),
                            playAt(apart, QStringLiteral("\\SoundEffects\\Compressed.WAV")),
                            playAt(2 * apart, QStringLiteral("\\SoundEffects\\Text.WAV")),
                            playAt(3 * apart, QStringLiteral("\\SoundEffects\\Rate.WAV"))};
    recordFor(apart);

    for (const qint64 at : asked) {
        const Heard sound = heard(ding, at);
        ASSERT_TRUE(sound.found);
        EXPECT_LE(sound.startMs, kStartsWithinMs);
        EXPECT_EQ(sound.played, ding.size());
    }
}

// Last: the server is gone for the rest of the process.
TEST_F(SoundServer, AServerThatGoesAwayIsNoError)
{
    const QString chime = sound(QStringLiteral("Long"), tone(330, 1000));
    playAt(0, chime);
    actAt(200, [] { stopServer(); });
    playAt(400, chime);
    actAt(500, [] { StopAllSound(); });
    playAt(600, chime);
    runFor(300);
    EXPECT_TRUE(failures.empty()) << failures.front().message().toStdString();
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace quillon::test
