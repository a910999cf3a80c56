// The day's record: sign-ins kept by slot, the day file and the index of saved days written
// by Save, the confirmation, and Reset List.
#include "attendance/AttendanceLaunch.h"
#include "attendance/AttendanceSaved.h"
#include "support/attendance_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace quillon::test {
namespace {

const QString kRoom4 = QStringLiteral("Room 4");

class AttendanceRecord : public AttendanceFixture {
protected:
    // Roster n on screen as a picker row opens it.
    AttendanceScreen& openClass(int roster, const QStringList& names, const QString& className = kRoom4)
    {
        WriteRoster(roster, {.names = names, .className = className});
        OpenAttendanceOnRoster(QString::number(roster));
        return forms::the<AttendanceScreen>();
    }

    void signIn(AttendanceScreen& screen, int slot) { dragTile(screen, slot, 5000, 4000); }

    QStringList dayFile(int roster, const QString& name) const
    {
        return CrLfLines(bytesOf(AbsentListsFile(QString::number(roster), name)));
    }
    QStringList index(int roster) const { return CrLfLines(bytesOf(AttendanceDatesFile(QString::number(roster)))); }
};

// What a day file holds: the class, the absent block and the present block.
QStringList DayLines(const QString& date, const QStringList& absent, const QStringList& present)
{
    QStringList lines{kRoom4, QStringLiteral("Absent Students Today - ") + date, QString()};
    lines << absent << QString() << QStringLiteral("Present Students Today - ") + date << QString();
    lines << present << QString();
    return lines;
}

const QStringList kFive{QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Cy"), QStringLiteral("Dee"),
                        QStringLiteral("Eve")};

TEST_F(AttendanceRecord, ADayFromTheFirstSignInToTheSave)
{
    AttendanceScreen& screen = openClass(1, kFive);

    // Nobody yet: the whole class is absent in slot order.
    Click(screen.SaveAttendanceButton);
    EXPECT_EQ(dayFile(1, QStringLiteral("3-15-2026.txt")),
              DayLines(QStringLiteral("3-15-2026"), kFive, {}));

    // Cy signs in first, then Ann: the present list keeps the order of the sign-ins.
    signIn(screen, 3);
    signIn(screen, 1);
    Click(screen.SaveAttendanceButton);
    EXPECT_EQ(dayFile(1, QStringLiteral("3-15-2026.txt")),
              DayLines(QStringLiteral("3-15-2026"), {QStringLiteral("Ben"), QStringLiteral("Dee"), QStringLiteral("Eve")},
                       {QStringLiteral("Cy"), QStringLiteral("Ann")}));

    // Everyone: the absent header is followed by two empty lines.
    for (int slot : {2, 4, 5})
        signIn(screen, slot);
    Click(screen.SaveAttendanceButton);
    EXPECT_EQ(dayFile(1, QStringLiteral("3-15-2026.txt")),
              DayLines(QStringLiteral("3-15-2026"), {},
                       {QStringLiteral("Cy"), QStringLiteral("Ann"), QStringLiteral("Ben"), QStringLiteral("Dee"),
                        QStringLiteral("Eve")}));

    // The day is listed once however often it is saved; the screen holds the same list.
    const QStringList saved{QStringLiteral("3-15-2026.txt")};
    EXPECT_EQ(index(1), saved);
    EXPECT_EQ(screen.sheet().DateList, saved);
    EXPECT_TRUE(failures.empty());
}

TEST_F(AttendanceRecord, TheConfirmationSpeaksOnceAndOkStopsIt)
{
    AttendanceScreen& screen = openClass(1, kFive);
    Click(screen.SaveAttendanceButton);

    AttendanceSaved* saved = forms::find<AttendanceSaved>();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->visible());
    EXPECT_EQ(saved->caption(), QStringLiteral("Attendance Saved"));
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].relative, QStringLiteral("\\SoundEffects\\Attendance_Saved"));
    EXPECT_TRUE(played[0].file.endsWith(QStringLiteral("Attendance_Saved.WAV"))); // found with its extension

    // A second save while it is open only brings it to the front.
    Click(screen.SaveAttendanceButton);
    EXPECT_EQ(played.size(), 1u);

    const int stopsBefore = stops;
    Click(saved->OkButton);
    EXPECT_EQ(stops, stopsBefore + 1);
    EXPECT_EQ(forms::find<AttendanceSaved>(), nullptr);
}

