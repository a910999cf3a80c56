// The birthday picker on screen: today's month laid out from the calendar, month steps,
// choosing and clearing a day, and saving the birthday for the student it was opened on.
#include "support/attendance_fixture.h"
#include "birthdays/BirthdaySavedMessage.h"
#include "birthdays/BirthdayPicker.h"

#include <QDir>

namespace quillon::test {
namespace {

using birthdays::GridCell;

// The tests open the picker for one student, click its images through the form's own event path,
// and then look at the month shown, the birthday file and what the student is told. The clock is
// fixed first, because a new picker starts from today with that day already chosen. Month steps
// change the month and carry the chosen day along, and Save joins the two into a key such as 1217.
// The key goes into the student's line of the roster's file and to the callback the picker was
// opened with. Closing finishes in settle, so tests call it before they expect the form to be
// gone.
const QString kRoster2Birthdays = QStringLiteral("\\StudentRosters\\Roster2\\StudentBdays2.txt");

class BirthdayPickerTest : public AttendanceFixture {
protected:
    // On this date a picker saved without another click gives 1217, the key that many checks below
    // expect.
    BirthdayPickerTest() { setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 0))); }
    // A locale set through SetPickerLocale lies outside the fixture, so it is put back for the
    // next test.
    ~BirthdayPickerTest() override { birthdays::RestoreSystemPickerLocale(); }

    // Opened for slot 7 of roster 2, as the attendance side menu does; saves are recorded.
    BirthdayPicker& open(int slot = 7, const QString& name = QStringLiteral("Maya"))
    {
        OpenBirthdayPicker({QStringLiteral("2"), slot, name},
                           [this](const BirthdayStudent& who, const QString& key) { saves.append({who.slot, key}); });
        return forms::the<BirthdayPicker>();
    }

    static void click(forms::Form& form, forms::Image& control)
    {
        // The click is dispatched with its form and control named as the source, instead of
        // calling onClick bare.
        forms::Dispatch(forms::EventSource{&form, &control.name(), "click"}, control.onClick);
    }

    // The days whose highlighted twin shows.
    static QList<int> highlighted(const BirthdayPicker& picker)
    {
        QList<int> days;
        // Day images are indexed by the day itself, from 1 to 31.
        for (int day = 1; day <= 31; ++day) {
            if (picker.DayYELLOW[day].visible())
                days.append(day);
        }
        return days;
    }

    // The names of the banners and arrows shown.
    static QStringList monthControlsShown(const BirthdayPicker& picker)
    {
        QStringList shown;
        const auto add = [&shown](const auto& group) {
            for (const forms::Image& control : group) {
                if (control.visible())
                    shown.append(control.name());
            }
        };
        // The order of these calls is the order of the names returned, and the expected lists
        // depend on it: banner first, then the arrow back, then the arrow forward.
        add(picker.MonthBanner);
        add(picker.FrenchMonths);
        add(picker.LastMonth);
        add(picker.NextMonth);
        return shown;
    }

    static int plainDaysShown(const BirthdayPicker& picker)
    {
        int shown = 0;
        // A highlighted day is counted as well, because its plain image stays visible. December
        // gives 31 with the 17th highlighted.
        for (const forms::Image& day : picker.Day)
            shown += day.visible() ? 1 : 0;
        return shown;
    }

    // A birthday file whose every line differs, as an editor that sorted and typed would leave it.
    QByteArray writeDistinctBirthdays()
    {
        QStringList lines;
        // Slots divisible by 3 get None, the others a month made from the slot and then the slot:
        // 7 gives 87 and 13 gives 213. A line written to the wrong slot would therefore stand out.
        for (int slot = 1; slot <= 31; ++slot)
            lines.append(slot % 3 == 0 ? QStringLiteral("None") : QStringLiteral("%1%2").arg(slot % 12 + 1).arg(slot));
        SaveListFile(kRoster2Birthdays, lines);
        return bytesOf(kRoster2Birthdays);
    }

    // What the callback was given for one save, without the student's name.
    struct Save {
        int slot;
        QString key;
    };
    QList<Save> saves;
};

