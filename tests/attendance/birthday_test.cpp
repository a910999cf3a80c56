// The birthday check at sign-in and the greeting: which keys match today, the greeting's
// candles stepped tick by tick, blowing them out, its ways of closing, and a birthday picked
// on the picker greeted on that day.
#include "attendance/AttendanceLaunch.h"
#include "attendance/BirthdayGreeting.h"
#include "support/attendance_fixture.h"
#include "birthdays/BirthdayPicker.h"

namespace quillon::test {
namespace {

// Feeds the birthday check a slot and a clock, then reads back the greeting form, the sounds
// played and the count of sound stops. Most tests write a roster with birthday keys, open the
// attendance screen and sign a student in by dragging a tile, which runs the check once the
// sign-in is recorded. The candle timers are stepped by hand, so nothing waits on real time. A key
// and the clock have to agree for a greeting: tests that use 315 without setting the clock rely on
// the fixture starting on 15 March.
class AttendanceBirthday : public AttendanceFixture {
protected:
    // A class of `size` with the given birthdays (slot k from 1), the rest "None", opened on
    // roster 1 the way the dock opens it.
    AttendanceScreen& openClass(int size, const QMap<int, QString>& birthdays)
    {
        // The names and the keys are both on disk before the screen opens, since the set-up takes
        // them from the files.
        WriteRoster(1, {.names = ClassOf(size)});
        // One line per slot, slot k on line k - 1, so {31, "315"} lands in keys[30]. A slot
        // outside 1 to kSlotCount would index past the list.
        QStringList keys(rosters::kSlotCount, rosters::kDefaultBirthday);
        for (auto it = birthdays.begin(); it != birthdays.end(); ++it)
            keys[it.key() - 1] = it.value();
        SaveListFile(rosters::RosterFile(rosters::stem::Birthdays, 1), keys);
        OpenAttendanceOnRoster(QStringLiteral("1"));
        return forms::the<AttendanceScreen>();
    }