TEST_F(AttendanceRecord, TwoStudentsWithOneNameAreTwoStudents)
{
    const QStringList names{QStringLiteral("Sam Lee"), QStringLiteral("Ann"), QStringLiteral("Sam Lee")};
    AttendanceScreen& screen = openClass(1, names);

    signIn(screen, 3);
    Click(screen.SaveAttendanceButton);

    // The Sam Lee who stayed home is still on the absent list; the one who came is present once.
    EXPECT_EQ(dayFile(1, QStringLiteral("3-15-2026.txt")),
              DayLines(QStringLiteral("3-15-2026"), {QStringLiteral("Sam Lee"), QStringLiteral("Ann")},
                       {QStringLiteral("Sam Lee")}));
    EXPECT_EQ(slotsOf(screen.AbsentList()), (QList<int>{1, 2}));
    EXPECT_EQ(slotsOf(screen.PresentList()), QList<int>{3});
}

TEST_F(AttendanceRecord, ResetListStartsTheDayOverAndWritesNothing)
{
    AttendanceScreen& screen = openClass(1, kFive);
    signIn(screen, 2);
    Click(screen.SaveAttendanceButton);
    const QByteArray savedDay = bytesOf(AbsentListsFile(QStringLiteral("1"), QStringLiteral("3-15-2026.txt")));

    Click(screen.ResetListButton);

    EXPECT_EQ(screen.PresentList().count(), 0);
    EXPECT_EQ(slotsOf(screen.AbsentList()), Slots(1, 5));
    EXPECT_EQ(shownTiles(screen), Slots(1, 5));
    EXPECT_EQ(bytesOf(AbsentListsFile(QStringLiteral("1"), QStringLiteral("3-15-2026.txt"))), savedDay);

    // The next save replaces the day with the new lists.
    signIn(screen, 5);
    Click(screen.SaveAttendanceButton);
    EXPECT_EQ(dayFile(1, QStringLiteral("3-15-2026.txt")),
              DayLines(QStringLiteral("3-15-2026"), kFive.mid(0, 4), {QStringLiteral("Eve")}));
}

TEST_F(AttendanceRecord, EachRosterSavesIntoItsOwnFolderAndIndex)
{
    SaveListFile(AttendanceDatesFile(QStringLiteral("2")), {QStringLiteral("3-2-2026.txt")});
    AttendanceScreen& screen = openClass(1, kFive);
    Click(screen.SaveAttendanceButton);

    openClass(2, kFive, kRoom4);
    Click(screen.SaveAttendanceButton);

    EXPECT_EQ(index(1), QStringList{QStringLiteral("3-15-2026.txt")});
    EXPECT_EQ(index(2), (QStringList{QStringLiteral("3-2-2026.txt"), QStringLiteral("3-15-2026.txt")}));
    EXPECT_EQ(dayFile(2, QStringLiteral("3-15-2026.txt")).size(), 12);
}

// The screen left open (or hidden) past midnight: Ann signed in on Wednesday 1 March, then
// after midnight one more step is taken, and the day is saved.
struct MidnightCase {
    const char* name;
    bool savedBeforeMidnight;
    enum Step { SaveOnly, SignIn, SignOut, Reopen } after;
    // What each day's file lists as present once the teacher has saved; no second file when null.
    QStringList presentOnWednesday;
    std::optional<QStringList> presentOnThursday;
    bool toldOfTheNewDay;
};

class AttendanceMidnight : public AttendanceRecord, public testing::WithParamInterface<MidnightCase> {};

const QString kWednesday = QStringLiteral("3-1-2028");
const QString kThursday = QStringLiteral("3-2-2028");

TEST_P(AttendanceMidnight, NoSignInIsRecordedUnderAnotherDay)
{
    const MidnightCase& c = GetParam();
    setNow(QDateTime(QDate(2028, 3, 1), QTime(15, 30)));
    AttendanceScreen& screen = openClass(1, kFive);
    signIn(screen, 1);
    if (c.savedBeforeMidnight)
        Click(screen.SaveAttendanceButton);
    messages.clear();
    setNow(QDateTime(QDate(2028, 3, 2), QTime(0, 20)));

    switch (c.after) {
    case MidnightCase::SaveOnly: break;
    case MidnightCase::SignIn: signIn(screen, 2); break;
    case MidnightCase::SignOut:
        Click(screen.SignInNameLBL[0]);
        Click(screen.SignOutButton);
        break;
    case MidnightCase::Reopen:
        screen.GoBackButton_Click();
        OpenAttendanceOnRoster(QStringLiteral("1"));
        break;
    }
    Click(screen.SaveAttendanceButton);

    auto absentOf = [](const QStringList& present) {
        QStringList absent = kFive;
        for (const QString& name : present)
            absent.removeOne(name);
        return absent;
    };
    EXPECT_EQ(dayFile(1, kWednesday + QStringLiteral(".txt")),
              DayLines(kWednesday, absentOf(c.presentOnWednesday), c.presentOnWednesday));
    QStringList days{kWednesday + QStringLiteral(".txt")};
    if (c.presentOnThursday) {
        EXPECT_EQ(dayFile(1, kThursday + QStringLiteral(".txt")),
                  DayLines(kThursday, absentOf(*c.presentOnThursday), *c.presentOnThursday));
        days.append(kThursday + QStringLiteral(".txt"));
        // The screen reads the day it now records.
        EXPECT_EQ(screen.shownDate().TXTFileName, kThursday);
        EXPECT_TRUE(screen.WeekdayBanner.picture().path.endsWith(QStringLiteral("Thursday_EN.bmp")));
    } else {
        EXPECT_FALSE(QFile::exists(pathOf(AbsentListsFile(QStringLiteral("1"), kThursday + QStringLiteral(".txt")))));
        EXPECT_TRUE(screen.WeekdayBanner.picture().path.endsWith(QStringLiteral("Wednesday_EN.bmp")));
    }
    EXPECT_EQ(index(1), days);
    const auto toldOfThursday = std::count_if(messages.begin(), messages.end(), [](const forms::Message& m) {
        return m.text.contains(QStringLiteral("Thursday, March 2, 2028"));
    });
    EXPECT_EQ(toldOfThursday, c.toldOfTheNewDay ? 1 : 0);
    EXPECT_TRUE(failures.empty());
}