TEST_F(BirthdayPickerTest, OpensOnTodaysMonthLaidOutFromTheCalendar)
{
    BirthdayPicker& picker = open();

    EXPECT_TRUE(picker.visible());
    EXPECT_EQ(picker.caption(), QStringLiteral("Please Select Your Birthday - Maya"));
    EXPECT_EQ(picker.StudentNameLBL.text(), QStringLiteral("Maya"));
    EXPECT_EQ(picker.width(), 12390);
    // December 2026 begins on a Tuesday.
    EXPECT_EQ((GridCell{picker.Day[1].left(), picker.Day[1].top()}), (GridCell{3720, 3840}));
    // The 1st stands in the third column, so the 17th is 2 + 16 = 18 places on: two full rows down
    // and column 4. That makes 1320 + 4 * 1200 = 6120 and 3840 + 2 * 960 = 5760.
    EXPECT_EQ((GridCell{picker.Day[17].left(), picker.Day[17].top()}), (GridCell{6120, 5760}));
    EXPECT_EQ(plainDaysShown(picker), 31);
    EXPECT_EQ(highlighted(picker), QList<int>{17});
    EXPECT_EQ((GridCell{picker.DayYELLOW[17].left(), picker.DayYELLOW[17].top()}), (GridCell{6120, 5760}));
    // Just one banner and one arrow each way may show, and the arrow's name tells the month it
    // leaves and the one it leads to.
    EXPECT_EQ(monthControlsShown(picker),
              (QStringList{QStringLiteral("Dec"), QStringLiteral("LastMonthDecToNov"), QStringLiteral("NextMonthDecToJan")}));
    EXPECT_EQ(picker.choice().key(), QStringLiteral("1217"));
    expectPaints(picker);
}

TEST_F(BirthdayPickerTest, FrenchMonthNamesShowTheFrenchBanners)
{
    // The language has to be set before the picker opens, and the banners follow it from the
    // start.
    birthdays::SetPickerLocale(QLocale(QLocale::French, QLocale::France));
    setNow(QDateTime(QDate(2026, 3, 2), QTime(9, 0)));
    BirthdayPicker& picker = open();
    EXPECT_EQ(monthControlsShown(picker), (QStringList{QStringLiteral("FrenchMonths2"), QStringLiteral("LastMonthMarToFeb"),
                                                       QStringLiteral("NextMonthMarToApr")}));
    // Arrows are indexed by the month they leave, so LastMonth[3] goes from March to February. The
    // French banners count from 0, which makes February FrenchMonths1.
    click(picker, picker.LastMonth[3]);
    EXPECT_EQ(picker.choice().monthName(), QStringLiteral("f\u00e9vrier"));
    EXPECT_EQ(monthControlsShown(picker), (QStringList{QStringLiteral("FrenchMonths1"), QStringLiteral("LastMonthFebToJan"),
                                                       QStringLiteral("NextMonthFebToMar")}));
    // The key stays numeric whatever the language: month 2, day 2.
    EXPECT_EQ(picker.choice().key(), QStringLiteral("22"));
}