    // 5000, 4000 lies inside the sign-in window of small and large classes alike, so the same drop
    // works for a class of 5 and one of 31.
    void signIn(AttendanceScreen& screen, int slot) { dragTile(screen, slot, 5000, 4000); }
};

// Which frame of each candle shows, A to E; -1 for a dark candle.
std::array<int, BirthdayGreeting::kCandles> FramesShown(const BirthdayGreeting& greeting)
{
    // The array holds no defined values until the fill, and a candle with no visible frame has to
    // read -1.
    std::array<int, BirthdayGreeting::kCandles> shown;
    shown.fill(-1);
    for (int c : greeting.Flame.indexes()) {
        for (int f : greeting.Flame[c].indexes()) {
            // A candle may show one frame at most. A second one fails the check below and then
            // replaces the first in the result.
            if (greeting.Flame[c][f].visible()) {
                EXPECT_EQ(shown[static_cast<std::size_t>(c)], -1) << "two frames of candle " << c;
                shown[static_cast<std::size_t>(c)] = f;
            }
        }
    }
    return shown;
}

// A tick of a timer that is running.
void Tick(forms::Timer& timer)
{
    // A stopped timer fails here and its handler is not run. The assertion leaves this helper
    // alone; the calling test goes on.
    ASSERT_TRUE(timer.enabled()) << timer.name().toStdString();
    timer.onTimer();
}

TEST_F(AttendanceBirthday, OnlyTodaysKeyAsItStandsGreets)
{
    // A key is the month followed by the day, unpadded, and is compared as text: 15 March gives
    // "315", so "0315" does not match although it is the same number.
    const struct {
        const char* why;
        QString key;
        QDate today;
        bool greeted;
    } cases[] = {
        {"today", QStringLiteral("315"), QDate(2026, 3, 15), true},
        {"another day", QStringLiteral("316"), QDate(2026, 3, 15), false},
        {"a leading zero", QStringLiteral("0315"), QDate(2026, 3, 15), false},
        {"no birthday", QStringLiteral("None"), QDate(2026, 3, 15), false},
        {"an empty line", QString(), QDate(2026, 3, 15), false},
        // The key has no separator: 11 January and 1 November both read "111".
        {"111 on 11 January", QStringLiteral("111"), QDate(2027, 1, 11), true},
        {"111 on 1 November", QStringLiteral("111"), QDate(2026, 11, 1), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        setNow(QDateTime(c.today, QTime(8, 30)));
        // Slot 2 gets a key that can match no date, so its sign-in shows that a drop by itself
        // raises no greeting before slot 31 is tried.
        AttendanceScreen& screen = openClass(31, {{31, c.key}, {2, QStringLiteral("Not a key")}});
        signIn(screen, 2);
        EXPECT_EQ(forms::find<BirthdayGreeting>(), nullptr);

        signIn(screen, 31);

        BirthdayGreeting* greeting = forms::find<BirthdayGreeting>();
        // Stops the test on a mismatch; the block below still has to skip the cases where no
        // greeting is due.
        ASSERT_EQ(greeting != nullptr, c.greeted);
        if (greeting) {
            EXPECT_TRUE(greeting->visible());
            EXPECT_EQ(greeting->StudentNameLBL.caption(), QStringLiteral("Student 31"));
            // The record was made first: the student is already on the present list.
            EXPECT_EQ(slotsOf(screen.PresentList()), (QList<int>{2, 31}));
        }
        // Takes the open greeting away, or the next case would find it after its first sign-in.
        // The screen and greeting references are dead from here on.
        forms::Registry::instance().reset();
    }
}

TEST_F(AttendanceBirthday, AnyOtherSlotTextGreetsNobody)
{
    // Slot 1 is due today, so text that was parsed loosely as 1, such as "01" or " 1", would
    // greet.
    AttendanceScreen& screen = openClass(5, {{1, QStringLiteral("315")}});
    for (const QString& text : {QStringLiteral("01"), QStringLiteral(" 1"), QString(), QStringLiteral("32"),
                                QStringLiteral("StudentChosen Number")}) {
        // The check reads the chosen slot from this field, so it can be called directly with text
        // that no drag would leave there.
        screen.sheet().StudentChosenTXT = text;
        screen.CheckForBIRTHDAY();
        EXPECT_EQ(forms::find<BirthdayGreeting>(), nullptr) << text.toStdString();
    }
    // The same screen and day with the exact text does greet, which shows that the refusals above
    // came from the text and not from the key or the date.
    screen.sheet().StudentChosenTXT = QStringLiteral("1");
    screen.CheckForBIRTHDAY();
    EXPECT_NE(forms::find<BirthdayGreeting>(), nullptr);
}

TEST_F(AttendanceBirthday, TodayIsTakenAtTheSignInNotAtTheSetUp)
{
    // Opened on the 14th and used on the 15th. A date kept from the opening would greet student 3
    // and miss student 4, the reverse of what is checked below.
    setNow(QDateTime(QDate(2026, 3, 14), QTime(15, 0)));
    AttendanceScreen& screen = openClass(5, {{3, QStringLiteral("314")}, {4, QStringLiteral("315")}});
    // The screen stays open overnight.
    setNow(QDateTime(QDate(2026, 3, 15), QTime(8, 0)));

    signIn(screen, 3);
    EXPECT_EQ(forms::find<BirthdayGreeting>(), nullptr);
    signIn(screen, 4);
    ASSERT_NE(forms::find<BirthdayGreeting>(), nullptr);
    EXPECT_EQ(forms::find<BirthdayGreeting>()->StudentNameLBL.caption(), QStringLiteral("Student 4"));
}

TEST_F(AttendanceBirthday, TheCandlesLightOneASecondThenFlickerTogether)
{
    AttendanceScreen& screen = openClass(5, {{1, QStringLiteral("315")}});
    // Taken before the drop, because opening the greeting is part of the sign-in and its one stop
    // has to be counted.
    const int stopsBefore = stops;
    signIn(screen, 1);
    BirthdayGreeting& greeting = *forms::find<BirthdayGreeting>();
    // The bus-notes question spoke first.
    const std::size_t spoken = played.size();

    // Opening stops the sound playing (the question the drop started) and shows no flame.
    EXPECT_EQ(stops, stopsBefore + 1);
    EXPECT_FALSE(greeting.ExitButton.visible());
    EXPECT_EQ(FramesShown(greeting), (std::array<int, 5>{-1, -1, -1, -1, -1}));
    EXPECT_FALSE(greeting.CandleTimer2.enabled());

    // Row n is the cake after tick n + 1: each tick lights the next candle at frame 0 and leaves
    // the earlier ones as they are.
    const std::array<std::array<int, 5>, 5> lighting{{
        {0, -1, -1, -1, -1}, {0, 0, -1, -1, -1}, {0, 0, 0, -1, -1}, {0, 0, 0, 0, -1}, {0, 0, 0, 0, 0}}};
    for (std::size_t second = 0; second < lighting.size(); ++second) {
        Tick(greeting.CandleTimer);
        EXPECT_EQ(FramesShown(greeting), lighting[second]) << "second " << second + 1;
        // The tune starts with the second candle, and only then.
        EXPECT_EQ(played.size() - spoken, second >= 1 ? 1u : 0u);
    }
    ASSERT_GT(played.size(), spoken);
    EXPECT_EQ(played[spoken].relative, QStringLiteral("\\Jolly.WAV"));
    // The fifth tick hands over from the lighting timer to the flicker timer, so the two do not
    // run together.
    EXPECT_FALSE(greeting.CandleTimer.enabled());
    EXPECT_TRUE(greeting.CandleTimer2.enabled());

    // The flicker: out to the most ragged flame and back, all five candles together, again and again.
    for (int frame : {1, 2, 3, 4, 3, 2, 1, 0, 1, 2}) {
        Tick(greeting.CandleTimer2);
        EXPECT_EQ(FramesShown(greeting), (std::array<int, 5>{frame, frame, frame, frame, frame}));
    }
    // Label2 holds the flicker's current frame, here the last one of the loop above.
    EXPECT_EQ(greeting.Label2.text(), QStringLiteral("2"));
    EXPECT_FALSE(greeting.ExitButton.visible());
}

TEST_F(AttendanceBirthday, BlowingOutDarkensTheCakeAndBringsUpExit)
{
    // One tick leaves the lighting timer running with a single candle lit. With 7 the loop ends
    // after five ticks, when that timer stops, so the candles are blown out while the flicker
    // timer runs.
    for (const int secondsLit : {1, 7}) {
        SCOPED_TRACE(secondsLit);
        AttendanceScreen& screen = openClass(5, {{2, QStringLiteral("315")}});
        signIn(screen, 2);
        BirthdayGreeting& greeting = *forms::find<BirthdayGreeting>();
        for (int t = 0; t < secondsLit && greeting.CandleTimer.enabled(); ++t)
            Tick(greeting.CandleTimer);
        // Drops the sounds of the sign-in and the tune, so that the counts below are of the
        // blowing out alone.
        played.clear();

        Click(greeting.Blow);

        EXPECT_FALSE(greeting.CandleTimer.enabled());
        EXPECT_FALSE(greeting.CandleTimer2.enabled());
        EXPECT_EQ(FramesShown(greeting), (std::array<int, 5>{-1, -1, -1, -1, -1}));
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].relative, QStringLiteral("\\applause.WAV"));
        EXPECT_TRUE(greeting.ExitButton.visible());

        // Blown again: the applause again, nothing else.
        Click(greeting.Blow);
        EXPECT_EQ(played.size(), 2u);
        EXPECT_FALSE(greeting.CandleTimer.enabled());

        const int stopsBefore = stops;
        Click(greeting.ExitButton);
        EXPECT_EQ(stops, stopsBefore + 1);
        EXPECT_EQ(forms::find<BirthdayGreeting>(), nullptr);
        forms::Registry::instance().reset();
    }
}

TEST_F(AttendanceBirthday, TheCloseBoxStopsTheTuneAndTheProgramsCloseLeavesIt)
{
    AttendanceScreen& screen = openClass(5, {{1, QStringLiteral("315")}});
    signIn(screen, 1);
    int stopsBefore = stops;
    forms::find<BirthdayGreeting>()->Close(forms::CloseReason::User);
    EXPECT_EQ(stops, stopsBefore + 1);

    // Student 1 has signed in already; setting the class up afresh brings the tile back for a
    // second sign-in.
    screen.SetupTheClass();
    signIn(screen, 1);
    // Read again after the sign-in, since opening the greeting stops the sound as well and would
    // be counted as the close.
    stopsBefore = stops;
    forms::find<BirthdayGreeting>()->Close(forms::CloseReason::Program);
    EXPECT_EQ(stops, stopsBefore);
}

TEST_F(AttendanceBirthday, ASecondBirthdayWhileTheGreetingIsOpenOnlyChangesTheName)
{
    AttendanceScreen& screen = openClass(5, {{1, QStringLiteral("315")}, {4, QStringLiteral("315")}});
    signIn(screen, 1);
    BirthdayGreeting& greeting = *forms::find<BirthdayGreeting>();
    // Three ticks light three candles and start the tune, so a reload would show in the flames,
    // the sounds and Label1.
    for (int t = 0; t < 3; ++t)
        Tick(greeting.CandleTimer);
    const int stopsBefore = stops;
    const std::size_t playedBefore = played.size();

    signIn(screen, 4);

    EXPECT_EQ(forms::find<BirthdayGreeting>(), &greeting);
    EXPECT_EQ(greeting.StudentNameLBL.caption(), QStringLiteral("Student 4"));
    EXPECT_EQ(stops, stopsBefore); // no load step: nothing stopped, nothing relit
    EXPECT_EQ(played.size(), playedBefore);
    EXPECT_EQ(greeting.Label1.text(), QStringLiteral("3"));
    EXPECT_EQ(FramesShown(greeting), (std::array<int, 5>{0, 0, 0, -1, -1}));
}

TEST_F(AttendanceBirthday, ABirthdayPickedOnThePickerIsGreetedOnThatDay)
{
    WriteRoster(1, {.names = ClassOf(12)});
    setNow(QDateTime(QDate(2026, 12, 18), QTime(10, 0)));
    OpenBirthdayPicker({QStringLiteral("1"), 9, QStringLiteral("Student 9")});
    BirthdayPicker& picker = forms::the<BirthdayPicker>();
    // Round to February and back, then the 24th.
    picker.NextMonth_Click();
    picker.NextMonth_Click();
    // December plus two is February of the next year, so the way there and back crosses the year's
    // end twice.
    ASSERT_EQ(picker.choice().month(), 2);
    picker.LastMonth_Click();
    picker.LastMonth_Click();
    Click(picker.Day[24]);
    Click(picker.SaveBirthdayButton);
    // A save that failed would make the greeting checks below meaningless, so the test ends here.
    ASSERT_TRUE(failures.empty());
    forms::Registry::instance().reset();

    // The day before is tried too: a key that was saved for the wrong day, or matched on the month
    // alone, would greet on the 23rd.
    for (const int day : {23, 24}) {
        setNow(QDateTime(QDate(2026, 12, day), QTime(8, 0)));
        OpenAttendanceOnRoster(QStringLiteral("1"));
        AttendanceScreen& screen = forms::the<AttendanceScreen>();
        signIn(screen, 9);
        BirthdayGreeting* greeting = forms::find<BirthdayGreeting>();
        EXPECT_EQ(greeting != nullptr, day == 24) << day;
        if (greeting) {
            EXPECT_EQ(greeting->StudentNameLBL.caption(), QStringLiteral("Student 9"));
        }
        forms::Registry::instance().reset();
    }
}

} // namespace
} // namespace quillon::test
