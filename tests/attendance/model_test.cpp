// The class the attendance screen shows, its date and the day's sign-ins, read and changed
// without a window.
#include "attendance/AttendanceClass.h"
#include "attendance/AttendanceDays.h"
#include "attendance/AttendanceLayout.h"
#include "attendance/AttendanceSheet.h"
#include "attendance/DateBanners.h"
#include "attendance/SignInBook.h"
#include "common/Clock.h"
#include "common/ListFiles.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"

namespace quillon::test {
namespace {

// Roster numbers are text to the readers and writers here, while WriteRoster takes the same number
// as an int, so kOne and the 1 passed to WriteRoster must stay the same roster.
const QString kOne = QStringLiteral("1");
const QString kWolf = QStringLiteral("\\ResourceFiles\\Avatars\\WolfAvatar.bmp");

// Works on the class, book and sheet directly and opens no screen. The failures list it checks
// comes from ProgramFixture and gathers what is reported without being thrown.
class AttendanceModel : public ProgramFixture {
protected:
    // Replaces one list file of roster 1. Tests call it after WriteRoster, so the lines given here
    // are the ones left on file.
    static void write(const QString& stem, const QStringList& lines)
    {
        SaveListFile(rosters::RosterFile(stem, kOne), lines);
    }
};

TEST_F(AttendanceModel, ReadsTheRosterWholeAndTellsAnAvatarThatCannotBeShownOnce)
{
    // Five names on file but a count of three: the last two are no students.
    WriteRoster(1, {.names = ClassOf(5), .count = QStringLiteral("3")});
    write(rosters::stem::Birthdays, {QStringLiteral("315"), QStringLiteral("None")});
    write(rosters::stem::Avatars, {kWolf, QStringLiteral("\\ResourceFiles\\Avatars\\Gone.bmp")});

    const AttendanceClass theClass = ReadAttendanceClass(kOne).theClass;

    EXPECT_EQ(theClass.StudentNum, QStringLiteral("3"));
    EXPECT_EQ(theClass.namesCounted(), 3);
    EXPECT_EQ(theClass.names[2], ClassOf(5)[2]);
    EXPECT_TRUE(theClass.names[3].isEmpty());
    EXPECT_TRUE(theClass.hasBirthdayOn(1, QDate(2031, 3, 15)));
    EXPECT_FALSE(theClass.hasBirthdayOn(1, QDate(2031, 3, 16)));
    // Slot 32 is asked about the very date that matches slot 1, so the false answer comes from the
    // slot and not from the date.
    EXPECT_FALSE(theClass.hasBirthdayOn(32, QDate(2031, 3, 15)));
    // Short files give the cleared roster's values past their last line.
    EXPECT_EQ(theClass.StudentBdayLBL[5], rosters::kDefaultBirthday);
    EXPECT_EQ(theClass.StudentAvatarPathTXT[5], rosters::kDefaultAvatar);
    EXPECT_TRUE(theClass.avatars[0].has_value());
    EXPECT_FALSE(theClass.avatars[1].has_value());
    // Exactly one failure: the slots that fall back to the default avatar must add none of their
    // own. The size is asserted because the next line indexes the list.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].message().contains(QStringLiteral("Gone.bmp")));
}

TEST_F(AttendanceModel, AFileThatCannotBeReadIsToldByName)
{
    const struct {
        const char* what;
        QString stem;
        QStringList lines; // empty: the file removed
        // The failure's text must contain this file name, so the user can tell which file of the
        // roster is at fault.
        const char* named;
    } cases[] = {
        {"a count that is no number", rosters::stem::StudentNumber, {QStringLiteral("abc")}, "StudentNumberTXT1.txt"},
        {"no names file", rosters::stem::Names, {}, "Roster1.txt"},
        {"no avatar file", rosters::stem::Avatars, {}, "AvatarFileNames1.txt"},
    };
    // No birthday file yet means no birthday entered.
    WriteRoster(1, {.names = ClassOf(4)});
    removeFile(rosters::RosterFile(rosters::stem::Birthdays, kOne));
    EXPECT_EQ(ReadAttendanceClass(kOne).theClass.StudentBdayLBL[0], rosters::kDefaultBirthday);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The roster is written afresh for each case so that only this case's file is damaged.
        // Without it, the count "abc" of the first case could still be on file when the names file
        // is the one expected to be named.
        WriteRoster(1, {.names = ClassOf(4)});
        if (c.lines.isEmpty())
            removeFile(rosters::RosterFile(c.stem, kOne));
        else
            write(c.stem, c.lines);
        try {
            // The class itself is not needed. A read that returns normally runs into the
            // ADD_FAILURE below, so a case passes only by throwing a Failure.
            ReadAttendanceClass(kOne);
            ADD_FAILURE() << "the class was read";
        } catch (const Failure& failure) {
            EXPECT_TRUE(failure.describe().contains(QString::fromLatin1(c.named))) << qPrintable(failure.describe());
        }
    }
}

TEST_F(AttendanceModel, TheAvatarPathsAreWrittenForEverySlot)
{
    WriteRoster(1, {.names = ClassOf(3)});
    AttendanceClass theClass = ReadAttendanceClass(kOne).theClass;
    // Slots count from 1 and the file's lines from 0 once loaded, so slot 2 is lines[1] below.
    theClass.setAvatar(2, kWolf);
    theClass.SaveStudentAvatarPaths(kOne);

    const QStringList lines = LoadListFile(rosters::RosterFile(rosters::stem::Avatars, kOne));
    // A class of three still writes a line for each slot. It is asserted because lines[30], the
    // line of slot 31, is read further down.
    ASSERT_EQ(lines.size(), rosters::kSlotCount);
    EXPECT_EQ(lines[1], kWolf);
    EXPECT_EQ(lines[30], theClass.StudentAvatarPathTXT[30]);
}

TEST_F(AttendanceModel, ASignInKeptFromYesterdayIsSavedUnderItsOwnDayWhenTodayBegins)
{
    WriteRoster(1, {.names = ClassOf(3)});
    const rosters::Slots names = ReadAttendanceClass(kOne).theClass.names;
    const QDate yesterday(2026, 3, 14);
    const QDate today(2026, 3, 15);
    SignInBook book;
    // An empty QDate stands for no day shown before, so there is no earlier day to hand back. The
    // call also puts roster 1's day into the book, which the find on the next line relies on when
    // it dereferences its result.
    EXPECT_FALSE(TakeTodaysDay(book, kOne, yesterday, QDate(), QStringLiteral("Room 12"), QString(), names));
    book.find(kOne)->signIn(2);

    // Today's day again keeps the sign-in.
    EXPECT_FALSE(TakeTodaysDay(book, kOne, yesterday, yesterday, std::nullopt, QString(), names));
    EXPECT_TRUE(book.find(kOne)->present().contains(2));

    // The date moves from March 14 to March 15, so the old day is saved under its own date and
    // handed back, and the book starts a new one. No class name is read this time, yet the new day
    // must still carry Room 12.
    const std::optional<EarlierDay> earlier =
        TakeTodaysDay(book, kOne, today, yesterday, std::nullopt, QStringLiteral("Room 12"), names);
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->day, yesterday);
    EXPECT_TRUE(earlier->saved);
    EXPECT_EQ(LoadAttendanceDates(kOne), QStringList{QStringLiteral("3-14-2026.txt")});
    const ClassDay& now = *book.find(kOne);
    EXPECT_EQ(now.day(), today);
    // All three are absent again: the sign-in of slot 2 stays with March 14.
    EXPECT_EQ(now.absent().count(), 3);
    EXPECT_EQ(now.className(), QStringLiteral("Room 12"));
    EXPECT_TRUE(NewDayMessage(*earlier, today).contains(QStringLiteral("Saturday, March 14, 2026")));
}

