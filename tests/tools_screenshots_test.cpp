// Pictures of the classroom tools for the docs: the traffic light with a class dragged about,
// the countdown timer counting and on its digital panel, the weather window on each panel.
// They skip unless QUILLON_SCREENSHOTS names a folder. Also, run by hand, a countdown on the
// program's real timers.
#include "app/DockBar.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"
#include "tools/CountDownTimer.h"
#include "tools/TheWeatherV3.h"
#include "tools/TrafficLightsV3.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace quillon::test {
namespace {

class ToolScreenshots : public ProgramFixture {
protected:
    void SetUp() override
    {
        if (ScreenshotFolder().isEmpty())
            GTEST_SKIP() << "set QUILLON_SCREENSHOTS to a folder to write the pictures";
    }
};

TEST_F(ToolScreenshots, TrafficLight)
{
    SaveListFile(QStringLiteral("\\StudentRosters\\Roster1\\Roster1.txt"), SampleClassNames());
    OpenTrafficLightOnRoster(QStringLiteral("1"));
    TrafficLightsV3& light = forms::the<TrafficLightsV3>();
    light.moveBox(3, 1200, 1500);
    light.moveBox(14, 5600, 2600);
    light.moveBox(22, 9800, 900);
    SaveScreenshot(light, QStringLiteral("trafficlight.png"));
}

TEST_F(ToolScreenshots, CountdownTimer)
{
    qint64 monotonic = 0;
    SetMonotonicClock([&] { return monotonic; });
    CountDownTimer& timer = forms::the<CountDownTimer>();
    timer.TwentySecondsButton.onClick();
    for (int i = 0; i < 8; ++i) {
        monotonic += 1000;
        timer.CountdownTime_Timer();
    }
    SaveScreenshot(timer, QStringLiteral("countdown-quick.png"));
    timer.DigitalClock.onClick();
    timer.MinuteTXT.setText(QStringLiteral("5"));
    timer.StartTimerButton.onClick();
    monotonic += 1000;
    timer.tmrWait_Timer();
    SaveScreenshot(timer, QStringLiteral("countdown-digital.png"));
    SetMonotonicClock(nullptr);
}

TEST_F(ToolScreenshots, Weather)
{
    TheWeatherV3& weather = forms::the<TheWeatherV3>();
    SaveScreenshot(weather, QStringLiteral("weather-season.png"));
    weather.TodaysWeatherButton.onClick();
    weather.PartlySunnyButton.onClick();
    weather.CoolButton.onClick();
    SaveScreenshot(weather, QStringLiteral("weather-today.png"));
    weather.EN.onClick();
    SaveScreenshot(weather, QStringLiteral("weather-today-fr.png"));
}

} // namespace
} // namespace quillon::test

namespace quillon::test {
namespace {

// The countdown on the program's own timers and clock, opened from the dock: run by hand under
// a display (--gtest_also_run_disabled_tests --gtest_filter='*RealTime*').
class RealTime : public ProgramFixture {};

TEST_F(RealTime, DISABLED_OneMinuteCountdownFromTheDock)
{
    forms::the<DockBar>().TimerButton.onClick();
    CountDownTimer& timer = *forms::find<CountDownTimer>();
    timer.SixtySecondsButton.onClick();
    QElapsedTimer clock;
    clock.start();
    while (timer.CountdownTime.enabled() && clock.elapsed() < 65'000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(timer.CountdownLBL.caption(), QStringLiteral("0"));
    EXPECT_EQ(played.size(), 60u);
    EXPECT_NEAR(clock.elapsed(), 60'000, 300);
}

} // namespace
} // namespace quillon::test