const MidnightCase kMidnightCases[] = {
    // The first sign-in after midnight starts the new day; Wednesday keeps what it had.
    {"SignInAfterASavedDay", true, MidnightCase::SignIn, {QStringLiteral("Ann")}, QStringList{QStringLiteral("Ben")}, true},
    {"SignInAfterAnUnsavedDay", false, MidnightCase::SignIn, {QStringLiteral("Ann")}, QStringList{QStringLiteral("Ben")}, true},
    // A save with no new step saves the day on screen under its own date.
    {"SaveAfterMidnight", false, MidnightCase::SaveOnly, {QStringLiteral("Ann")}, std::nullopt, false},
    {"SignOutAfterMidnight", false, MidnightCase::SignOut, {QStringLiteral("Ann")}, QStringList{}, true},
    {"ReopenedFromTheDock", false, MidnightCase::Reopen, {QStringLiteral("Ann")}, QStringList{}, true},
};

INSTANTIATE_TEST_SUITE_P(LeftOpenPastMidnight, AttendanceMidnight, testing::ValuesIn(kMidnightCases),
                         [](const testing::TestParamInfo<MidnightCase>& info) { return std::string(info.param.name); });

TEST_F(AttendanceRecord, TheNewDayIsToldAndItsFirstStudentSignsIn)
{
    setNow(QDateTime(QDate(2028, 3, 1), QTime(15, 30)));
    AttendanceScreen& screen = openClass(1, kFive);
    signIn(screen, 1);
    setNow(QDateTime(QDate(2028, 3, 2), QTime(8, 5)));

    signIn(screen, 2);

    EXPECT_EQ(slotsOf(screen.PresentList()), QList<int>{2});
    EXPECT_EQ(slotsOf(screen.AbsentList()), (QList<int>{1, 3, 4, 5}));
    EXPECT_EQ(shownTiles(screen), (QList<int>{1, 3, 4, 5}));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              QStringLiteral("A new day has begun. The sign-ins of Wednesday, March 1, 2028 were saved for that day, "
                             "and the attendance screen now shows Thursday, March 2, 2028, with every student absent "
                             "until they sign in."));
    // The next sign-in of the day is an ordinary one.
    signIn(screen, 3);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(slotsOf(screen.PresentList()), (QList<int>{2, 3}));
}

TEST_F(AttendanceRecord, AMissingIndexReadsAsEmptyAndTheSaveMakesIt)
{
    removeFile(AttendanceDatesFile(QStringLiteral("1")));
    AttendanceScreen& screen = openClass(1, kFive);
    EXPECT_TRUE(screen.sheet().DateList.isEmpty());

    Click(screen.SaveAttendanceButton);

    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(index(1), QStringList{QStringLiteral("3-15-2026.txt")});
}

TEST_F(AttendanceRecord, AMissingDayFolderIsToldBeforeAnythingIsWritten)
{
    AttendanceScreen& screen = openClass(1, kFive);
    QDir(pathOf(AbsentListsFolder(QStringLiteral("1")))).removeRecursively();

    Click(screen.SaveAttendanceButton);

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].failure.file().contains(QStringLiteral("AbsentLists")));
    EXPECT_FALSE(QFileInfo::exists(pathOf(AbsentListsFolder(QStringLiteral("1")))));
    EXPECT_EQ(forms::find<AttendanceSaved>(), nullptr);
    EXPECT_TRUE(played.empty());
}

} // namespace
} // namespace quillon::test
