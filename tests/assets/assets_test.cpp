// The generated program folder holds every file of the asset manifest, each a picture of the
// stated size or a playable WAV, and the shipped data files at their defaults.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QResource>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

// The one manifest reader, shared with the generator.
#include "common/Failure.h"
#include "common/Pictures.h"
#include "common/Sound.h"
#include "loudness.h"
#include "manifest.h"

namespace {

// These folders come from compile-time macros joined to string literals, so each macro must itself
// expand to a quoted string. Manifest and shipped data are read from the source tree, and the
// generated files from the built program folder, so the folder has to be generated before these
// tests run.
const QString kManifestDir = QStringLiteral(QUILLON_SOURCE_DIR "/assets/manifest");
const QString kProgramDir = QStringLiteral(QUILLON_BUILT_PROGRAM_DIR);
const QString kShippedDir = QStringLiteral(QUILLON_SOURCE_DIR "/programfolder");
// Qt takes a map root only when it starts with a slash. A root of its own keeps these pictures
// from being mixed up with resources registered under /design.
const QString kResourceRoot = QStringLiteral("/assetstest");

// Design pictures are read from design.rcc, mapped under a root of this test's own.
QString locate(const assetgen::Asset& a) {
    // mid(1) drops the leading colon so that the root can be put between it and the path.
    // ":/design/Timer/Background.png" becomes ":/assetstest/design/Timer/Background.png".
    if (a.inDesignResource()) return QLatin1Char(':') + kResourceRoot + a.resourcePath().mid(1);
    return QDir(kProgramDir).filePath(a.path);
}

// A made picture as the program reads it: a design picture unpacked as the windows unpack it.
QImage readMade(const assetgen::Asset& a, QString& error) {
    // Unpacking reports trouble by throwing. The exception is turned into a null image and a
    // reason here, so one bad picture adds a line to the caller's list instead of ending the test.
    if (a.inDesignResource()) {
        try {
            return quillon::DesignPictureImage(locate(a));
        } catch (const quillon::Failure& failure) {
            error = failure.reason();
            return {};
        }
    }
    QImageReader reader(locate(a));
    const QImage image = reader.read();
    // The text is taken whether or not the read worked, so callers must judge by image.isNull()
    // and look at the error only then.
    error = reader.errorString();
    return image;
}

// A made sound as the program reads it: a WAV file it can play, with at least one sample.
std::optional<quillon::WavSound> readSound(const QString& file) {
    // A file that can't be opened, bytes that ReadWav refuses and a WAV with no samples all give
    // the same empty optional, so callers need a single check.
    QFile f(file);
    std::optional<quillon::WavSound> sound = f.open(QIODevice::ReadOnly) ? quillon::ReadWav(f.readAll()) : std::nullopt;
    return sound && !sound->samples.isEmpty() ? sound : std::nullopt;
}

// The length follows from the size in bytes: 44100 bytes of mono 16-bit sound at 22050 Hz are
// 44100 / (2 * 1 * 22050) = 1 second. The cast to double comes before the division, which would
// otherwise drop the fraction.
double secondsOf(const quillon::WavSound& sound) {
    // A sample that is neither UInt8 nor Int16 is counted as 4 bytes wide.
    const int bytes = sound.sample == quillon::WavSound::Sample::UInt8 ? 1 : sound.sample == quillon::WavSound::Sample::Int16 ? 2 : 4;
    return double(sound.samples.size()) / (bytes * sound.channels * sound.rate);
}

// The tests of this suite share one manifest and one registered resource, and they only read them.
// A test that changed the manifest would change what later tests see.
class GeneratedTree : public testing::Test {
protected:
    // Runs once, before the first test of the suite. The resource must be registered before
    // locate() paths starting with a colon can be opened.
    static void SetUpTestSuite() {
        manifest_ = new assetgen::Manifest(assetgen::readManifest(kManifestDir));
        QResource::registerResource(kProgramDir + QStringLiteral("/design.rcc"), kResourceRoot);
    }
    static void TearDownTestSuite() {
        // Unregistering needs the same file and the same root as the registration, or Qt finds no
        // match and leaves the resource mapped.
        QResource::unregisterResource(kProgramDir + QStringLiteral("/design.rcc"), kResourceRoot);
        delete manifest_;
        manifest_ = nullptr;
    }
    // Static because the suite's set-up and tear-down are static and gtest makes a new fixture
    // object for each test.
    static assetgen::Manifest* manifest_;
};
assetgen::Manifest* GeneratedTree::manifest_ = nullptr;

TEST(Manifest, SizesAreReadInTwipsOrPixels) {
    // Twips are divided by 15 to get pixels: 915 / 15 = 61 and 720 / 15 = 48.
    EXPECT_EQ(assetgen::parseSize(QStringLiteral("915x720tw")), QSize(61, 48));
    // 1055 / 15 is 70.33, which must come out as the whole number 70.
    EXPECT_EQ(assetgen::parseSize(QStringLiteral("1055x900tw")), QSize(70, 60));
    EXPECT_EQ(assetgen::parseSize(QStringLiteral("61x48px")), QSize(61, 48));
    // Refused are a size without a unit, a zero side, spaces around the x and a bare dash. A
    // refusal shows as an invalid QSize.
    for (const char* bad : {"61x48", "0x48px", "61 x 48px", "-"}) EXPECT_FALSE(assetgen::parseSize(QLatin1String(bad)).isValid()) << bad;
}

TEST(Manifest, APhrasesSizeIsTheMostSecondsItMayLast) {
    EXPECT_EQ(assetgen::parseLongest(QStringLiteral("0.9s")), 0.9);
    EXPECT_EQ(assetgen::parseLongest(QStringLiteral("2s")), 2.0);
    // The same dash that is no valid size is accepted here and gives 0, the value the duration
    // test below skips.
    EXPECT_EQ(assetgen::parseLongest(QStringLiteral("-")), 0.0) << "no limit";
    // Refused are a number without its unit, a zero, a unit without a number, a point with no
    // digit before it and a size in pixels.
    for (const char* bad : {"0.9", "0s", "s", ".5s", "61x48px"}) EXPECT_FALSE(assetgen::parseLongest(QLatin1String(bad))) << bad;
}

// In step means that the first item of one column goes with the first item of the next, not that
// every combination is made. Two days and two jours give two rows, not four.
TEST(Manifest, PatternsOfARowExpandInStep) {
    const assetgen::Lists lists{{QStringLiteral("day"), {QStringLiteral("Sunday"), QStringLiteral("Monday")}},
                                {QStringLiteral("jour"), {QStringLiteral("dimanche"), QStringLiteral("lundi")}}};
    QString error;
    // The expected value stands in its own parentheses because the preprocessor would otherwise
    // split the macro's arguments at the commas inside the braces.
    EXPECT_EQ(assetgen::expandRow({QStringLiteral("W/{@day}_FR.bmp"), QStringLiteral("{@jour}")}, lists, error),
              (QList<QStringList>{{QStringLiteral("W/Sunday_FR.bmp"), QStringLiteral("dimanche")},
                                  {QStringLiteral("W/Monday_FR.bmp"), QStringLiteral("lundi")}}));
    // A range includes both ends, so {8..10} gives 8, 9 and 10 and pairs with a, b and c; index 2
    // is therefore 10 with c. value(2) returns an empty list when there are too few rows, so a
    // short result fails the comparison instead of stopping the program.
    EXPECT_EQ(assetgen::expandRow({QStringLiteral("N/{8..10}.bmp"), QStringLiteral("{a|b|c}")}, lists, error).value(2),
              (QStringList{QStringLiteral("N/10.bmp"), QStringLiteral("c")}));
    EXPECT_TRUE(error.isEmpty());
    // A row without patterns passes through as one row.
    EXPECT_EQ(assetgen::expandRow({QStringLiteral("plain.bmp")}, lists, error).size(), 1);

    // Three ways to fail: lists of unequal length in one row (three numbers against two days), a
    // list that isn't defined, and a range that runs downwards.
    for (const QStringList& bad : {QStringList{QStringLiteral("{1..3}"), QStringLiteral("{@day}")}, QStringList{QStringLiteral("{@nolist}")},
                                   QStringList{QStringLiteral("{5..1}")}}) {
        // Cleared on each turn, so a message left by the previous bad row can't pass for one about
        // this row.
        error.clear();
        EXPECT_TRUE(assetgen::expandRow(bad, lists, error).isEmpty());
        EXPECT_FALSE(error.isEmpty()) << bad.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(GeneratedTree, ManifestReadsWithoutErrors) {
    EXPECT_TRUE(manifest_->errors.isEmpty()) << manifest_->errors.join(QLatin1Char('\n')).toStdString();
    // The tests below loop over the assets and would pass on an empty list, so the count is
    // checked here.
    EXPECT_GT(manifest_->assets.size(), 1000);
}

TEST_F(GeneratedTree, EveryPictureExistsAtItsStatedSize) {
    // Problems are collected, not asserted one at a time, so a single run names every picture that
    // is wrong.
    QStringList problems;
    for (const assetgen::Asset& a : manifest_->assets) {
        // Sounds and effects have no picture to read; they are checked by the sound tests further
        // down.
        if (a.kind != assetgen::Kind::Picture && a.kind != assetgen::Kind::Design) continue;
        QString error;
        const QImage image = readMade(a, error);
        // The null check comes first because a null image has size 0x0 and would otherwise be
        // reported as a wrong size, without the reader's reason.
        if (image.isNull())
            problems << QStringLiteral("%1 (%2): %3").arg(a.path, a.source, error);
        else if (image.size() != a.pixels)
            problems << QStringLiteral("%1: %2x%3, expected %4x%5").arg(a.path).arg(image.width()).arg(image.height())
                            .arg(a.pixels.width()).arg(a.pixels.height());
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_F(GeneratedTree, FilePicturesAreInTheFormatTheirExtensionNames) {
    QStringList problems;
    for (const assetgen::Asset& a : manifest_->assets) {
        // Design pictures are left out: they are read from the resource through their own
        // unpacking, not as plain files.
        if (a.kind != assetgen::Kind::Picture) continue;
        // With no format set, the reader settles on one by looking at the content, so a PNG saved
        // under a .bmp name is reported as png. If nothing can read the file the format is empty,
        // which matches none of the expected names.
        const QByteArray format = QImageReader(locate(a)).format().toLower();
        const QString suffix = QFileInfo(a.path).suffix().toLower();
        // Qt calls the format of a .jpg file "jpeg", hence the mapping. Any suffix other than jpg
        // and png is held to bmp.
        const QByteArray expected = suffix == QLatin1String("jpg") ? "jpeg" : suffix == QLatin1String("png") ? "png" : "bmp";
        if (format != expected) problems << QStringLiteral("%1 is %2").arg(a.path, QString::fromLatin1(format));
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_F(GeneratedTree, EverySoundIsAPlayableWav) {
    QStringList problems;
    for (const assetgen::Asset& a : manifest_->assets) {
        if (a.kind != assetgen::Kind::Sound && a.kind != assetgen::Kind::Effect) continue;
        // The source is printed beside the path so that the failing line leads back to what the
        // sound was made from.
        if (!readSound(locate(a))) problems << QStringLiteral("%1 (%2)").arg(a.path, a.source);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_F(GeneratedTree, DefaultSoundIsInTheDesignResource) {
    // QFile opens a resource path like an ordinary file, so readSound() serves here too. The path
    // is spelled out instead of being taken from a manifest row.
    EXPECT_TRUE(readSound(QLatin1Char(':') + kResourceRoot + QStringLiteral("/design/DefaultSound.wav")));
}

// A phrase whose row says how long it may last ends in time: each countdown number is over
// before the next second comes.
TEST_F(GeneratedTree, EveryPhraseEndsInTheTimeItsRowAllows) {
    QStringList problems;
    for (const assetgen::Asset& a : manifest_->assets) {
        // A longest of 0 means the row sets no limit, as parseLongest() gives for a dash.
        if (a.kind != assetgen::Kind::Sound || a.longest == 0) continue;
        const std::optional<quillon::WavSound> sound = readSound(locate(a));
        // A sound that can't be read is reported here as well, and its line then says 0 s; such a
        // line means unreadable, not short.
        if (!sound || secondsOf(*sound) > a.longest)
            problems << QStringLiteral("%1 lasts %2 s, more than %3 s").arg(a.path).arg(sound ? secondsOf(*sound) : 0).arg(a.longest);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

// Nothing the class hears is much louder or quieter than what came before it: every phrase,
// English or French, and every effect sounds at one loudness, its peaks clear of clipping.
TEST_F(GeneratedTree, EveryPhraseAndEffectSoundsAtOneLoudness) {
    QStringList problems;
    QList<assetgen::Asset> sounds;
    for (const assetgen::Asset& a : manifest_->assets)
        if (a.kind == assetgen::Kind::Sound || a.kind == assetgen::Kind::Effect) sounds << a;
    // An assertion that stops the test, because the loop below would find nothing wrong in an
    // empty or nearly empty list.
    ASSERT_GT(sounds.size(), 200);
    for (const assetgen::Asset& a : sounds) {
        const std::optional<quillon::WavSound> sound = readSound(locate(a));
        // The measure takes a pointer to 16-bit samples of one channel. Anything else must be
        // skipped after it is reported, since the cast below would misread its bytes.
        if (!sound || sound->sample != quillon::WavSound::Sample::Int16 || sound->channels != 1) {
            problems << a.path + QStringLiteral(": not mono 16-bit");
            continue;
        }
        const auto* samples = reinterpret_cast<const qint16*>(sound->samples.constData());
        // The sound is held as bytes, two to a sample, so 44100 bytes are 22050 samples.
        const qsizetype count = sound->samples.size() / 2;
        const double loudness = assetgen::loudness(samples, count, sound->rate);
        const double peak = assetgen::peak(samples, count);
        // Loudness may lie up to 2 dB either side of the target, so two accepted sounds can differ
        // by as much as 4 dB. The peak limit is one-sided: quieter peaks are fine, and 0.05 dB
        // above it is still let through.
        if (std::abs(loudness - assetgen::kLoudness) > 2 || peak > assetgen::kHighestPeak + 0.05)
            problems << QStringLiteral("%1 (%2): %3 dBFS, peaks %4 dBFS").arg(a.path, a.lang).arg(loudness, 0, 'f', 1).arg(peak, 0, 'f', 1);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " of " << sounds.size() << " off " << assetgen::kLoudness << " dBFS:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}

// The measure hears the sounding part alone: silence around a tone and pauses within it change
// nothing, and a tone twice as strong is 6 dB louder.
TEST(Loudness, MeasuresTheSoundingPartInDbfs) {
    // The tone below divides by the same 22050 written out, so the two numbers must be changed
    // together.
    const int rate = 22050;
    auto tone = [](double amplitude, int samples) {
        std::vector<qint16> out(static_cast<size_t>(samples));
        // Scaling by 32767 keeps an amplitude of 1.0 just inside the range of qint16. A larger
        // amplitude would not fit.
        for (int i = 0; i < samples; ++i) out[size_t(i)] = qint16(std::lround(amplitude * 32767 * std::sin(2 * M_PI * 440 * i / 22050.0)));
        return out;
    };
    auto measured = [&](const std::vector<qint16>& s) { return assetgen::loudness(s.data(), qsizetype(s.size()), rate); };
    const std::vector<qint16> full = tone(1.0, rate);
    // A sine's mean level is its peak divided by the square root of 2, and 20 * log10(0.707) is
    // about -3.0 dB.
    EXPECT_NEAR(measured(full), -3.0, 0.1);
    // Half the amplitude takes off 20 * log10(2), about 6 dB, so -3 becomes -9.
    EXPECT_NEAR(measured(tone(0.5, rate)), -9.0, 0.1);
    // One second of silence, one of tone and two of silence: the tone is a quarter of the four
    // seconds. An average over the whole would come to about -9 dBFS, well outside the tolerance
    // below.
    std::vector<qint16> padded(size_t(rate), 0);
    padded.insert(padded.end(), full.begin(), full.end());
    padded.insert(padded.end(), size_t(rate * 2), 0);
    // Counted whole, the silence would take 6 dB; only the blocks astride its edges take a little.
    EXPECT_NEAR(measured(padded), -3.0, 0.5) << "silence before and after";
    // Pure silence has no finite level in decibels, so the measure must return its floor of -100
    // exactly.
    EXPECT_EQ(measured(std::vector<qint16>(size_t(rate), 0)), -100);
    EXPECT_NEAR(assetgen::peak(full.data(), qsizetype(full.size())), 0.0, 0.01);
}

// The tree the program expects as shipped: every data file, and the pick file of every
// roster, student slot and weekday (the program creates no folders).
TEST_F(GeneratedTree, HoldsEveryShippedDataFile) {
    QStringList missing;
    QDirIterator it(kShippedDir, QDir::Files, QDirIterator::Subdirectories);
    // The walk goes through the source folder and looks up each relative path in the program
    // folder, so a new shipped file is covered without touching this test. Only presence is
    // checked here; what the files say is tested on the source copies below. QDir::Files leaves
    // hidden files out.
    while (it.hasNext()) {
        const QString rel = QDir(kShippedDir).relativeFilePath(it.next());
        if (!QFileInfo::exists(QDir(kProgramDir).filePath(rel))) missing << rel;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

TEST_F(GeneratedTree, HoldsAPickFileForEveryRosterSlotAndWeekday) {
    const QStringList days = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    int found = 0;
    for (int n = 1; n <= 6; ++n) {
        // The charts folder is checked as a folder, whether or not it has anything in it.
        EXPECT_TRUE(QFileInfo(kProgramDir + QStringLiteral("/TrackerSettings/Roster%1/SavedTrackerCharts").arg(n)).isDir());
        for (int k = 1; k <= 31; ++k)
            for (const QString& day : days)
                found += QFileInfo::exists(kProgramDir + QStringLiteral("/TrackerSettings/Roster%1/StudentLiteracyStationPicks/Student%2/StudentPICK%3.txt")
                                                             .arg(n).arg(k).arg(day));
    }
    // 6 rosters * 31 student slots * 7 weekdays = 1302.
    EXPECT_EQ(found, 1302);
}

// The shipped data files: Windows-1252 text, every line ended by CR LF, the defaults a
// cleared roster gets.
QByteArray shipped(const QString& rel) {
    QFile f(kShippedDir + QLatin1Char('/') + rel);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The last value gets its line end too: lines({"0"}) is "0" followed by CR LF, three bytes in all.
QByteArray lines(const QList<QByteArray>& values) {
    QByteArray text;
    for (const QByteArray& v : values) text += v + "\r\n";
    return text;
}

// Parentheses pick the constructor taking a count and a value; the result is `count` copies in a
// row.
QList<QByteArray> repeated(const QByteArray& value, int count) { return QList<QByteArray>(count, value); }

TEST(ShippedData, RosterFilesHoldTheClearedDefaults) {
    for (int n = 1; n <= 6; ++n) {
        const QString dir = QStringLiteral("StudentRosters/Roster%1/").arg(n);
        // The roster number appears in both the folder and the file name: for roster 3, the stem
        // Roster gives StudentRosters/Roster3/Roster3.txt.
        auto file = [&](const char* stem) { return shipped(dir + QLatin1String(stem) + QString::number(n) + QStringLiteral(".txt")); };
        SCOPED_TRACE(n);
        // A cleared roster is not an empty file but 31 blank lines, 62 bytes of CR LF, one line
        // for each student slot.
        EXPECT_EQ(file("Roster"), lines(repeated("", 31)));
        EXPECT_EQ(file("StudentNumberTXT"), lines({"0"}));
        // The comparison is byte for byte, so the space at the end of the name counts.
        EXPECT_EQ(file("ClassRosterName"), lines({"NEW - Click To Add Students "}));
        EXPECT_EQ(file("RosterBankAccount"), lines(repeated("0", 31)));
        EXPECT_EQ(file("AvatarFileNames"), lines(repeated("\\ResourceFiles\\Avatars\\BLANKAVATARSm.bmp", 31)));
        // The colours go in blocks of 6, 6, 6, 6 and 7, which add up to the 31 slots.
        EXPECT_EQ(file("NameBackBannerColors"),
                  lines(repeated("\\ResourceFiles\\BankArtwork\\NameBackBlue3.bmp", 6) + repeated("\\ResourceFiles\\BankArtwork\\NameBackGreen.bmp", 6) +
                        repeated("\\ResourceFiles\\BankArtwork\\NameBackPurple.bmp", 6) + repeated("\\ResourceFiles\\BankArtwork\\NameBackGrey.bmp", 6) +
                        repeated("\\ResourceFiles\\BankArtwork\\NameBackRed.bmp", 7)));
        EXPECT_EQ(file("StudentBdays"), lines(repeated("None", 31)));
        // The categories, their values and their number are kept in three files that must agree:
        // eight names, eight values and the count 8. The same holds for the points taken away
        // below.
        EXPECT_EQ(file("GivePointsCategories"), lines({"Participation", "Listening", "Being Respectful", "Following Directions",
                                                       "Working Quietly", "Ready To Start", "Is On Task", "Teamwork"}));
        EXPECT_EQ(file("GivePointsValues"), lines(repeated("1", 8)));
        EXPECT_EQ(file("GivePointsNumberOfCategories"), lines({"8"}));
        EXPECT_EQ(file("TakeAwayPointsCategories"), lines({"Being Disruptive", "Talking", "Off Task", "Not waiting for their turn.",
                                                           "Being Disrespectful", "Not Listening", "Not raising their hand", "Arguing"}));
        EXPECT_EQ(file("TakeAwayPointsValues"), lines(repeated("-1", 8)));
        EXPECT_EQ(file("TakeAwayPointsNumberOfCategories"), lines({"8"}));
        EXPECT_EQ(file("PointMenuOnorOff"), lines({"ON"}));
        EXPECT_EQ(file("ShowPoints"), lines({"ON"}));
        // Needed because shipped() can't tell a missing file from an empty one, and the next line
        // expects empty.
        EXPECT_TRUE(QFileInfo::exists(kShippedDir + QLatin1Char('/') + dir + QStringLiteral("AbsentLists/AttendanceDates.txt")));
        EXPECT_EQ(shipped(dir + QStringLiteral("AbsentLists/AttendanceDates.txt")), QByteArray());
    }
    // There is one such file for all the rosters, so it is checked outside the loop.
    EXPECT_EQ(shipped(QStringLiteral("StudentRosters/RosterNumber.txt")), lines({"0"}));
}

TEST(ShippedData, ToolSettingsHoldTheirDefaults) {
    EXPECT_EQ(shipped(QStringLiteral("ResourceFiles/AttendanceArt/LanguageSelect.txt")), lines({"EN"}));
    EXPECT_EQ(shipped(QStringLiteral("ResourceFiles/Calendar/LanguageSelect.txt")), lines({"EN"}));
    EXPECT_EQ(shipped(QStringLiteral("ResourceFiles/TheWeather/LanguageChoiceTXT.txt")), lines({"EN"}));
    // The wording is compared as it stands in the file, spelling included. Meals and prices both
    // have 24 lines.
    EXPECT_EQ(shipped(QStringLiteral("ResourceFiles/HotLunch/Meals1.txt")), lines(repeated("No meal avaliable.", 24)));
    EXPECT_EQ(shipped(QStringLiteral("ResourceFiles/HotLunch/Prices1.txt")), lines(repeated("No price.", 24)));
    EXPECT_EQ(shipped(QStringLiteral("ResourceFiles/HotLunch/WeekNumber1.txt")), lines({"1"}));
    // The status file and the limit file of a station are listed separately because their stems
    // can differ, as they do for ReadToSomeone. Both spellings must match the file names on disk.
    const char* stations[][2] = {{"ReadToSelf", "ReadToSelf"}, {"ReadToSomeone", "ReadToSomeome"}, {"ListeningCenter", "ListeningCenter"},
                                 {"WordWork", "WordWork"}, {"Writing", "Writing"}, {"GuidedReading", "GuidedReading"}};
    // 6 rosters * 6 stations * 2 files = 72 small files.
    for (int n = 1; n <= 6; ++n)
        for (const auto& [status, limit] : stations) {
            EXPECT_EQ(shipped(QStringLiteral("TrackerSettings/Roster%1/%2STATUS.txt").arg(n).arg(QLatin1String(status))), lines({"ON"}));
            EXPECT_EQ(shipped(QStringLiteral("TrackerSettings/Roster%1/%2LIMIT.txt").arg(n).arg(QLatin1String(limit))), lines({"10"}));
        }
}

TEST(ShippedData, HelpTextsArePresentAndEndLinesWithCrLf) {
    for (const char* topic : {"AddRoster", "EditRoster", "TakeAttendance", "AbsentHistory", "StudentStatus", "StudentAvatar",
                              "ResetProgram", "FirstTime"}) {
        const QByteArray text = shipped(QStringLiteral("ResourceFiles/WendleFiles/%1.txt").arg(QLatin1String(topic)));
        SCOPED_TRACE(topic);
        // A missing text comes back empty and fails here; the comparison of counts below would
        // pass on it with 0 against 0.
        EXPECT_GT(text.size(), 100);
        // Equal counts mean no line feed stands without its carriage return: "a\r\nb\n" has two of
        // the first and one of the second.
        EXPECT_EQ(text.count('\n'), text.count("\r\n"));
    }
}

}  // namespace

namespace {

// The generator, run again over a program folder in use, keeps the teacher's data and redoes
// only what is missing.
class Regeneration : public testing::Test {
protected:
    void SetUp() override {
        generator_ = QDir(kProgramDir + QStringLiteral("/../assets")).filePath(QStringLiteral("quillon_assetgen"));
        // Skipping inside SetUp() also keeps the test body from running, so the tests can use
        // generator_ without checking it again.
        if (!QFileInfo::exists(generator_)) GTEST_SKIP() << "no generator beside the build";
        ASSERT_TRUE(work_.isValid());
        QDir().mkpath(work_.filePath(QStringLiteral("manifest")));
        // The list file has its header line alone, since the rows used here need no named list.
        writeFile(work_.filePath(QStringLiteral("manifest/lists.tsv")), "name\titems\n");
        // The range stands in both the path and the text, so this one row expands in step to 1.bmp
        // showing 1 and 2.bmp showing 2. Those are the two pictures counted in the summaries
        // below.
        writeFile(work_.filePath(QStringLiteral("manifest/test.tsv")),
                  "path\tkind\tsize\tsized\tstyle\tcolour\ticon\tlang\ttext\tnote\n"
                  "ResourceFiles/Test/{1..2}.bmp\tpicture\t30x20px\tchosen\tnumber\tgreen\t-\t-\t{1..2}\t-\n");
    }

    static void writeFile(const QString& file, const QByteArray& bytes) {
        // QFile doesn't create folders, so the parent path has to be made before the file is
        // opened.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile f(file);
        // ASSERT_TRUE returns from this helper only; the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static QByteArray readFile(const QString& file) {
        QFile f(file);
        // Unlike shipped(), this tells a missing file from an empty one, which matters where a
        // pick file is expected to exist and be empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Runs the generator; returns its summary line.
    QString run() {
        QProcess process;
        process.start(generator_, {"--manifest", work_.filePath(QStringLiteral("manifest")), "--data", kShippedDir, "--out",
                                   out(), "--stage", work_.filePath(QStringLiteral("stage"))});
        EXPECT_TRUE(process.waitForFinished(60000));
        // The error output is read for the message only if the comparison fails. On success it is
        // still there for the next line; after a failure it is used up and the returned summary is
        // empty.
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The summary is taken to be the last line that isn't empty; no output at all gives an
        // empty string, which fails the callers' checks.
        return lines.isEmpty() ? QString() : lines.last();
    }

    // Output goes into the temporary folder, so the built program folder that the other tests read
    // stays untouched.
    QString out() const { return work_.filePath(QStringLiteral("Quillon")); }

    QString generator_;
    // A new folder for each test, deleted with the fixture, so the first run in a test starts from
    // nothing.
    QTemporaryDir work_;
};

TEST_F(Regeneration, KeepsTheTeachersDataAndRedoesOnlyWhatIsMissing) {
    // The first run fills an empty folder; the checks that follow show that it also laid down the
    // data and pick files.
    EXPECT_TRUE(run().contains(QLatin1String("2 made, 0 up to date")));
    const QString roster = out() + QStringLiteral("/StudentRosters/Roster2/Roster2.txt");
    const QString picks = out() + QStringLiteral("/TrackerSettings/Roster2/StudentLiteracyStationPicks/Student5/StudentPICKMonday.txt");
    EXPECT_EQ(readFile(roster), shipped(QStringLiteral("StudentRosters/Roster2/Roster2.txt")));
    EXPECT_EQ(readFile(picks), QByteArray());

    // Three changes to a folder in use: a roster with names, a pick that was made and one picture
    // gone. The second run has to leave the first two alone and repair the third.
    writeFile(roster, "Ada\r\nGrace\r\n");
    writeFile(picks, "Writing\r\n");
    QFile::remove(out() + QStringLiteral("/ResourceFiles/Test/2.bmp"));
    const QString summary = run();

    // 1.bmp is still there and counts as up to date; 2.bmp was removed and is made again.
    EXPECT_TRUE(summary.contains(QLatin1String("1 made, 1 up to date"))) << summary.toStdString();
    // Zero copies show that a data file already present is not written again, even when it differs
    // from the shipped one.
    EXPECT_TRUE(summary.contains(QLatin1String("0 data files copied, 0 pick files made"))) << summary.toStdString();
    EXPECT_EQ(readFile(roster), QByteArray("Ada\r\nGrace\r\n"));
    EXPECT_EQ(readFile(picks), QByteArray("Writing\r\n"));
    EXPECT_EQ(QImage(out() + QStringLiteral("/ResourceFiles/Test/2.bmp")).size(), QSize(30, 20));
}

// The generator refuses a button a child cannot tell from its ground: a pale weather card on a
// pale ground. A button in the ground's own colour takes a shade that stands out instead.
TEST_F(Regeneration, RefusesAButtonThatHardlyStandsOutFromItsGround) {
    const QByteArray header = "path\tkind\tsize\tsized\tstyle\tcolour\ticon\tlang\ttext\tnote\n";
    struct Case {
        const char* row;
        bool refused;
    };
    // The first two cases differ only in the colour after the @: the pale one is refused, the dark
    // one passes. The third has two rows, a background and a button both in cyan, and must pass.
    const Case cases[] = {
        {"ResourceFiles/Test/CloudyButton.bmp\tpicture\t120x120px\tchosen\tpicture\tsky@#e1f5fe\t-\tEN\tCloudy\t-\n", true},
        {"ResourceFiles/Test/CloudyButton.bmp\tpicture\t120x120px\tchosen\tpicture\tsky@#0277bd\t-\tEN\tCloudy\t-\n", false},
        {":/design/Timer/Background.png\tdesign\t300x200px\tchosen\tbackground\tcyan\t-\t-\t-\t-\n"
         ":/design/Timer/SixtySeconds.png\tdesign\t100x80px\tchosen\tbutton\tcyan\t-\tEN\t60 Seconds\t-\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Replaces the manifest written by SetUp(), while the list file beside it stays.
        writeFile(work_.filePath(QStringLiteral("manifest/test.tsv")), header + c.row);
        QProcess process;
        // The check is given only the manifest, with no data, output or stage folder.
        process.start(generator_, {"--manifest", work_.filePath(QStringLiteral("manifest")), "--check"});
        ASSERT_TRUE(process.waitForFinished(60000));
        // Kept in a variable because reading empties the stream and the text is needed by both
        // checks below.
        const QString said = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitCode() != 0, c.refused) << said.toStdString();
        // The wording is checked as well as the exit code, so a row turned down for some other
        // reason doesn't count as this refusal.
        EXPECT_EQ(said.contains(QLatin1String("hardly stands out")), c.refused) << said.toStdString();
    }
}

}  // namespace
