// The literacy tracker's rules that need no window: list heights, weekday names, the station
// settings and pick files with their defaults, and the per-student station test.
#include "common/ListFiles.h"
#include "literacy/TrackerFiles.h"
#include "support/TestProgram.h"

namespace quillon::test {
namespace {

using namespace literacy;

const QString kRoster3 = QStringLiteral("3");

TEST(LiteracyRules, ListHeightGrowsByRowUpToEightNames)
{
    // The height is 60 plus 285 for each name, with the names held between 1 and 8. Two names give
    // 60 + 570 = 630, eight give 2340, and 9 or 31 stay there, while an empty list is as tall as a
    // list of one.
    const std::pair<int, int> cases[] = {{0, 345}, {1, 345}, {2, 630}, {5, 1485}, {8, 2340}, {9, 2340}, {31, 2340}};
    for (const auto& [names, height] : cases)
        EXPECT_EQ(ListHeight(names), height) << names << " names";
}

TEST(LiteracyRules, WeekdayNamesAreEnglishFromTheDate)
{
    // 2026-03-15 is a Sunday.
    for (int day = 0; day < 7; ++day)
        EXPECT_EQ(EnglishWeekdayName(QDate(2026, 3, 15).addDays(day)), kWeekdaysSundayFirst[day]);
    EXPECT_EQ(FrenchWeekdayToEnglish(QStringLiteral("mardi")), QStringLiteral("Tuesday"));
    EXPECT_EQ(FrenchWeekdayToEnglish(QStringLiteral("dimanche")), QStringLiteral("Sunday"));
    // Only the lower-case French name is matched. Text that is not matched comes back unchanged,
    // which lets a name already in English pass through.
    EXPECT_EQ(FrenchWeekdayToEnglish(QStringLiteral("Mardi")), QStringLiteral("Mardi"));
    EXPECT_EQ(FrenchWeekdayToEnglish(QStringLiteral("Monday")), QStringLiteral("Monday"));
}

TEST(LiteracyRules, AnEntryNamesAStationByItsPickTextAnywhereInAnyCase)
{
    const StationChoice& writing = StationNumber(5);
    EXPECT_TRUE(EntryNamesStation(QStringLiteral("Writing"), writing));
    EXPECT_TRUE(EntryNamesStation(QStringLiteral("WRITING 2"), writing));
    EXPECT_TRUE(EntryNamesStation(QStringLiteral("writing"), writing));
    // The test runs one way: the entry must contain the station's whole text. "WRITING 2" does,
    // but "Writ" is only a part of it, and an empty entry names no station.
    EXPECT_FALSE(EntryNamesStation(QStringLiteral("Writ"), writing));
    EXPECT_FALSE(EntryNamesStation(QStringLiteral("Read"), StationNumber(1)));
    EXPECT_FALSE(EntryNamesStation(QString(), StationNumber(1)));
}

// Gives the tests that touch files a suite of their own, since GoogleTest does not allow TEST and
// TEST_F to share a suite name.
class TrackerFiles : public ProgramFixture {};

TEST_F(TrackerFiles, SettingsReadTheLastItemAndDefaultWhenMissing)
{
    const StationChoice& wordWork = StationNumber(4);
    // The last line wins, so OFF followed by ON reads as ON, and the text keeps its case, so "on"
    // is not turned into ON. An empty file gives no value at all, unlike a missing one, which
    // gives the default below.
    const struct {
        QByteArray bytes;
        std::optional<QString> status;
    } cases[] = {
        {"ON\r\n", kOn},
        {"OFF\r\n", kOff},
        {"on\r\n", QStringLiteral("on")},
        {"OFF\r\nON\r\n", kOn},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString());
        writeBytes(StatusFile(kRoster3, wordWork), c.bytes);
        EXPECT_EQ(ReadStationStatus(kRoster3, wordWork), c.status);
    }
    // Both files must be gone before the defaults show: the loop has just left an empty status
    // file, and that would read as no value instead of ON.
    removeFile(StatusFile(kRoster3, wordWork));
    removeFile(LimitFile(kRoster3, wordWork));
    EXPECT_EQ(ReadStationStatus(kRoster3, wordWork), kOn);
    EXPECT_EQ(ReadStationLimit(kRoster3, wordWork), 10);
}

TEST_F(TrackerFiles, SettingsAreWrittenUnderTheirOwnNamesAndMakeTheirFolder)
{
    // The limit and status names spell the station differently, "Someome" and "Someone", so
    // neither can be made from the other by swapping the ending. Saved settings are found only
    // under these exact names.
    EXPECT_EQ(LimitFile(QStringLiteral("2"), StationNumber(2)),
              QStringLiteral("\\TrackerSettings\\Roster2\\ReadToSomeomeLIMIT.txt"));
    EXPECT_EQ(StatusFile(QStringLiteral("2"), StationNumber(2)),
              QStringLiteral("\\TrackerSettings\\Roster2\\ReadToSomeoneSTATUS.txt"));
    // Removed first so that the saves below have to make the folder themselves.
    QDir(pathOf(QStringLiteral("\\TrackerSettings\\Roster4"))).removeRecursively();

    SaveStationLimit(QStringLiteral("4"), StationNumber(2), QStringLiteral("7"));
    SaveStationStatus(QStringLiteral("4"), StationNumber(6), kOff);

    EXPECT_EQ(bytesOf(QStringLiteral("\\TrackerSettings\\Roster4\\ReadToSomeomeLIMIT.txt")), QByteArray("7\r\n"));
    EXPECT_EQ(bytesOf(QStringLiteral("\\TrackerSettings\\Roster4\\GuidedReadingSTATUS.txt")), QByteArray("OFF\r\n"));
}

TEST_F(TrackerFiles, PicksRoundTripLineByLineAndAMissingFileIsNoPicks)
{
    const QString file = PickFile(kRoster3, 21, QStringLiteral("Tuesday"));
    EXPECT_EQ(file, QStringLiteral("\\TrackerSettings\\Roster3\\StudentLiteracyStationPicks\\Student21\\StudentPICKTuesday.txt"));
    // The roster's whole folder goes, not just the one file. Reading must then give an empty list
    // rather than fail, and the save that follows must build the folders down to the student's.
    QDir(pathOf(TrackerFolder(kRoster3))).removeRecursively();
    EXPECT_EQ(ReadPicks(kRoster3, 21, QStringLiteral("Tuesday")), QStringList());

    SavePicks(kRoster3, 21, QStringLiteral("Tuesday"), {QStringLiteral("Writing"), QStringLiteral("Guided Reading")});
    EXPECT_EQ(bytesOf(file), QByteArray("Writing\r\nGuided Reading\r\n"));
    EXPECT_EQ(ReadPicks(kRoster3, 21, QStringLiteral("Tuesday")),
              (QStringList{QStringLiteral("Writing"), QStringLiteral("Guided Reading")}));

    // Saving replaces what was there instead of adding to it, so an empty list leaves nothing of
    // the two earlier lines.
    SavePicks(kRoster3, 21, QStringLiteral("Tuesday"), {});
    EXPECT_EQ(bytesOf(file), QByteArray());
}

} // namespace
} // namespace quillon::test
