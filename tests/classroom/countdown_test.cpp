// The countdown timer: the quick countdown's ticks, pause, resume and mute, and the digital
// countdown's boxes, ticks, end chime and refusal of bad entries, all on a fake monotonic clock;
// and a quick countdown opened from the dock on the program's own timers.
#include "app/DockBar.h"
#include "support/TestProgram.h"
#include "classroom/CountDownTimer.h"
#include "classroom/CountdownRules.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace quillon::test {
namespace {

using namespace countdown;

const QString kChime = QStringLiteral("\\ResourceFiles\\Sounds\\CHIME.WAV");

QString voice(int n)
{
    return QStringLiteral("\\ResourceFiles\\Sounds\\100ChartVoices\\%1EN.WAV").arg(n);
}

QString picture(int n)
{
    return QStringLiteral("\\ResourceFiles\\Countdown\\Numbers\\JPGS\\%1.jpg").arg(n);
}

class Countdown : public ProgramFixture {
protected:
    Countdown()
    {
        // Set before the window is shown, so it starts on the fake clock. monotonic already has
        // its value, since members are initialised before this body runs.
        SetMonotonicClock([this] { return monotonic; });
        timer().Show();
    }
    // The clock function holds this fixture's address, so it must be taken out before the fixture
    // goes.
    ~Countdown() override { SetMonotonicClock(nullptr); }

    // Gives the open window, or makes a new one after Exit has closed it, so a call is not a plain
    // lookup.
    CountDownTimer& timer() { return forms::the<CountDownTimer>(); }

    // One second passes and each running clock ticks once.
    void second(qint64 ms = 1000)
    {
        // The clock moves first and the handlers are then called by hand, each if its timer is
        // enabled, so a stopped timer stays still. One call is one tick however large ms is: 3000
        // stands for three seconds with two ticks missed.
        monotonic += ms;
        if (timer().CountdownTime.enabled())
            timer().CountdownTime_Timer();
        if (timer().tmrWait.enabled())
            timer().tmrWait_Timer();
    }
    void seconds(int count)
    {
        for (int i = 0; i < count; ++i)
            second();
    }
    QStringList voices() const
    {
        QStringList list;
        for (const PlayedSound& sound : played)
            list << sound.relative;
        return list;
    }
    void setBoxes(const QString& hours, const QString& minutes, const QString& secs)
    {
        timer().HoursTXT.setText(hours);
        timer().MinuteTXT.setText(minutes);
        timer().SecondsTXT.setText(secs);
    }
    QStringList boxes()
    {
        return {timer().HoursTXT.text(), timer().MinuteTXT.text(), timer().SecondsTXT.text()};
    }
    bool boxesShown() { return timer().HoursTXT.visible() && timer().MinuteTXT.visible() && timer().SecondsTXT.visible(); }

