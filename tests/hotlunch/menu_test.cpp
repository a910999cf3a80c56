// The hot-lunch menu table: its slots, today's choice, the name sizes, and the two menu files
// of one line per slot.
#include "hotlunch/MenuTable.h"
#include "support/TestProgram.h"

namespace quillon::test {
namespace {

// Checks the arithmetic that turns a week, an option and a day into a slot number, then the files
// that hold one text per slot. The slot and font tests call free functions alone. The file tests
// fill a column of fields, write it with SaveMenu, and read it back with LoadMenuFile or look at
// the raw lines. A line's position is its slot, so a lost or extra line would shift the texts
// after it.
TEST(MenuSlots, WeekOptionAndDayNameOneSlotEach)
{
    // The slot is (week - 1) * 10 + (option - 1) * 5 + day, with Monday as day 0: week 2, option
    // 2, day 4 gives 10 + 5 + 4 = 19.
    const struct {
        int week, option, day, slot;
    } cases[] = {
        {1, 1, 0, 0}, {1, 1, 4, 4}, {1, 2, 0, 5}, {1, 2, 3, 8}, {2, 1, 1, 11}, {2, 2, 1, 16}, {2, 2, 4, 19},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuSlot(c.week, c.option, c.day), c.slot) << c.week << c.option << c.day;

    EXPECT_EQ(SlotOfEditLabels("Week 2", "Monday", "Option 2"), 15);
    EXPECT_EQ(SlotOfEditLabels("Week 1", "Wednesday", "Option 2"), 7);
    // A label that names no week, or a day in the wrong letter case or outside Monday to Friday,
    // gives -1 instead of a slot.
    EXPECT_EQ(SlotOfEditLabels("Week Number", "Monday", "Option 1"), -1);
    EXPECT_EQ(SlotOfEditLabels("Week 1", "monday", "Option 1"), -1);
    EXPECT_EQ(SlotOfEditLabels("Week 1", "Saturday", "Option 1"), -1);
}

TEST(MenuSlots, TodaysMealFollowsTheWeekAndTheSchoolDay)
{
    // Weekday "2" is Monday, so the day within the week is the number less 2: week "2", day "3"
    // gives 10 + 1 = 11. That is the slot of option 1; option 2 lies five further on. "01" gets no
    // slot although it would parse as 1.
    const struct {
        const char* week;
        const char* weekday;
        int slot;
    } cases[] = {
        {"1", "2", 0},  {"1", "5", 3},  {"1", "6", 4},   {"2", "2", 10}, {"2", "3", 11},
        {"1", "1", -1}, {"2", "7", -1}, {"3", "4", -1},  {"", "4", -1},  {"01", "4", -1},
        {"1", "", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TodaysMealSlot(c.week, c.weekday), c.slot) << "week " << c.week << ", day " << c.weekday;
}

TEST(MenuSlots, WeekdayNumbersStartOnSunday)
{
    // This date is a Sunday. QDate::dayOfWeek counts Monday as 1 and Sunday as 7, so its result
    // can't be used as the program's weekday number unchanged.
    const QDate sunday(2026, 12, 13);
    for (int offset = 0; offset < 7; ++offset)
        EXPECT_EQ(WeekdayNumberOf(sunday.addDays(offset)), QString::number(offset + 1));
}

TEST(NameSizes, LongNamesShrinkPastTheirLimit)
{
    // The limit itself still gets 18 points; one character more drops to 14.
    EXPECT_EQ(NameFontPoints(QString(20, 'x'), 20), 18);
    EXPECT_EQ(NameFontPoints(QString(21, 'x'), 20), 14);
    EXPECT_EQ(NameFontPoints(QString(12, 'x'), 12), 18);
    EXPECT_EQ(NameFontPoints(QString(13, 'x'), 12), 14);
}

class MenuFiles : public ProgramFixture {
protected:
    MenuColumn column;
    MenuColumn other;
};

TEST_F(MenuFiles, EveryTextComesBackInItsOwnSlot)
{
    QStringList menu;
    // Each slot gets a text of its own, so a shifted or swapped line shows up as a mismatch.
    for (int slot = 0; slot < kMenuSlots; ++slot)
        menu << QStringLiteral("Meal %1").arg(slot);
    menu[0] = QStringLiteral("Pizza, milk, apple");
    menu[1] = QStringLiteral("Burger \"Big\"");
    menu[2] = QStringLiteral("Chef's \"special\" stew");
    menu[3] = QString();
    menu[4] = QStringLiteral("Crêpes, 2 for $1.50");
    menu[23] = QStringLiteral("Juice \"box\", cold");
    for (int slot = 0; slot < kMenuSlots; ++slot)
        column[slot].setText(menu[slot]);

    SaveMenu(column, other);
    // Overwriting the fields proves that the texts compared below come from the file. It also
    // means that the blank line of slot 3 has to clear its field.
    for (forms::Field& slot : column)
        slot.setText(QStringLiteral("stale"));
    LoadMenuFile(kMealsFile, column);

    for (int slot = 0; slot < kMenuSlots; ++slot)
        EXPECT_EQ(column[slot].text(), menu[slot]) << "slot " << slot;
    EXPECT_EQ(CrLfLines(bytesOf(kMealsFile)).size(), kMenuSlots);
    LoadMenuFile(kPricesFile, column);
    EXPECT_EQ(column[0].text(), QString()) << "the prices went to their own file";
}

TEST_F(MenuFiles, AMealThatStartsWithAQuoteReadsBackAsTyped)
{
    // The plain neighbours show whether a leading quote swallows the lines after it.
    for (forms::Field& slot : column)
        slot.setText(QStringLiteral("Soup"));
    column[1].setText(QStringLiteral("\"Big\" Burger"));
    column[2].setText(QStringLiteral("\"Special\""));

    SaveMenu(column, other);
    LoadMenuFile(kMealsFile, column);

    EXPECT_EQ(column[1].text(), QStringLiteral("\"Big\" Burger"));
    EXPECT_EQ(column[2].text(), QStringLiteral("\"Special\""));
    EXPECT_EQ(column[3].text(), QStringLiteral("Soup"));
}

TEST_F(MenuFiles, ALineBreakInATextIsWrittenAsABlank)
{
    // The prices are the second argument of SaveMenu. The CR and LF together become one blank;
    // written as they are, they would split slot 5 over two lines and move slot 6 and the rest
    // down.
    for (forms::Field& slot : column)
        slot.setText(QStringLiteral("$1.00"));
    column[5].setText(QStringLiteral("Tacos\r\nwith salsa"));

    SaveMenu(other, column);

    const QStringList lines = CrLfLines(bytesOf(kPricesFile));
    ASSERT_EQ(lines.size(), kMenuSlots);
    EXPECT_EQ(lines[5], QStringLiteral("Tacos with salsa"));
    EXPECT_EQ(lines[6], QStringLiteral("$1.00"));
}

TEST_F(MenuFiles, ShortFilesLeaveLaterSlotsAndLongFilesStopAtTheLastSlot)
{
    // Ten lines fill slots 0 to 9 and leave slots 10 to 23 as they were; of thirty lines the last
    // six are ignored.
    const struct {
        int lines;
        int filled;
    } cases[] = {{10, 10}, {24, 24}, {30, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        // The column is shared by the cases, so it is refilled each time; otherwise texts loaded
        // by the previous case would remain in the later slots.
        for (int slot = 0; slot < kMenuSlots; ++slot)
            column[slot].setText(DesignMeal(slot));
        QStringList file;
        for (int line = 0; line < c.lines; ++line)
            file << QStringLiteral("Line %1").arg(line + 1);
        SaveListFile(kMealsFile, file);

        LoadMenuFile(kMealsFile, column);

        for (int slot = 0; slot < kMenuSlots; ++slot) {
            // file[slot] is evaluated only below c.filled, which never exceeds the number of
            // lines, so the short file is not indexed past its end.
            const QString expected = slot < c.filled ? file[slot] : DesignMeal(slot);
            EXPECT_EQ(column[slot].text(), expected) << "slot " << slot;
        }
    }
}

TEST_F(MenuFiles, AMissingMenuFileFails)
{
    removeFile(kMealsFile);
    EXPECT_THROW(LoadMenuFile(kMealsFile, column), Failure);
}

} // namespace
} // namespace quillon::test