TEST_F(BirthdayPickerTest, StepsRoundTheYearAndBack)
{
    BirthdayPicker& picker = open();
    // From December the step goes round to January of the same year, 2026 and not 2027.
    click(picker, picker.NextMonth[12]); // to January 2026
    click(picker, picker.NextMonth[1]);  // to February 2026
    EXPECT_EQ(monthControlsShown(picker),
              (QStringList{QStringLiteral("Feb"), QStringLiteral("LastMonthFebToJan"), QStringLiteral("NextMonthFebToMar")}));
    EXPECT_EQ(plainDaysShown(picker), 28);
    EXPECT_FALSE(picker.Day[29].visible());
    // February 2026 begins on a Sunday; no day is highlighted after a step.
    EXPECT_EQ((GridCell{picker.Day[1].left(), picker.Day[1].top()}), (GridCell{1320, 3840}));
    EXPECT_TRUE(highlighted(picker).isEmpty());

    click(picker, picker.Day[14]); // the 14th
    click(picker, picker.NextMonth[2]);
    // The chosen 14 went along to March, although a step takes the highlight away.
    EXPECT_EQ(picker.choice().key(), QStringLiteral("314"));
    // Each arrow belongs to the month on show at that moment, so the order matters. The last one
    // goes from January round to December.
    for (int month : {3, 2, 1}) // back to February, January, December
        click(picker, picker.LastMonth[month]);
    EXPECT_EQ(monthControlsShown(picker),
              (QStringList{QStringLiteral("Dec"), QStringLiteral("LastMonthDecToNov"), QStringLiteral("NextMonthDecToJan")}));
    EXPECT_EQ(plainDaysShown(picker), 31);
    EXPECT_EQ(picker.choice().key(), QStringLiteral("1214"));
}

TEST_F(BirthdayPickerTest, ChoosingAndClearingADay)
{
    BirthdayPicker& picker = open();
    click(picker, picker.Day[3]);
    click(picker, picker.Day[12]);
    EXPECT_EQ(highlighted(picker), QList<int>{12});
    EXPECT_TRUE(picker.Day[17].visible()); // today's plain day is back
    // The highlighted twin must lie exactly over the plain day it stands for.
    EXPECT_EQ((GridCell{picker.DayYELLOW[12].left(), picker.DayYELLOW[12].top()}),
              (GridCell{picker.Day[12].left(), picker.Day[12].top()}));

    click(picker, picker.DayYELLOW[12]);
    EXPECT_TRUE(highlighted(picker).isEmpty());
    EXPECT_EQ(plainDaysShown(picker), 31);
    EXPECT_EQ(picker.choice().key(), QStringLiteral("1212")); // clearing keeps the chosen day
}

TEST_F(BirthdayPickerTest, SaveReplacesOnlyTheStudentsLine)
{
    const QStringList before = CrLfLines(writeDistinctBirthdays());
    BirthdayPicker& picker = open(7);
    // December and day 5 give "125", since neither part is padded with zeros.
    click(picker, picker.Day[5]);
    click(picker, picker.SaveBirthdayButton);
    settle();

    QStringList expected = before;
    expected[6] = QStringLiteral("125");
    EXPECT_EQ(CrLfLines(bytesOf(kRoster2Birthdays)), expected);
    EXPECT_EQ(saves.size(), 1);
    // value(0) gives a default entry when the list is empty, so a failed size check above does not
    // lead to reading past the end.
    EXPECT_EQ(saves.value(0).slot, 7);
    EXPECT_EQ(saves.value(0).key, QStringLiteral("125"));
    EXPECT_EQ(forms::find<BirthdayPicker>(), nullptr);
    BirthdaySavedMessage* confirmation = forms::find<BirthdaySavedMessage>();
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(confirmation->visible());
    EXPECT_EQ(confirmation->caption(), QStringLiteral("Brithday Saved"));
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].relative, QStringLiteral("\\SoundEffects\\Birthday_Saved.WAV"));

    // A second save while the confirmation is open shows it again without speaking again.
    open(8);
    // The first picker has closed, so this is a new one on today's date, and it saves 1217 for
    // slot 8.
    click(forms::the<BirthdayPicker>(), forms::the<BirthdayPicker>().SaveBirthdayButton);
    EXPECT_EQ(played.size(), 1u);
    click(*confirmation, confirmation->OkButton);
    // OK stops the spoken confirmation, once for both saves.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(CrLfLines(bytesOf(kRoster2Birthdays)).value(7), QStringLiteral("1217"));
}

