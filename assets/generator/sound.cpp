#include "sound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>

namespace assetgen {

namespace {

QString run(const QString& program, const QStringList& args, const QByteArray& input = {}) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForStarted(10000)) return QStringLiteral("cannot start %1").arg(program);
    if (!input.isEmpty()) process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, QString::fromLocal8Bit(process.readAllStandardError()).trimmed());
    return {};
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

QString makeSound(const Asset& asset, const QString& target, const SoundTools& tools) {
    QDir().mkpath(QFileInfo(target).absolutePath());
    const QString partial = target + QStringLiteral(".part.wav");
    QString error;
    if (asset.kind == Kind::Sound) {
        // The phrase goes on standard input, so no text is ever taken for an option.
        const QString voice = asset.lang == QLatin1String("FR") ? QStringLiteral("fr") : QStringLiteral("en-us");
        error = run(tools.espeak, {"-v", voice, "-s", "150", "-w", partial, "--stdin"}, asset.text.toUtf8());
    } else {
        const QStringList recipe = asset.style == QLatin1String("tune") ? birthdayTune() : effectRecipes().value(asset.style);
        error = run(tools.sox, QStringList{"-r", "44100", "-c", "1", "-n", "-r", "22050", "-c", "1", "-b", "16", partial} + recipe);
    }
    if (error.isEmpty()) {
        QFile::remove(target);
        if (!QFile::rename(partial, target)) error = QStringLiteral("cannot write %1").arg(target);
    }
    QFile::remove(partial);
    return error;
}

}  // namespace assetgen
