// The day's record: sign-ins kept by slot, the day file and the index of saved days written
// by Save, the confirmation, and Reset List.
#include "attendance/AttendanceLaunch.h"
#include "attendance/AttendanceSaved.h"
#include "attendance_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillon::test {
namespace {

const QString kRoom4 = QStringLiteral("Room 4");

class AttendanceRecord : public AttendanceFixture {
protected:
    // Roster n on screen as a picker row opens it.
    AttendanceV3& openClass(int roster, const QStringList& names, const QString& className = kRoom4)
    {
        WriteRoster(roster, {.names = names, .className = className});
        OpenAttendanceOnRoster(QString::number(roster));
        return forms::the<AttendanceV3>();
    }

    void signIn(AttendanceV3& screen, int slot) { dragTile(screen, slot, 5000, 4000); }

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
    AttendanceV3& screen = openClass(1, kFive);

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
    EXPECT_EQ(screen.DateList, saved);
    EXPECT_TRUE(failures.empty());
}

TEST_F(AttendanceRecord, TheConfirmationSpeaksOnceAndOkStopsIt)
{
    AttendanceV3& screen = openClass(1, kFive);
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
    AttendanceV3& screen = openClass(1, names);

    signIn(screen, 3);
    Click(screen.SaveAttendanceButton);

    // The Sam Lee who stayed home is still on the absent list; the one who came is present once.
    EXPECT_EQ(dayFile(1, QStringLiteral("3-15-2026.txt")),
              DayLines(QStringLiteral("3-15-2026"), {QStringLiteral("Sam Lee"), QStringLiteral("Ann")},
                       {QStringLiteral("Sam Lee")}));
    EXPECT_EQ(slotsOf(screen.AbsentList), (QList<int>{1, 2}));
    EXPECT_EQ(slotsOf(screen.PresentList), QList<int>{3});
}

TEST_F(AttendanceRecord, ResetListStartsTheDayOverAndWritesNothing)
{
    AttendanceV3& screen = openClass(1, kFive);
    signIn(screen, 2);
    Click(screen.SaveAttendanceButton);
    const QByteArray savedDay = bytesOf(AbsentListsFile(QStringLiteral("1"), QStringLiteral("3-15-2026.txt")));

    Click(screen.ResetListButton);

    EXPECT_EQ(screen.PresentList.count(), 0);
    EXPECT_EQ(slotsOf(screen.AbsentList), Slots(1, 5));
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
    AttendanceV3& screen = openClass(1, kFive);
    Click(screen.SaveAttendanceButton);

    openClass(2, kFive, kRoom4);
    Click(screen.SaveAttendanceButton);

    EXPECT_EQ(index(1), QStringList{QStringLiteral("3-15-2026.txt")});
    EXPECT_EQ(index(2), (QStringList{QStringLiteral("3-2-2026.txt"), QStringLiteral("3-15-2026.txt")}));
    EXPECT_EQ(dayFile(2, QStringLiteral("3-15-2026.txt")).size(), 12);
}

TEST_F(AttendanceRecord, TheDayIsTheOneTheTeacherSavesOn)
{
    setNow(QDateTime(QDate(2026, 12, 3), QTime(15, 30)));
    AttendanceV3& screen = openClass(1, kFive);
    signIn(screen, 1);
    // Left open overnight: the save goes to today's file, never over yesterday's.
    setNow(QDateTime(QDate(2026, 12, 4), QTime(8, 10)));

    Click(screen.SaveAttendanceButton);

    EXPECT_FALSE(QFile::exists(pathOf(AbsentListsFile(QStringLiteral("1"), QStringLiteral("12-3-2026.txt")))));
    EXPECT_EQ(dayFile(1, QStringLiteral("12-4-2026.txt")),
              DayLines(QStringLiteral("12-4-2026"), kFive.mid(1), {QStringLiteral("Ann")}));
    EXPECT_EQ(index(1), QStringList{QStringLiteral("12-4-2026.txt")});
}

TEST_F(AttendanceRecord, AMissingIndexReadsAsEmptyAndTheSaveMakesIt)
{
    removeFile(AttendanceDatesFile(QStringLiteral("1")));
    AttendanceV3& screen = openClass(1, kFive);
    EXPECT_TRUE(screen.DateList.isEmpty());

    Click(screen.SaveAttendanceButton);

    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(index(1), QStringList{QStringLiteral("3-15-2026.txt")});
}

TEST_F(AttendanceRecord, AMissingDayFolderIsToldBeforeAnythingIsWritten)
{
    AttendanceV3& screen = openClass(1, kFive);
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
