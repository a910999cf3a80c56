// The attendance screen never shows, records or writes half a set-up: a class that cannot be
// read whole leaves the screen on the class it held, and the next choice tries again.
#include "attendance/AttendanceLaunch.h"
#include "support/attendance_fixture.h"

#include <QDir>

namespace quillon::test {
namespace {

// Takes away or spoils a file that the set-up reads, asks for the set-up, and checks that the
// screen, its sheet and the roster files are as they were. The set-ups meant to fail run inside
// Dispatch, after which the fixture's failures list holds the one report. The file is then put
// back and the same choice made again, which has to work without a restart. Files that are merely
// short are no failure: their missing lines take the cleared values.
class AttendanceFaults : public AttendanceFixture {};

// The name becomes part of the test's name; the path is the file removed for that run.
struct MissingFile {
    const char* name;
    const char* path;
};

// One picture that belongs to no roster and two files of roster 2, so the set-up is broken at
// different points.
const MissingFile kMissingFiles[] = {
    {"SignInBox", "\\ResourceFiles\\BigSignInBox.bmp"},
    {"Names", "\\StudentRosters\\Roster2\\Roster2.txt"},
    {"AvatarFile", "\\StudentRosters\\Roster2\\AvatarFileNames2.txt"},
};

class HalfASetUp : public AttendanceFaults, public ::testing::WithParamInterface<MissingFile> {};

TEST_P(HalfASetUp, LeavesTheScreenItsRecordAndTheFilesAsTheyWere)
{
    // The two classes differ in size and name, so each check below can tell which one the screen
    // holds.
    WriteRoster(1, {.names = ClassOf(3), .className = QStringLiteral("Room 1")});
    WriteRoster(2, {.names = ClassOf(5), .className = QStringLiteral("Room 2")});
    QStringList avatars2(QVector<QString>(rosters::kSlotCount, rosters::kDefaultAvatar));
    // Roster 2 gets an avatar that roster 1 does not have. If the screen wrote roster 1's paths
    // into roster 2's file, the bytes would change.
    avatars2[0] = QStringLiteral("\\ResourceFiles\\Avatars\\CatAvatar.bmp");
    SaveListFile(rosters::RosterFile(rosters::stem::Avatars, 2), avatars2);
    OpenAttendanceOnRoster(QStringLiteral("1"));
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    const QByteArray avatarFile1 = bytesOf(rosters::RosterFile(rosters::stem::Avatars, 1));
    const QByteArray avatarFile2 = bytesOf(rosters::RosterFile(rosters::stem::Avatars, 2));

    const QString missing = QString::fromLatin1(GetParam().path);
    // Kept before the file is removed, to be written back for the second try.
    const QByteArray kept = bytesOf(missing);
    removeFile(missing);
    forms::Dispatch(forms::EventSource{}, [] {
        OpenAttendanceOnRoster(QStringLiteral("2"));
    });

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(screen.sheet().RosterNumTXT, QStringLiteral("1"));
    EXPECT_EQ(screen.caption(), QStringLiteral("Attendance For Room 1"));
    EXPECT_EQ(shownTiles(screen), Slots(1, 3));
    EXPECT_EQ(screen.sheet().lastSetUp.rosterNum(), QStringLiteral("1"));
    // Leaving the screen is where a half-changed record could reach the disk, so the avatar files
    // are compared after it.
    screen.GoBackButton_Click();
    EXPECT_EQ(bytesOf(rosters::RosterFile(rosters::stem::Avatars, 1)), avatarFile1);
    // In the run that removed this very file there is nothing on disk to compare.
    if (!missing.contains(QLatin1String("AvatarFileNames2"))) {
        EXPECT_EQ(bytesOf(rosters::RosterFile(rosters::stem::Avatars, 2)), avatarFile2);
    }

    // Put back, the same choice sets the screen up.
    writeBytes(missing, kept);
    OpenAttendanceOnRoster(QStringLiteral("2"));
    EXPECT_EQ(screen.sheet().RosterNumTXT, QStringLiteral("2"));
    EXPECT_EQ(shownTiles(screen), Slots(1, 5));
}

INSTANTIATE_TEST_SUITE_P(MissingFiles, HalfASetUp, ::testing::ValuesIn(kMissingFiles),
                         NameFrom(&MissingFile::name));

TEST_F(AttendanceFaults, ShortFilesGiveTheClearedValuesNeverThePlaceholders)
{
    WriteRoster(1, {.names = ClassOf(2)});
    // No avatar lines at all and one birthday line for a class of two: slot 1 reads its 315 and
    // slot 2 falls back to the default.
    SaveListFile(rosters::RosterFile(rosters::stem::Avatars, 1), {});
    SaveListFile(rosters::RosterFile(rosters::stem::Birthdays, 1), {QStringLiteral("315")});
    OpenAttendanceOnRoster(QStringLiteral("1"));
    AttendanceScreen& screen = forms::the<AttendanceScreen>();

    EXPECT_EQ(screen.theClass().StudentAvatarPathTXT[0], rosters::kDefaultAvatar);
    EXPECT_EQ(screen.theClass().StudentBdayLBL[0], QStringLiteral("315"));
    EXPECT_EQ(screen.theClass().StudentBdayLBL[1], rosters::kDefaultBirthday);
    screen.GoBackButton_Click();
    // The placeholder text of the avatar fields must not end up in the file when the screen is
    // left.
    EXPECT_FALSE(bytesOf(rosters::RosterFile(rosters::stem::Avatars, 1)).contains("Student Avatar Path"));
    EXPECT_TRUE(failures.empty());
}

TEST_F(AttendanceFaults, AScreenThatCouldNotOpenLeavesNothingBehindForTheNextOpening)
{
    WriteRoster(1, {.names = ClassOf(2)});
    // The language file has become a folder: it exists but cannot be read.
    const QString languageFile = QStringLiteral("\\ResourceFiles\\AttendanceArt\\LanguageSelect.txt");
    // Read before the removal; the folder made below takes the file's exact path.
    const QByteArray language = bytesOf(languageFile);
    removeFile(languageFile);
    ASSERT_TRUE(QDir().mkpath(pathOf(languageFile)));
    forms::Dispatch(forms::EventSource{}, [] { OpenAttendanceOnRoster(QStringLiteral("1")); });
    ASSERT_EQ(failures.size(), 1u);
    // The failed opening must not leave a form behind, or the next opening would find that one.
    EXPECT_EQ(forms::find<AttendanceScreen>(), nullptr);

    // The folder has to go before the file can be written under the same name.
    ASSERT_TRUE(QDir(pathOf(languageFile)).removeRecursively());
    writeBytes(languageFile, language);
    OpenAttendanceOnRoster(QStringLiteral("1"));
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    EXPECT_FALSE(screen.Le.visible());
    // A path starting with :/ is a Qt resource. A banner still on one from the design folder would
    // not have been set by this opening.
    EXPECT_FALSE(screen.WeekdayBanner.picture().path.startsWith(QLatin1String(":/design/")));
}

} // namespace
} // namespace quillon::test
