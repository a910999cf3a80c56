// The windows that must show whatever a class holds: the bank board where one student has 150
// points, and the attendance screen, the literacy board and the traffic light on a class with a
// 22-letter name; each opened from the dock, beside it, on a 1366 x 768 and on an 800 x 600 screen.
#include "app/DockBar.h"
#include "attendance/AttendanceScreen.h"
#include "support/bank_fixture.h"
#include "docshots/Shots.h"
#include "literacy/LiteracyBoard.h"
#include "classroom/TrafficLight.h"

namespace quillon::test {
namespace {

const QString kOne = QStringLiteral("1");

struct FittingShot {
    QString picture;
    forms::Image DockBar::*button;
    forms::Form* (*window)();
};

const FittingShot kShots[] = {
    {QStringLiteral("bank-count-150"), &DockBar::BankButton, []() -> forms::Form* { return forms::find<BankBoard>(); }},
    {QStringLiteral("attendance-long-name"), &DockBar::TakeAttendanceButton,
     []() -> forms::Form* { return forms::find<AttendanceScreen>(); }},
    {QStringLiteral("literacy-long-name"), &DockBar::LiteracyStations,
     []() -> forms::Form* { return forms::find<LiteracyBoard>(); }},
    {QStringLiteral("trafficlight-long-name"), &DockBar::TrafficLightsButton,
     []() -> forms::Form* { return forms::find<TrafficLight>(); }},
};

const QSize kScreens[] = {{1366, 768}, {800, 600}};

using FittingShots = Shots<BankFixture>;

TEST_F(FittingShots, LongNameAndLargeCountOnTwoScreens)
{
    QStringList names = SampleClassNames();
    names[3] = QStringLiteral("Anne-Sophie Beauregard");
    QStringList counts(names.size(), QStringLiteral("12"));
    counts[3] = QStringLiteral("150");
    writeRoster(kOne, names, counts);
    SaveListFile(rosters::kRosterNumberFile, {kOne});
    for (const QSize& screen : kScreens) {
        forms::SetScreenSizeOverride(screen);
        for (const FittingShot& shot : kShots) {
            DockBar& dock = forms::the<DockBar>();
            (dock.*shot.button).onClick();
            forms::Form* window = shot.window();
            ASSERT_NE(window, nullptr) << shot.picture.toStdString();
            SavePicture(ScreenPicture({&dock, window}),
                        QStringLiteral("%1-%2x%3.png").arg(shot.picture).arg(screen.width()).arg(screen.height()));
            forms::Registry::instance().reset();
        }
    }
}

} // namespace
} // namespace quillon::test