TEST_F(BirthdayPickerTest, AShortOrMissingFileIsFilledWithNone)
{
    writeBytes(kRoster2Birthdays, "315\r\n1225\r\n");
    click(open(4), forms::the<BirthdayPicker>().SaveBirthdayButton);
    QStringList expected(31, QStringLiteral("None"));
    expected[0] = QStringLiteral("315");
    expected[1] = QStringLiteral("1225");
    expected[3] = QStringLiteral("1217");
    EXPECT_EQ(CrLfLines(bytesOf(kRoster2Birthdays)), expected);

    removeFile(kRoster2Birthdays);
    // The first picker has to be gone before the next one opens, as one still open would be used
    // again.
    settle();
    click(open(31), forms::the<BirthdayPicker>().SaveBirthdayButton);
    EXPECT_EQ(CrLfLines(bytesOf(kRoster2Birthdays)).value(30), QStringLiteral("1217"));
    // The one key and 30 times None make up the full 31 lines.
    EXPECT_EQ(CrLfLines(bytesOf(kRoster2Birthdays)).count(QStringLiteral("None")), 30);
}

TEST_F(BirthdayPickerTest, ADayTheMonthLacksIsNotSaved)
{
    setNow(QDateTime(QDate(2026, 12, 31), QTime(9, 0)));
    const QByteArray before = writeDistinctBirthdays();
    BirthdayPicker& picker = open();
    // The step carries the 31 into November, and the choice becomes a day that cannot be saved.
    click(picker, picker.LastMonth[12]); // November has no 31st
    click(picker, picker.SaveBirthdayButton);

    EXPECT_EQ(bytesOf(kRoster2Birthdays), before);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("November has no day 31. Please click your birthday on the calendar."));
    // The picker stays open, so the student can choose another day.
    EXPECT_EQ(forms::find<BirthdayPicker>(), &picker);
    EXPECT_EQ(forms::find<BirthdaySavedMessage>(), nullptr);
    EXPECT_TRUE(saves.isEmpty());
}

// The month is named as the picker names it: French on a French system, English on any other.
TEST_F(BirthdayPickerTest, TheRefusalNamesTheMonthInThePickersLanguage)
{
    setNow(QDateTime(QDate(2026, 12, 31), QTime(9, 0)));
    const struct {
        QLocale system;
        QString refusal;
    } cases[] = {
        {QLocale(QLocale::French, QLocale::Canada),
         QStringLiteral("Il n'y a pas de 31 novembre. Clique sur ton anniversaire dans le calendrier.")},
        {QLocale(QLocale::German, QLocale::Germany),
         QStringLiteral("November has no day 31. Please click your birthday on the calendar.")},
    };
    for (const auto& c : cases) {
        birthdays::SetPickerLocale(c.system);
        // Messages pile up over the rows, and the check below expects just one.
        messages.clear();
        BirthdayPicker& picker = open();
        click(picker, picker.LastMonth[12]);
        click(picker, picker.SaveBirthdayButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.refusal);
        // A picker left open keeps its calendar, so the next row would start in November with the
        // wrong arrow. A new one starts from December again, in the row's own language.
        picker.Close();
        settle();
    }
}

TEST_F(BirthdayPickerTest, AFailedWriteConfirmsNothing)
{
    // Without the roster's folder the file cannot be written. The ASSERT makes sure the folder is
    // really gone, as otherwise the save would succeed.
    ASSERT_TRUE(QDir(pathOf(QStringLiteral("\\StudentRosters\\Roster2"))).removeRecursively());
    BirthdayPicker& picker = open();
    click(picker, picker.SaveBirthdayButton);

    EXPECT_EQ(failures.size(), 1u);
    // Nothing was saved, so the picker stays open with the choice still in it.
    EXPECT_EQ(forms::find<BirthdayPicker>(), &picker);
    EXPECT_EQ(forms::find<BirthdaySavedMessage>(), nullptr);
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(saves.isEmpty());
}

