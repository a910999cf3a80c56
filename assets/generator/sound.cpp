#include "sound.h"

#include "loudness.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QThread>
#include <cstring>
#include <QtConcurrent/QtConcurrent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace assetgen {

namespace {

struct Ran {
    QString error;  // empty on success
    QByteArray out = {}, err = {};
};

// Runs the program to its end, `input` on its standard input.
Ran run(const QString& program, const QStringList& args, const QByteArray& input = {}) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(10000)) return {QStringLiteral("cannot start %1").arg(program)};
    if (!input.isEmpty()) process.write(input);
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(120000);
    Ran ran{{}, process.readAllStandardOutput(), process.readAllStandardError()};
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        ran.error = QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(ran.err).trimmed());
    return ran;
}

// sox arguments after "sox -r 44100 -c 1 -n -r 22050 -c 1 -b 16 <out>": the synth chains of each effect.
// A ":" starts the next segment, played after the one before.
const QHash<QString, QStringList>& effectRecipes() {
    static const QHash<QString, QStringList> recipes = {
        // A gentle three-note bell.
        {"chime", QString("synth 0.45 pluck E5 vol 0.7 fade 0 0.45 0.3 : synth 0.45 pluck C5 vol 0.7 fade 0 0.45 0.3 : "
                          "synth 1.4 pluck G5 vol 0.7 fade 0 1.4 1.2").split(' ')},
        // A soft single ding: played when a sound file is missing.
        {"ding", QString("synth 0.7 sine 880 vol 0.35 fade 0.005 0.7 0.65").split(' ')},
        // Clapping: bursts of noise that swell and fade.
        {"applause", QString("synth 3.2 pinknoise band 2500 1800 tremolo 14 85 fade 0.4 3.2 1.4 vol 2.0").split(' ')},
        // Cash register: the drawer's clack, then a bright bell.
        {"register", QString("synth 0.07 whitenoise lowpass 3000 vol 0.6 : synth 0.05 sine 1 vol 0 : "
                             "synth 0.07 whitenoise lowpass 3000 vol 0.6 : synth 0.9 pluck E7 vol 0.8 fade 0 0.9 0.7").split(' ')},
        // Drum roll, rising to a cymbal-like crash.
        {"drumroll", QString("synth 1.8 brownnoise tremolo 22 95 lowpass 900 fade 0.3 1.8 0 vol 0.8 : "
                             "synth 0.9 whitenoise highpass 4000 fade 0 0.9 0.8 vol 0.5").split(' ')},
        // Sad "wah-wah": a falling tone for points taken away.
        {"takeaway", QString("synth 0.35 sine 392 vol 0.5 fade 0 0.35 0.05 : synth 0.35 sine 370 vol 0.5 fade 0 0.35 0.05 : "
                             "synth 0.9 sine 349-294 vol 0.5 fade 0 0.9 0.4").split(' ')},
    };
    return recipes;
}

// A cheerful birthday tune, one plucked note per beat.
QStringList birthdayTune() {
    const QList<QPair<QString, double>> notes = {
        {"G4", 0.3}, {"G4", 0.15}, {"A4", 0.45}, {"G4", 0.45}, {"C5", 0.45}, {"B4", 0.9},
        {"G4", 0.3}, {"G4", 0.15}, {"A4", 0.45}, {"G4", 0.45}, {"D5", 0.45}, {"C5", 0.9},
        {"G4", 0.3}, {"G4", 0.15}, {"G5", 0.45}, {"E5", 0.45}, {"C5", 0.45}, {"B4", 0.45}, {"A4", 0.9},
        {"F5", 0.3}, {"F5", 0.15}, {"E5", 0.45}, {"C5", 0.45}, {"D5", 0.45}, {"C5", 1.2}};
    QStringList args;
    for (const auto& [note, beat] : notes) {
        if (!args.isEmpty()) args << QStringLiteral(":");
        args << "synth" << QString::number(beat) << "pluck" << note << "vol" << "0.8";
    }
    return args;
}

}  // namespace

const QStringList& effectStyles() {
    static const QStringList names = [] {
        QStringList n = effectRecipes().keys();
        n << QStringLiteral("tune");
        return n;
    }();
    return names;
}

