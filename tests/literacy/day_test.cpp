// The class's day of picks without a window: opening on a class, a pick, a pick past a
// station's limit, take-backs, a bad limit, and what is saved and read back.
#include "literacy/DayOfPicks.h"
#include "rosters/RosterFiles.h"
#include "support/TestProgram.h"

namespace quillon::test {
namespace {

using namespace literacy;

// Both the roster's file name part and what rosterOnBoard() is expected to return. The opened day
// also holds the class as the number 3, so this text must stay a plain whole number.
const QString kRoster = QStringLiteral("3");
const QString kTuesday = QStringLiteral("Tuesday");
const QString kWriting = QStringLiteral("Writing");
const QString kWordWork = QStringLiteral("Word Work");
// These numbers must stay in step with the two names above. Picks are made by number but read back
// as text, so station 5 has to put "Writing" in the file and station 4 "Word Work".
constexpr int kWritingStation = 5;
constexpr int kWordWorkStation = 4;

class LiteracyDay : public ProgramFixture {
protected:
    void SetUp() override
    {
        // The count and the name lines agree on four students, which is where the expected
        // StudentNum of 4 comes from. Change them together.
        writeBytes(rosters::RosterFile(rosters::stem::StudentNumber, kRoster), "4\r\n");
        writeBytes(rosters::RosterFile(rosters::stem::Names, kRoster), "Ann\r\nBen\r\nCal\r\nDee\r\n");
    }

