// The classroom tools: the traffic light with a class dragged about, the countdown timer
// counting and on its digital panel, the weather window on each panel.
#include "docshots/Shots.h"
#include "support/Rosters.h"
#include "classroom/CountDownTimer.h"
#include "classroom/WeatherActivity.h"
#include "classroom/TrafficLight.h"

namespace quillon::test {
namespace {

using ToolShots = Shots<ProgramFixture>;

// Puts three classroom tools into a telling state and pictures them. The traffic light needs its
// roster saved before it is opened, and has three boxes moved; the timer runs on a clock the test
// moves forward; the weather window is pictured before and after its buttons are clicked.
TEST_F(ToolShots, TrafficLight)
{
    SaveListFile(QStringLiteral("\\StudentRosters\\Roster1\\Roster1.txt"), SampleClassNames());
    OpenTrafficLightOnRoster(QStringLiteral("1"));
    TrafficLight& light = forms::the<TrafficLight>();
    light.moveBox(3, 1200, 1500);
    light.moveBox(14, 5600, 2600);
    light.moveBox(22, 9800, 900);
    Shoot(light, QStringLiteral("trafficlight.png"));
}

TEST_F(ToolShots, CountdownTimer)
{
    qint64 monotonic = 0;
    // The clock reads the local variable by reference, so time moves only when the test adds to
    // it.
    SetMonotonicClock([&] { return monotonic; });
    CountDownTimer& timer = forms::the<CountDownTimer>();
    timer.TwentySecondsButton.onClick();
    for (int i = 0; i < 8; ++i) {
        monotonic += 1000;
        // Each tick is called by hand after the clock has moved by 1000, so eight passes give 8000
        // without waiting.
        timer.CountdownTime_Timer();
    }
    Shoot(timer, QStringLiteral("countdown-quick.png"));
    timer.DigitalClock.onClick();
    timer.MinuteTXT.setText(QStringLiteral("5"));
    timer.StartTimerButton.onClick();
    monotonic += 1000;
    timer.tmrWait_Timer();
    Shoot(timer, QStringLiteral("countdown-digital.png"));
    // Takes the clock away before the variable it refers to goes out of scope.
    SetMonotonicClock(nullptr);
}

TEST_F(ToolShots, Weather)
{
    WeatherActivity& weather = forms::the<WeatherActivity>();
    Shoot(weather, QStringLiteral("weather-season.png"));
    weather.TodaysWeatherButton.onClick();
    weather.PartlySunnyButton.onClick();
    weather.CoolButton.onClick();
    weather.EN.onClick();
    Shoot(weather, QStringLiteral("weather-today-fr.png"));
}

} // namespace
} // namespace quillon::test