namespace {

// Festival's HTS voice a little slower than it speaks by itself, so that a class can follow it;
// espeak-ng's French voice at 150 words a minute.
constexpr double kEnglishRate = 0.85;
constexpr double kEnglishLeadIn = 0.05, kEnglishSilence = 0.15;
constexpr int kFrenchWordsPerMinute = 150;
// A phrase too long for its row is spoken again faster, so many times at most.
constexpr int kAttempts = 5;

// One file on its way: written to `partial`, put in place once whole.
struct Making {
    const SoundJob* job;
    QString partial;
    double faster = 1;  // than the voice's rate
    QString error = {};
};

bool isFrench(const Making* m) { return m->job->asset.lang == QLatin1String("FR"); }

QString spokenFile(const Making* m) { return m->partial + QStringLiteral(".voice.wav"); }

// Festival takes half a second to start and a few hundredths to speak a phrase: one process
// speaks a whole share of the phrases, each into its voice file, a share per processor at most.
void festivalSpeaks(const QList<Making*>& share, const SoundTools& tools) {
    auto quoted = [](QString text) {
        return QLatin1Char('"') + text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\"")) +
               QLatin1Char('"');
    };
    QString script = QStringLiteral("(voice_cmu_us_slt_arctic_hts)\n");
    for (const Making* m : share)
        script += QStringLiteral("(set! hts_engine_params (append cmu_us_slt_arctic_hts::hts_engine_params '((\"-r\" %1))))\n"
                                 "(utt.save.wave (utt.synth (Utterance Text %2)) %3 'riff)\n")
                      .arg(kEnglishRate * m->faster)
                      .arg(quoted(m->job->asset.text), quoted(spokenFile(m)));
    // Festival reads on after a failed step, a missing voice included, and still ends well.
    const Ran ran = run(tools.festival, {"--pipe"}, script.toUtf8());
    const QString error = ran.error.isEmpty() && ran.err.contains("SIOD ERROR")
                              ? QStringLiteral("%1 failed: %2").arg(tools.festival, QString::fromLocal8Bit(ran.err).trimmed())
                              : ran.error;
    for (Making* m : share) m->error = error;
}

// The English phrase's silences trimmed to a short lead-in and tail, so it starts when asked and
// lasts as long as its speech; undithered, so a phrase comes out the same at every build.
void finishEnglish(Making* m, const SoundTools& tools) {
    const QString spoken = spokenFile(m);
    if (m->error.isEmpty() && !QFileInfo::exists(spoken))
        m->error = QStringLiteral("%1 spoke nothing (is festvox-us-slt-hts installed?)").arg(tools.festival);
    if (m->error.isEmpty())
        m->error = run(tools.sox, {"--no-dither", spoken, "-r", "22050", "-c", "1", "-b", "16", m->partial, "silence", "1", "0.01", "0.1%",
                                   "reverse", "silence", "1", "0.01", "0.1%", "reverse", "pad", QString::number(kEnglishLeadIn),
                                   QString::number(kEnglishSilence - kEnglishLeadIn)})
                       .error;
    QFile::remove(spoken);
}

void speakEnglish(const QList<Making*>& phrases, const SoundTools& tools) {
    if (phrases.isEmpty()) return;
    constexpr int kFewestInAShare = 8;
    const int wanted = int(phrases.size() + kFewestInAShare - 1) / kFewestInAShare;
    QList<QList<Making*>> shares(std::clamp(wanted, 1, QThread::idealThreadCount()));
    for (int i = 0; i < phrases.size(); ++i) shares[i % shares.size()] << phrases[i];
    QtConcurrent::blockingMap(shares, [&](const QList<Making*>& share) { festivalSpeaks(share, tools); });
    QtConcurrent::blockingMap(phrases, [&](Making* m) { finishEnglish(m, tools); });
}

// The phrase goes on standard input, so no text is ever taken for an option.
void speakFrench(Making* m, const SoundTools& tools) {
    const QString rate = QString::number(qRound(kFrenchWordsPerMinute * m->faster));
    m->error = run(tools.espeak, {"-v", "fr", "-s", rate, "-w", m->partial, "--stdin"}, m->job->asset.text.toUtf8()).error;
}

// Whether the phrase lasts no longer than its row allows; when not, it is to be spoken faster.
bool fits(Making* m, const SoundTools& tools) {
    const double longest = m->job->asset.longest;
    if (!m->error.isEmpty() || longest == 0) return true;
    const Ran said = run(tools.sox, {"--i", "-D", m->partial});
    const double seconds = said.out.trimmed().toDouble();
    if (!said.error.isEmpty() || seconds <= longest) {
        m->error = said.error;
        return true;
    }
    // The lead-in and tail stay as they are at any rate.
    const double silence = isFrench(m) ? 0 : kEnglishSilence;
    m->faster *= (seconds - silence) / (longest - silence) * 1.05;
    m->error = QStringLiteral("lasts %1 s, more than %2 s").arg(seconds).arg(longest);
    return false;
}

void makeEffect(Making* m, const SoundTools& tools) {
    const Asset& a = m->job->asset;
    const QStringList recipe = a.style == QLatin1String("tune") ? birthdayTune() : effectRecipes().value(a.style);
    m->error = run(tools.sox, QStringList{"-r", "44100", "-c", "1", "-n", "-r", "22050", "-c", "1", "-b", "16", m->partial} + recipe).error;
}