    // Starts well above 0, so code that took the clock's reading for time elapsed would be found
    // out.
    qint64 monotonic = 5'000'000;
};

TEST_F(Countdown, OpensWithSoundOnAndNothingCounting)
{
    CountDownTimer& t = timer();
    EXPECT_EQ(t.width(), 13230);
    EXPECT_EQ(t.height(), 8100);
    // Each mute button names the state in force, not what pressing it does: MuteOff shows while
    // sound is on.
    EXPECT_TRUE(t.MuteOffButton.visible());
    EXPECT_FALSE(t.MuteONButton.visible());
    EXPECT_TRUE(t.PauseButton.visible());
    EXPECT_FALSE(t.UnpauseButton.visible());
    EXPECT_FALSE(t.DigitalClockBack.visible());
    EXPECT_FALSE(t.CountdownTime.enabled());
    EXPECT_FALSE(t.tmrWait.enabled());
    EXPECT_EQ(t.CountdownLBL.caption(), QStringLiteral("0"));
    EXPECT_EQ(boxes(), (QStringList{QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("00")}));
}

TEST_F(Countdown, TenSecondsShowsAndSpeaksNineDownToZeroThenStops)
{
    timer().TenSecondsButton.onClick();
    EXPECT_TRUE(timer().CountNum.picture().isNull()) << "the start value is neither shown nor spoken";
    EXPECT_TRUE(played.empty());

    QStringList expected;
    for (int n = 9; n >= 0; --n) {
        second();
        EXPECT_EQ(timer().CountNum.picture().path, picture(n));
        expected << voice(n);
    }
    EXPECT_EQ(voices(), expected);
    EXPECT_FALSE(timer().CountdownTime.enabled());
    second();
    EXPECT_EQ(timer().CountNum.picture().path, picture(0)) << "the last picture stays";
    EXPECT_EQ(played.size(), 10u);
}

TEST_F(Countdown, TheQuickCountKeepsToItsDeadlineThroughABusyMoment)
{
    timer().TwentySecondsButton.onClick();
    // One tick after 3 seconds reads 17 from the deadline; counting down by one a tick would have
    // given 19.
    second(3000); // the program was busy: ticks were missed
    EXPECT_EQ(timer().CountdownLBL.caption(), QStringLiteral("17"));
    // 3940 ms have passed and 16060 are left, which rounds to 16.
    second(940); // a tick a little early still reads its own second
    EXPECT_EQ(timer().CountdownLBL.caption(), QStringLiteral("16"));
    setNow(now.addSecs(-3600)); // the wall clock is set back: nothing changes
    // Sixteen more seconds leave 60 ms, which reads as 0, so the slightly early ticks still end
    // the count.
    seconds(16);
    EXPECT_EQ(timer().CountdownLBL.caption(), QStringLiteral("0"));
    EXPECT_FALSE(timer().CountdownTime.enabled());
}

TEST_F(Countdown, MutingSilencesTheNumbersButTheCountGoesOn)
{
    timer().TenSecondsButton.onClick();
    seconds(3);
    timer().MuteOffButton.onClick();
    EXPECT_TRUE(timer().MuteONButton.visible());
    EXPECT_FALSE(timer().MuteOffButton.visible());
    seconds(7);
    EXPECT_EQ(played.size(), 3u);
    EXPECT_EQ(timer().CountNum.picture().path, picture(0));
    EXPECT_FALSE(timer().CountdownTime.enabled());

    timer().MuteONButton.onClick();
    EXPECT_TRUE(timer().MuteOffButton.visible());
}

TEST_F(Countdown, PauseAndResumeWorkFromSixtyDownToOne)
{
    for (int ticks : {0, 59}) { // a count of 60, then of 1
        SCOPED_TRACE(ticks);
        played.clear();
        timer().SixtySecondsButton.onClick();
        seconds(ticks);
        // 60 on the first pass and 1 on the second, the two ends at which a pause has something
        // left to resume.
        const QString count = timer().CountdownLBL.caption();

        timer().PauseButton.onClick();
        EXPECT_TRUE(timer().UnpauseButton.visible());
        EXPECT_FALSE(timer().PauseButton.visible());
        EXPECT_FALSE(timer().CountdownTime.enabled());
        monotonic += 30'000; // a long pause moves nothing
        second();
        EXPECT_EQ(timer().CountdownLBL.caption(), count);

        timer().UnpauseButton.onClick();
        EXPECT_TRUE(timer().PauseButton.visible());
        EXPECT_TRUE(timer().CountdownTime.enabled());
        // Resuming sets a new deadline from the count kept, so the 31 seconds of the pause are not
        // taken off: 60 goes to 59, and 1 goes to 0.
        second();
        EXPECT_EQ(timer().CountdownLBL.caption(), QString::number(count.toInt() - 1));
        EXPECT_EQ(played.back().relative, voice(count.toInt() - 1));
    }
}

TEST_F(Countdown, AFinishedCountdownIsNotRestartedByResume)
{
    timer().TenSecondsButton.onClick();
    seconds(10);
    // Pause and resume still swap their buttons at 0, but with nothing left to count the timer
    // stays off.
    timer().PauseButton.onClick();
    EXPECT_TRUE(timer().UnpauseButton.visible());
    timer().UnpauseButton.onClick();
    EXPECT_TRUE(timer().PauseButton.visible());
    EXPECT_FALSE(timer().CountdownTime.enabled());
    EXPECT_EQ(timer().CountdownLBL.caption(), QStringLiteral("0"));
}

TEST_F(Countdown, AQuickButtonWhilePausedStartsOver)
{
    timer().TenSecondsButton.onClick();
    seconds(3);
    timer().PauseButton.onClick();
    timer().TwentySecondsButton.onClick();
    EXPECT_EQ(timer().CountdownLBL.caption(), QStringLiteral("20"));
    EXPECT_TRUE(timer().CountdownTime.enabled());
    EXPECT_TRUE(timer().PauseButton.visible());
    EXPECT_FALSE(timer().UnpauseButton.visible());
    // The start value has no picture of its own shown, so the 7 from the old count stays until the
    // first tick brings 19.
    EXPECT_EQ(timer().CountNum.picture().path, picture(7));
    second();
    EXPECT_EQ(timer().CountNum.picture().path, picture(19));
}

TEST_F(Countdown, ExitLetsTheVoiceFinishAndTheNextOpeningStartsAfresh)
{
    timer().TenSecondsButton.onClick();
    timer().MuteOffButton.onClick();
    timer().MuteONButton.onClick();
    second();
    ASSERT_EQ(played.size(), 1u);
    timer().ExitButton.onClick();
    settle();
    EXPECT_EQ(forms::find<CountDownTimer>(), nullptr);
    // Closing asks for no stop, so a number being spoken is heard to its end.
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(timer().CountdownLBL.caption(), QStringLiteral("0"));
    EXPECT_TRUE(timer().MuteOffButton.visible());
}

// ---- The digital countdown

TEST_F(Countdown, TheDigitalClockEndsTheQuickCountdownAndShowsItsBoxes)
{
    timer().SixtySecondsButton.onClick();
    second();
    timer().DigitalClock.onClick();
    CountDownTimer& t = timer();
    EXPECT_TRUE(t.DigitalClockBack.visible());
    EXPECT_EQ(t.DigitalClockBack.top(), 1440);
    EXPECT_TRUE(boxesShown());
    // The quick count is cleared and its pause buttons hidden, as the digital countdown has its
    // own; only the last picture, 59, is left.
    EXPECT_EQ(t.CountdownLBL.caption(), QStringLiteral("0"));
    EXPECT_FALSE(t.CountdownTime.enabled());
    EXPECT_FALSE(t.PauseButton.visible());
    EXPECT_FALSE(t.UnpauseButton.visible());
    EXPECT_TRUE(t.StartTimerButton.visible());
    EXPECT_FALSE(t.PauseTimerButton.visible());
    EXPECT_EQ(t.CountNum.picture().path, picture(59));
}

TEST_F(Countdown, FiveSecondsCountDownAndEndWithTheChime)
{
    timer().DigitalClock.onClick();
    setBoxes(QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("5"));
    timer().StartTimerButton.onClick();
    // While the clock runs the boxes give way to lblRemaining, and Start to Pause.
    EXPECT_FALSE(boxesShown());
    EXPECT_TRUE(timer().PauseTimerButton.visible());
    EXPECT_FALSE(timer().StartTimerButton.visible());

    for (const char* shown : {"0:00:04", "0:00:03", "0:00:02", "0:00:01"}) {
        second();
        EXPECT_EQ(timer().lblRemaining.caption(), QLatin1String(shown));
    }
    // Ticks are silent in this countdown; only its end makes a sound.
    EXPECT_TRUE(played.empty());
    second();
    EXPECT_EQ(timer().lblRemaining.caption(), QStringLiteral("0:00:00"));
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].relative, kChime);
    EXPECT_FALSE(timer().tmrWait.enabled());
    EXPECT_TRUE(boxesShown());
    // The boxes are rewritten at each tick that leaves time, not at the last one, so they end on 1
    // while the label shows 0:00:00.
    EXPECT_EQ(boxes(), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_TRUE(timer().StartTimerButton.visible());
    EXPECT_FALSE(timer().PauseTimerButton.visible());
}