TEST_F(AttendanceModel, TheDateIsHeldInTheScreensTextsAndShownByItsBanners)
{
    const ShownDate date = ShownDateOf(QDate(2026, 3, 5));
    EXPECT_EQ(date.MonthNames, QStringLiteral("3"));
    EXPECT_EQ(date.DayNum, QStringLiteral("5"));
    // Weekdays are numbered from Sunday as 1, which makes Thursday 5. Qt's own dayOfWeek gives 4
    // for the same date.
    EXPECT_EQ(date.WeekDaylbl, QStringLiteral("5")); // Thursday
    EXPECT_EQ(date.TXTFileName, QStringLiteral("3-5-2026"));
    // The same form as a line of the birthdays file: month 3 and day 5 without padding.
    EXPECT_EQ(date.StudentsBirthdayDAY, QStringLiteral("35"));

    const BannerFiles french = BannerFilesOf(date, kFrenchBanners);
    // The weekday and month pictures carry the language in their names; the year and the day
    // number do not.
    EXPECT_EQ(french.weekday, QStringLiteral("\\ResourceFiles\\AttendanceArt\\Thursday_FR.bmp"));
    EXPECT_EQ(french.month, QStringLiteral("\\ResourceFiles\\AttendanceArt\\March_FR.bmp"));
    EXPECT_EQ(french.year, QStringLiteral("\\ResourceFiles\\AttendanceArt\\2026.bmp"));
    // For this language and year the weekday, month and year come back as empty paths, while the
    // day number still has its picture.
    const BannerFiles other = BannerFilesOf(ShownDateOf(QDate(2050, 1, 2)), QStringLiteral("DE"));
    EXPECT_TRUE(other.weekday.isEmpty() && other.month.isEmpty() && other.year.isEmpty());
    EXPECT_EQ(other.date, QStringLiteral("\\ResourceFiles\\AttendanceArt\\2.bmp"));

    // English is what is read before any language has been saved.
    EXPECT_EQ(ReadBannerLanguage(), kEnglishBanners);
    SaveBannerLanguage(kFrenchBanners);
    EXPECT_EQ(ReadBannerLanguage(), kFrenchBanners);
}