// The samples scaled by `gain`, and where a peak would pass kHighestPeak, turned down just
// enough round it: the least gain any sample within 5 ms needs, averaged over those 5 ms either
// side, so the turn is smooth and no sample passes the peak.
std::vector<qint16> scaled(const std::vector<qint16>& in, double gain, int rate) {
    const double ceiling = 32768.0 * std::pow(10.0, kHighestPeak / 20);
    const qsizetype n = qsizetype(in.size()), w = rate / 200;
    std::vector<double> needs(in.size());
    bool limited = false;
    for (qsizetype i = 0; i < n; ++i) {
        const double v = std::abs(in[i] * gain);
        needs[i] = v > ceiling ? ceiling / v : 1.0;
        limited = limited || v > ceiling;
    }
    std::vector<double> envelope(in.size(), 1.0);
    if (limited) {
        std::vector<double> least(in.size());
        for (qsizetype i = 0; i < n; ++i) {
            double m = 1;
            for (qsizetype j = std::max<qsizetype>(0, i - w); j <= std::min(n - 1, i + w); ++j) m = std::min(m, needs[j]);
            least[i] = m;
        }
        for (qsizetype i = 0; i < n; ++i) {
            double sum = 0;
            for (qsizetype j = i - w; j <= i + w; ++j) sum += j >= 0 && j < n ? least[j] : 1.0;
            envelope[i] = std::min(sum / double(2 * w + 1), needs[i]);
        }
    }
    std::vector<qint16> out(in.size());
    for (qsizetype i = 0; i < n; ++i) out[i] = qint16(std::clamp(std::lround(in[i] * gain * envelope[i]), -32767L, 32767L));
    return out;
}

constexpr int kRate = 22050;

// The made sound levelled to kLoudness: measured, scaled, and measured again, since turning down
// a peak takes a little from the whole.
void level(Making* m, const SoundTools& tools) {
    if (!m->error.isEmpty()) return;
    const Ran read = run(tools.sox, {m->partial, "-t", "raw", "-e", "signed-integer", "-b", "16", "-c", "1", "-r", QString::number(kRate), "-"});
    if (!read.error.isEmpty()) {
        m->error = read.error;
        return;
    }
    std::vector<qint16> samples(size_t(read.out.size()) / 2);
    std::memcpy(samples.data(), read.out.constData(), samples.size() * 2);
    const double measured = loudness(samples.data(), qsizetype(samples.size()), kRate);
    if (measured <= -100) {
        m->error = QStringLiteral("is silent");
        return;
    }
    double gain = std::pow(10.0, (kLoudness - measured) / 20);
    std::vector<qint16> out = scaled(samples, gain, kRate);
    for (int again = 0; again < 3; ++again) {
        const double short_ = kLoudness - loudness(out.data(), qsizetype(out.size()), kRate);
        if (std::abs(short_) < 0.2) break;
        gain *= std::pow(10.0, short_ / 20);
        out = scaled(samples, gain, kRate);
    }
    const QByteArray raw(reinterpret_cast<const char*>(out.data()), qsizetype(out.size() * 2));
    m->error = run(tools.sox, {"--no-dither", "-t", "raw", "-e", "signed-integer", "-b", "16", "-c", "1", "-r", QString::number(kRate), "-",
                               "-t", "wav", m->partial},
                   raw)
                   .error;
}

void putInPlace(Making* m) {
    const QString& target = m->job->target;
    if (m->error.isEmpty()) {
        QFile::remove(target);
        if (!QFile::rename(m->partial, target)) m->error = QStringLiteral("cannot write %1").arg(target);
    }
    QFile::remove(m->partial);
}

}  // namespace

QStringList makeSounds(const QList<SoundJob>& jobs, const SoundTools& tools) {
    std::vector<Making> making;
    for (const SoundJob& job : jobs) {
        QDir().mkpath(QFileInfo(job.target).absolutePath());
        making.push_back({&job, job.target + QStringLiteral(".part.wav")});
    }
    QList<Making*> effects, phrases;
    for (Making& m : making) (m.job->asset.kind == Kind::Sound ? phrases : effects) << &m;
    QFuture<void> effectsMade = QtConcurrent::map(effects, [&](Making* m) { makeEffect(m, tools); });
    for (int attempt = 0; attempt < kAttempts && !phrases.isEmpty(); ++attempt) {
        QList<Making*> french, english;
        for (Making* m : phrases) (isFrench(m) ? french : english) << m;
        QFuture<void> frenchSpoken = QtConcurrent::map(french, [&](Making* m) { speakFrench(m, tools); });
        speakEnglish(english, tools);
        frenchSpoken.waitForFinished();
        phrases = QtConcurrent::blockingFiltered(phrases, [&](Making* m) { return !fits(m, tools); });
    }
    effectsMade.waitForFinished();
    QtConcurrent::blockingMap(making, [&](Making& m) { level(&m, tools); });
    QStringList failures;
    for (Making& m : making) {
        putInPlace(&m);
        if (!m.error.isEmpty()) failures << QStringLiteral("%1: %2").arg(m.job->asset.source, m.error);
    }
    return failures;
}

}  // namespace assetgen