TEST_F(Countdown, TheBoxesAddUpAsEnteredAndTheFirstTickShowsWhatIsLeft)
{
    // The boxes are added up in seconds without limits on each: 75 minutes is 4500, and a tick
    // later 4499 is 1:14:59; 1 hour less 30 minutes is 1800, then 0:29:59. A total of 0 or less
    // ends at the first tick, with the chime and the boxes as typed.
    const struct {
        const char* hours;
        const char* minutes;
        const char* secs;
        const char* firstTick; // empty: the countdown ends at once
        QStringList boxesAfter;
    } cases[] = {
        {"0", "75", "00", "1:14:59", {"1", "14", "59"}},
        {"1", "-30", "00", "0:29:59", {"0", "29", "59"}},
        {"12", "00", "01", "12:00:00", {"12", "0", "0"}},
        {" 0 ", "04", "60", "0:04:59", {"0", "4", "59"}},
        {"0", "00", "00", "", {"0", "00", "00"}},
        {"0", "00", "-1", "", {"0", "00", "-1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutes);
        played.clear();
        timer().DigitalClock.onClick();
        setBoxes(QLatin1String(c.hours), QLatin1String(c.minutes), QLatin1String(c.secs));
        timer().StartTimerButton.onClick();
        second();
        const bool ended = QLatin1String(c.firstTick).isEmpty();
        EXPECT_EQ(timer().lblRemaining.caption(), ended ? QStringLiteral("0:00:00") : QLatin1String(c.firstTick));
        EXPECT_EQ(boxes(), c.boxesAfter);
        EXPECT_EQ(played.size(), ended ? 1u : 0u);
        EXPECT_EQ(timer().tmrWait.enabled(), !ended);
        timer().PauseTimerButton.onClick();
    }
}

TEST_F(Countdown, BadEntriesAreRefusedBeforeAnythingChanges)
{
    // One entry for each way to fail: empty, letters, too large for 32 bits, a fraction, and a
    // space between digits.
    const struct {
        const char* box;
        const char* text;
    } cases[] = {{"minutes", ""}, {"seconds", "abc"}, {"hours", "99999999999"}, {"minutes", "1.5"}, {"seconds", "5 5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        messages.clear();
        timer().DigitalClock.onClick();
        // All three are valid first, so the one replaced below is the only cause of the refusal.
        setBoxes(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0"));
        forms::TextBox& bad = QLatin1String(c.box) == QLatin1String("hours")     ? timer().HoursTXT
                              : QLatin1String(c.box) == QLatin1String("minutes") ? timer().MinuteTXT
                                                                                 : timer().SecondsTXT;
        bad.setText(QLatin1String(c.text));
        timer().StartTimerButton.onClick();
        EXPECT_FALSE(timer().tmrWait.enabled());
        EXPECT_TRUE(boxesShown());
        EXPECT_TRUE(timer().StartTimerButton.visible());
        EXPECT_FALSE(timer().PauseTimerButton.visible());
        // The entry is left as typed, for the user to correct, and the message names its box.
        EXPECT_EQ(bad.text(), QLatin1String(c.text));
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.contains(QLatin1String(c.box))) << messages[0].text.toStdString();
    }
    messages.clear();
    // This passes as a box, being the largest 32-bit value, but in seconds it is 3600 times as
    // much, so the refusal comes from the total.
    setBoxes(QStringLiteral("2147483647"), QStringLiteral("0"), QStringLiteral("0"));
    timer().StartTimerButton.onClick();
    EXPECT_FALSE(timer().tmrWait.enabled());
    EXPECT_EQ(messages.size(), 1u) << "more seconds than the timer can count";
}

TEST_F(Countdown, PauseShowsWhatIsLeftAndStartGoesOnFromTheBoxes)
{
    timer().DigitalClock.onClick();
    setBoxes(QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("01"));
    timer().StartTimerButton.onClick();
    second();
    timer().PauseTimerButton.onClick();
    // 10:01 less the one tick is 10:00, written back without leading zeros.
    EXPECT_EQ(boxes(), (QStringList{QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("0")}));
    EXPECT_FALSE(timer().lblRemaining.visible());
    EXPECT_FALSE(timer().tmrWait.enabled());
    EXPECT_TRUE(timer().StartTimerButton.visible());
    // Ten minutes, as long as the whole countdown had left; a deadline kept through the pause
    // would have run out.
    monotonic += 600'000;

    timer().Add1Min.onClick();
    timer().StartTimerButton.onClick();
    second();
    // Start reads the boxes, so the added minute counts: 11:00 less one tick is 10:59.
    EXPECT_EQ(timer().lblRemaining.caption(), QStringLiteral("0:10:59"));
    EXPECT_TRUE(timer().lblRemaining.visible());
}

TEST_F(Countdown, TheArrowsStepTheirBoxLeniently)
{
    const struct {
        forms::Image CountDownTimer::*arrow;
        forms::TextBox CountDownTimer::*box;
        const char* before;
        const char* after;
    } cases[] = {
        {&CountDownTimer::Add1Hour, &CountDownTimer::HoursTXT, "0", "1"},
        {&CountDownTimer::Add1Min, &CountDownTimer::MinuteTXT, "00", "1"},
        {&CountDownTimer::Add1Second, &CountDownTimer::SecondsTXT, "59", "60"},
        {&CountDownTimer::Minus1Hour, &CountDownTimer::HoursTXT, "0", "-1"},
        {&CountDownTimer::Minus1Minute, &CountDownTimer::MinuteTXT, "abc", "-1"},
        {&CountDownTimer::Add1Second, &CountDownTimer::SecondsTXT, "abc", "1"},
    };
    // The arrows do no carrying and have no floor: 59 goes to 60 and 0 to -1. Text that is no
    // number counts as 0, where Start would refuse it.
    timer().DigitalClock.onClick();
    for (const auto& c : cases) {
        (timer().*c.box).setText(QLatin1String(c.before));
        (timer().*c.arrow).onClick();
        EXPECT_EQ((timer().*c.box).text(), QLatin1String(c.after)) << c.before;
    }
}

TEST_F(Countdown, AMutedEndIsSilent)
{
    timer().MuteOffButton.onClick();
    timer().DigitalClock.onClick();
    setBoxes(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"));
    timer().StartTimerButton.onClick();
    seconds(2);
    EXPECT_TRUE(played.empty());
    EXPECT_FALSE(timer().tmrWait.enabled());
    EXPECT_TRUE(boxesShown());
}

TEST_F(Countdown, TheDigitalClockPressedWhileRunningShowsTheBoxesCountingOn)
{
    timer().DigitalClock.onClick();
    setBoxes(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("3"));
    timer().StartTimerButton.onClick();
    second();
    // Shows the boxes without stopping tmrWait, so the ticks go on and write into them: 2 is left
    // here, 1 after the next.
    timer().DigitalClock.onClick();
    EXPECT_TRUE(boxesShown());
    EXPECT_TRUE(timer().StartTimerButton.visible());
    second();
    EXPECT_EQ(boxes(), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")}));
    second();
    EXPECT_EQ(played.size(), 1u);
    EXPECT_FALSE(timer().tmrWait.enabled());
}

TEST_F(Countdown, AQuickButtonAbandonsTheDigitalCountdownWithoutAChime)
{
    timer().DigitalClock.onClick();
    setBoxes(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("3"));
    timer().StartTimerButton.onClick();
    second();
    // Starting a quick count stops tmrWait with 2 seconds left, so its end and its chime are not
    // reached.
    timer().TenSecondsButton.onClick();
    EXPECT_FALSE(timer().tmrWait.enabled());
    EXPECT_FALSE(timer().DigitalClockBack.visible());
    EXPECT_FALSE(boxesShown());
    seconds(10);
    EXPECT_EQ(played.size(), 10u);
    EXPECT_FALSE(voices().contains(kChime));

    timer().DigitalClock.onClick();
    // The boxes kept what the last digital tick wrote.
    EXPECT_EQ(boxes(), (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2")}));
}

// ---- The rules beneath

TEST(CountdownRules, TicksAimAtWholeSecondsBeforeTheDeadline)
{
    EXPECT_EQ(SecondsLeft(10'000, 0), 10);
    // Rounds to the nearest second: 8600 ms left reads 9, and 300 reads 0. Past the deadline the
    // answer is 0, not a negative number.
    EXPECT_EQ(SecondsLeft(10'000, 1'400), 9);
    EXPECT_EQ(SecondsLeft(10'000, 9'700), 0);
    EXPECT_EQ(SecondsLeft(10'000, 12'000), 0);
    EXPECT_EQ(MsToNextSecond(10'000, 1'200), 800);
    // 9100 ms left already reads as 9, so the next tick aims at 8 left, at 2000 on the clock: 1100
    // ms on. Aiming at the mark only 100 ms away would read 9 twice.
    EXPECT_EQ(MsToNextSecond(10'000, 900), 1'100);
    // Ten seconds are left, but the count must not rise or stand still: the lower of 5 - 1 and 10
    // is taken.
    EXPECT_EQ(QuickCountAfterTick(5, 10'000, 0), 4) << "an early tick still lowers the count";
}

TEST(CountdownRules, ABoxHoldsAWholeNumberThatFitsThirtyTwoBits)
{
    // Spaces around the number are allowed, a plus sign is not. The lowest value is written as
    // -2147483647 - 1 because 2147483648 does not fit an int before the minus is applied.
    const struct {
        const char* text;
        std::optional<qint32> value;
    } cases[] = {
        {"00", 0},         {" 5 ", 5},       {"-1", -1},        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"", {}},          {"abc", {}},      {"2147483648", {}}, {"99999999999", {}},          {"1.5", {}},
        {"+5", {}},        {"-", {}},        {"5a", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadTimeBox(QLatin1String(c.text)), c.value) << c.text;
}

TEST(CountdownRules, TimeLeftIsWrittenHoursMinutesSeconds)
{
    // 299 is 4 minutes and 59 seconds. Minutes and seconds are padded to two digits; hours are
    // neither padded nor cut off at two digits, as 360000 seconds shows.
    EXPECT_EQ(FormatTimeLeft(SplitSeconds(299)), QStringLiteral("0:04:59"));
    EXPECT_EQ(FormatTimeLeft(SplitSeconds(3909)), QStringLiteral("1:05:09"));
    EXPECT_EQ(FormatTimeLeft(SplitSeconds(43200)), QStringLiteral("12:00:00"));
    EXPECT_EQ(FormatTimeLeft(SplitSeconds(360000)), QStringLiteral("100:00:00"));
    EXPECT_EQ(TotalSeconds(1, -30, 0), 1800);
    // 596523 hours are 2147482800 seconds; 14 minutes add 840 and 7 seconds end exactly on the
    // 32-bit limit. One more gives no value rather than wrapping round.
    EXPECT_EQ(TotalSeconds(596523, 14, 7), 2147483647);
    EXPECT_EQ(TotalSeconds(596523, 14, 8), std::nullopt);
}

// The program's own timers, with a monotonic clock that runs at twice the real pace so ten
// seconds pass in five.
class CountdownOnItsOwnTimers : public ProgramFixture {
protected:
    // The clock function refers to a local of the test, gone by now, so it must not stay in place.
    ~CountdownOnItsOwnTimers() override { SetMonotonicClock(nullptr); }
};

TEST_F(CountdownOnItsOwnTimers, TenSecondsFromTheDockCountDownToZeroAndStop)
{
    QElapsedTimer real;
    real.start();
    SetMonotonicClock([&real] { return 2 * real.elapsed(); });
    forms::the<DockBar>().TimerButton.onClick();
    CountDownTimer& timer = *forms::find<CountDownTimer>();
    timer.TenSecondsButton.onClick();
    // Only a guard against a count that never ends.
    while (timer.CountdownTime.enabled() && real.elapsed() < 60'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);

    EXPECT_FALSE(timer.CountdownTime.enabled());
    EXPECT_EQ(timer.CountdownLBL.caption(), QStringLiteral("0"));
    // A tick that comes late on a busy machine reads its own second, so numbers may be skipped,
    // but every one spoken is lower than the last and the count ends on 0.
    int last = 10;
    for (const PlayedSound& sound : played) {
        int spoken = -1;
        // Looks only below the last number, so a repeat, a rise or another sound leaves -1 and
        // fails.
        for (int n = 0; n < last && spoken < 0; ++n)
            spoken = sound.relative == voice(n) ? n : -1;
        ASSERT_GE(spoken, 0) << sound.relative.toStdString() << " after " << last;
        last = spoken;
    }
    EXPECT_EQ(last, 0);
    EXPECT_TRUE(failures.empty());
}

} // namespace
} // namespace quillon::test