TEST_F(AttendanceModel, TheSheetLaysTheClassOutAndSignsInATileLetGoInTheBox)
{
    namespace al = attendancelayout;
    // Gives a tile's place by slot, counted from 1. The places are rounded to whole numbers so
    // they can be compared with the layout's.
    const auto at = [](const AttendanceSheet& sheet, int slot) {
        const AttendanceSheet::TilePlace& tile = sheet.tiles[static_cast<std::size_t>(slot - 1)];
        return QPoint(qRound(tile.left), qRound(tile.top));
    };
    WriteRoster(1, {.names = ClassOf(25), .className = QStringLiteral("Room 12")});
    // Slot 2's birthday is built from the program's own clock, so it is today whatever date the
    // clock gives.
    write(rosters::stem::Birthdays, {QStringLiteral("None"), ShownDateOf(Today()).StudentsBirthdayDAY});
    // The book is reached through a function and not held by the sheet, so sign-ins kept from
    // elsewhere would count as this class's unless it is emptied first.
    TheSignInBook() = {};
    AttendanceSheet sheet;
    const AttendanceOnFile onFile = ReadAttendanceClass(kOne);
    EXPECT_FALSE(sheet.takeToday(kOne, QStringLiteral("Room 12"), QString(), onFile.theClass.names));
    sheet.takeClass(onFile);
    EXPECT_EQ(sheet.theClass.StudentNum, QStringLiteral("25"));
    // Slot 22 exists only in the layout for more than 21 students, so its place shows which layout
    // the class of 25 was given.
    EXPECT_EQ(at(sheet, 22), QPoint(al::Over21Place(22).left, al::Over21Place(22).top));

    // Dragged past the window's corner the tile stops at it; let go there, nobody signs in.
    sheet.dragTile(2, -1e6, 1e6, 12000, 8000);
    // The limits are 12000 by 8000. The left edge is held at 0 and the top edge at 8000, with no
    // allowance for the tile's own height.
    EXPECT_EQ(at(sheet, 2), QPoint(0, 8000));
    EXPECT_FALSE(sheet.dropsIn(2));
    sheet.dragTile(2, 6000, -4000, 12000, 8000);
    ASSERT_TRUE(sheet.dropsIn(2));
    // Letting a tile go records nothing by itself: dropsIn only answers whether it lies in the
    // box, and the caller signs the student in.
    AttendanceSheet::day(kOne).signIn(2);
    EXPECT_EQ(AttendanceSheet::shownDay(kOne).present().names(), QStringList{onFile.theClass.names[1]});
    EXPECT_TRUE(sheet.birthdayToday(2));
    EXPECT_FALSE(sheet.birthdayToday(1));
    // Signed out, the tile goes back to its place; a slot past the class's places has none.
    EXPECT_TRUE(sheet.placeTile(2));
    EXPECT_EQ(at(sheet, 2), QPoint(al::Over21Place(2).left, al::Over21Place(2).top));
    EXPECT_FALSE(sheet.placeTile(0));

    // A class of three read next takes the small class's places.
    WriteRoster(1, {.names = ClassOf(3)});
    sheet.takeClass(ReadAttendanceClass(kOne));
    EXPECT_EQ(at(sheet, 2), QPoint(al::SmallClassPlace(2).left, al::SmallClassPlace(2).top));
    // The same sheet now has 21 places, so slot 21 can be placed and slot 22, which had a place in
    // the class of 25, cannot.
    EXPECT_TRUE(sheet.placeTile(21));
    EXPECT_FALSE(sheet.placeTile(22));
}

TEST_F(AttendanceModel, TheSideMenusStudentCountsOnlyOnTheRosterItWasOpenedOn)
{
    AttendanceSheet sheet;
    // Slot 0 means that no student is chosen.
    EXPECT_EQ(sheet.menuSlot(kOne), 0);
    // Holds the roster, the slot and the name. The slot is given back only when asked for with the
    // same roster, so 7 on roster 1 reads as 0 on roster 2.
    sheet.menuStudent = {kOne, 7, QStringLiteral("Student 7")};
    EXPECT_EQ(sheet.menuSlot(kOne), 7);
    EXPECT_EQ(sheet.menuSlot(QStringLiteral("2")), 0);
}

} // namespace
} // namespace quillon::test