    // Every call reads the class from its files again, so whatever a test writes must be written
    // before the call. A second call also serves to show what was really saved.
    DayOfPicks opened(const QString& weekDay = kTuesday) const
    {
        DayOfPicks day;
        day.SetUpForClass(ReadTrackerClass(kRoster, weekDay));
        return day;
    }
};

TEST_F(LiteracyDay, OpensOnTheClassWithItsSettingsAndTheDaysPicksOnly)
{
    SavePicks(kRoster, 2, kTuesday, {kWriting});
    // Same student, other day. Were the weekday ignored on loading, Word Work would turn up in
    // slot 2's picks beside Writing.
    SavePicks(kRoster, 2, QStringLiteral("Monday"), {kWordWork});
    // The leading zero is deliberate: "07" has to come out as the number 7.
    writeBytes(LimitFile(kRoster, StationNumber(kWordWorkStation)), "07\r\n");
    writeBytes(StatusFile(kRoster, StationNumber(kWritingStation)), "OFF\r\n");

    const DayOfPicks day = opened();

    EXPECT_EQ(day.RosChosenNumTXT, 3);
    EXPECT_EQ(day.rosterOnBoard(), kRoster);
    EXPECT_EQ(day.StudentNum, 4);
    EXPECT_EQ(day.WeekDay, kTuesday);
    EXPECT_EQ(day.picksOfSlot(2), QStringList{kWriting});
    EXPECT_EQ(day.Station(kWordWorkStation).Limit, 7);
    EXPECT_EQ(day.Station(1).Limit, kDefaultLimitNumber);
    EXPECT_EQ(day.Station(kWritingStation).Status, kOff);
    EXPECT_EQ(day.Station(1).Status, kOn);
}

TEST_F(LiteracyDay, APickIsWrittenToTheStudentsFileAndListedPastTheStationsLimit)
{
    writeBytes(LimitFile(kRoster, StationNumber(kWritingStation)), "2\r\n");
    DayOfPicks day = opened();

    // The limit is held, not enforced: a third student still joins a station of two.
    for (int slot = 1; slot <= 3; ++slot)
        day.PickStation(kWritingStation, QStringLiteral("Student %1").arg(slot), slot);
    // A second station for slot 1 adds a line to that student's file and keeps the order of
    // picking, so the file holds Writing and then Word Work.
    day.PickStation(kWordWorkStation, QStringLiteral("Student 1"), 1);

    EXPECT_EQ(day.Station(kWritingStation).picks.size(), 3);
    EXPECT_EQ(day.Station(kWritingStation).Limit, 2);
    EXPECT_EQ(day.picksOfSlot(1), (QStringList{kWriting, kWordWork}));
    EXPECT_EQ(bytesOf(PickFile(kRoster, 1, kTuesday)), QByteArray("Writing\r\nWord Work\r\n"));
    EXPECT_EQ(bytesOf(PickFile(kRoster, 3, kTuesday)), QByteArray("Writing\r\n"));
    EXPECT_TRUE(day.SlotPicked(1, kWordWorkStation));
    EXPECT_FALSE(day.SlotPicked(4, kWritingStation));
}

// The station's list and the loaded weekday can part ways. Both picks are made on Tuesday, then
// Monday is loaded while the list still shows them, and the take-back must reach Tuesday's file.
TEST_F(LiteracyDay, ATakeBackMendsTheFileOfTheDayItWasMadeOn)
{
    DayOfPicks day = opened();
    day.PickStation(kWritingStation, QStringLiteral("Ben"), 2);
    // A repeated pick is not merged. The list and the file both go to two entries, and taking one
    // back leaves one in each.
    day.PickStation(kWritingStation, QStringLiteral("Ben"), 2);
    day.LoadPicksOfDay(QStringLiteral("Monday"));

    const Pick back = day.TakeBack(kWritingStation, 0);

    EXPECT_EQ(back.name, QStringLiteral("Ben"));
    EXPECT_EQ(back.slot, 2);
    EXPECT_EQ(day.Station(kWritingStation).picks.size(), 1);
    EXPECT_EQ(bytesOf(PickFile(kRoster, 2, kTuesday)), QByteArray("Writing\r\n"));
    // picksOfSlot() follows the day last loaded, so it is empty here although Tuesday's file still
    // has a line.
    EXPECT_TRUE(day.picksOfSlot(2).isEmpty()) << "Monday's picks are not Tuesday's";
}

TEST_F(LiteracyDay, WithoutAClassPicksAreHeldAndNothingIsWritten)
{
    DayOfPicks day;
    EXPECT_EQ(day.rosterOnBoard(), QString());
    // Set by hand because no class was opened. It also shows that emptying the week without a
    // class does not move the day on to today.
    day.WeekDay = kTuesday;
    day.PickStation(kWritingStation, QStringLiteral("Ann"), 1);
    // Slot 0 belongs to no student, yet the pick still joins the station's list, which makes the
    // two counted below.
    day.PickStation(kWritingStation, QStringLiteral("Nobody chosen"), 0);
    day.EmptyPicksOfWeek();

    EXPECT_EQ(day.Station(kWritingStation).picks.size(), 2);
    EXPECT_TRUE(day.picksOfSlot(1).isEmpty());
    EXPECT_EQ(day.WeekDay, kTuesday);
    // With no class the number is 0 and the roster text is empty. A stray write could use either
    // one as its folder, so both are looked for.
    EXPECT_FALSE(QFileInfo::exists(pathOf(TrackerFolder(QStringLiteral("0")))));
    EXPECT_FALSE(QFileInfo::exists(pathOf(TrackerFolder(QString()))));
}

TEST_F(LiteracyDay, EmptyingTheWeekWritesEveryDaysFilesEmptyWithTheLimitsAndEndsOnToday)
{
    // The clock is set to a day other than the Tuesday being opened, so ending on Wednesday can
    // only come from emptying the week.
    setNow(QDateTime(QDate(2026, 3, 18), QTime(9, 0))); // a Wednesday
    DayOfPicks day = opened();
    day.PickStation(kWritingStation, QStringLiteral("Ann"), 1);
    // Changed in memory only. The "6" found in the file below is therefore written by
    // EmptyPicksOfWeek().
    day.Station(kWordWorkStation).Limit = 6;

    day.EmptyPicksOfWeek();

    EXPECT_EQ(day.WeekDay, QStringLiteral("Wednesday"));
    EXPECT_EQ(bytesOf(LimitFile(kRoster, StationNumber(kWordWorkStation))), QByteArray("6\r\n"));
    // Slot 31 lies well past the four students of this class, and its files are expected to be
    // empty for each weekday as well.
    for (const QString& weekDay : kWeekdaysSundayFirst)
        EXPECT_EQ(bytesOf(PickFile(kRoster, 31, weekDay)), QByteArray()) << weekDay.toStdString();
    EXPECT_EQ(opened().picksOfSlot(1), QStringList());
    EXPECT_EQ(opened().Station(kWordWorkStation).Limit, 6);
}

TEST_F(LiteracyDay, ALimitThatIsNoWholeNumberIsToldByFileAndLineAndChangesNothing)
{
    const QString limitFile = LimitFile(kRoster, StationNumber(kWordWorkStation));
    for (const QByteArray& bytes : {QByteArray("5\r\nabc\r\n"), QByteArray("5\r\n0\r\n"), QByteArray("5\r\n2.5\r\n")}) {
        SCOPED_TRACE(bytes.toStdString());
        writeBytes(limitFile, bytes);
        DayOfPicks day;
        try {
            day.SetUpForClass(ReadTrackerClass(kRoster, kTuesday));
            // Reached only when nothing was thrown. Without it the checks in the catch block would
            // be skipped unnoticed.
            ADD_FAILURE() << "the limit was read";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.file(), limitFile);
            EXPECT_TRUE(failure.reason().contains(QStringLiteral("line 2"))) << failure.reason().toStdString();
        }
        EXPECT_EQ(day.RosChosenNumTXT, 0);
        EXPECT_EQ(day.Station(kWordWorkStation).Limit, kDefaultLimitNumber);
    }
}

} // namespace
} // namespace quillon::test