TEST_F(BirthdayPickerTest, APickerOpenedForNoStudentSavesNothing)
{
    const QByteArray before = writeDistinctBirthdays();
    // The rows cover a slot just below and just above 1 to 31, and two roster names that are
    // refused, one of them shaped like a path.
    const struct {
        QString roster;
        int slot;
    } cases[] = {{QStringLiteral("2"), 0}, {QStringLiteral("2"), 32}, {QStringLiteral("7"), 3}, {QStringLiteral("..\\2"), 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.roster.toStdString() + " / " + std::to_string(c.slot));
        messages.clear();
        OpenBirthdayPicker({c.roster, c.slot, QStringLiteral("Maya")});
        // The picker is not closed between rows. Opening it again hands it the next student, so
        // each row tests its own.
        BirthdayPicker& picker = forms::the<BirthdayPicker>();
        click(picker, picker.SaveBirthdayButton);
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_EQ(forms::find<BirthdaySavedMessage>(), nullptr);
    }
    // One comparison after the last row covers all of them, since none may have written.
    EXPECT_EQ(bytesOf(kRoster2Birthdays), before);
}

TEST_F(BirthdayPickerTest, OpeningAgainKeepsTheCalendarAndTakesTheNewStudent)
{
    writeDistinctBirthdays();
    BirthdayPicker& picker = open(7, QStringLiteral("Maya"));
    click(picker, picker.LastMonth[12]);
    click(picker, picker.Day[10]);
    const QStringList before = CrLfLines(bytesOf(kRoster2Birthdays));

    // The address shows that the open picker is used again. A new one would have started from 17
    // December instead of keeping 10 November.
    EXPECT_EQ(&open(12, QStringLiteral("Noah")), &picker);
    EXPECT_EQ(picker.caption(), QStringLiteral("Please Select Your Birthday - Noah"));
    EXPECT_EQ(picker.choice().key(), QStringLiteral("1110"));
    click(picker, picker.SaveBirthdayButton);

    QStringList expected = before;
    expected[11] = QStringLiteral("1110");
    EXPECT_EQ(CrLfLines(bytesOf(kRoster2Birthdays)), expected);
}

TEST_F(BirthdayPickerTest, GoBackSavesNothingAndTheNextOpeningStartsFromToday)
{
    const QByteArray before = writeDistinctBirthdays();
    BirthdayPicker& picker = open();
    // Leaving December first makes the last check count: a calendar that was kept would come back
    // in January.
    click(picker, picker.NextMonth[12]);
    click(picker, picker.GoBackButton);
    settle();
    EXPECT_EQ(forms::find<BirthdayPicker>(), nullptr);
    EXPECT_EQ(bytesOf(kRoster2Birthdays), before);

    EXPECT_EQ(open().choice().key(), QStringLiteral("1217"));
    EXPECT_EQ(highlighted(forms::the<BirthdayPicker>()), QList<int>{17});
}

// The key saved is the one the attendance screen makes of the day: on that day, its set-up
// reads the student's birthday as today's.
TEST_F(BirthdayPickerTest, TheSavedBirthdayIsTodaysKeyOnTheDay)
{
    WriteRoster(2, {.names = ClassOf(12)});
    setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    BirthdayPicker& picker = open(3);
    // The arrows lead from December through January and February to March.
    for (int month : {12, 1, 2})
        click(picker, picker.NextMonth[month]);
    click(picker, picker.Day[5]); // 5 March
    click(picker, picker.SaveBirthdayButton);
    settle();

    // The key holds no year, so a birthday saved in December 2026 matches the same day of 2027.
    setNow(QDateTime(QDate(2027, 3, 5), QTime(8, 0)));
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    // The roster number has to be in place before SetupTheClass, which reads the files of that
    // roster.
    screen.sheet().RosterNumTXT = QStringLiteral("2");
    screen.SetupTheClass();
    EXPECT_EQ(screen.theClass().StudentBdayLBL[2], screen.shownDate().StudentsBirthdayDAY);
    // Fixing the text as well rules out that both sides agree on something other than month 3 and
    // day 5.
    EXPECT_EQ(screen.theClass().StudentBdayLBL[2], QStringLiteral("35"));
}

} // namespace
} // namespace quillon::test
