// The literacy pick board with a full class part way through its picks, the tracker's options
// and the week chart.
#include "support/attendance_fixture.h"
#include "docshots/Shots.h"
#include "literacy/WeekdayChooser.h"
#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerOptions.h"
#include "literacy/WeekChartWindow.h"
#include "literacy/TrackerFiles.h"

namespace quillon::test {
namespace {

// Saves one named class as roster 1, opens the literacy board on it and pictures the board, its
// options and the week chart. The later windows are reached through the handlers of the earlier
// ones, board to options to chart, so the order of calls matters.
class LiteracyShots : public Shots<AttendanceFixture> {
protected:
    void SetUp() override
    {
        WriteRoster(1, {.names = SampleClassNames(), .className = QStringLiteral("Room 12")});
    }
};

TEST_F(LiteracyShots, BoardWithAFullClass)
{
    OpenLiteracyFromPicker(1, QStringLiteral("Room 12"));
    LiteracyBoard& board = forms::the<LiteracyBoard>();
    for (int i = 0; i < 17; ++i) {
        board.StudentNameLBL[i].onClick();
        // Multiplying by 5 spreads the clicks over stations 1 to 6: students 0, 1 and 2 go to
        // stations 1, 6 and 5.
        board.Station[1 + (i * 5) % 6].Banner.onClick();
    }
    forms::close<PickMadeMessage>();
    board.StudentNameLBL[20].onClick();
    Shoot(board, QStringLiteral("literacy-board.png"));
}

TEST_F(LiteracyShots, OptionsWithAStationSwitchedOff)
{
    OpenLiteracyOnRosterInUse(QStringLiteral("1"));
    forms::the<LiteracyBoard>().OptionsButton_Click();
    TrackerOptions& options = forms::the<TrackerOptions>();
    options.OFF_Click(3);
    options.Station[5].LimitTXT.setText(QStringLiteral("6"));
    Shoot(options, QStringLiteral("literacy-options.png"));
}

TEST_F(LiteracyShots, WholeWeekChart)
{
    // The default locale belongs to the whole process; fixing it keeps locale-made text the same
    // on any machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (int slot = 1; slot <= 31; ++slot) {
        for (int day = 1; day <= 5; ++day) {
            // Leaves gaps in the chart: slot 1 has no pick on day 2 (sum 3), but on day 1 picks
            // station 2.
            if ((slot + day) % 3 != 0)
                literacy::SavePicks(QStringLiteral("1"), slot, literacy::kWeekdaysSundayFirst[day],
                                    {literacy::StationNumber(1 + (slot * day) % 6).pickText});
        }
    }
    OpenLiteracyOnRosterInUse(QStringLiteral("1"));
    forms::the<LiteracyBoard>().OptionsButton_Click();
    forms::the<TrackerOptions>().ViewTrackerChartButton_Click();
    forms::the<WeekdayChooser>().ChooseAllWeek_Click();
    Shoot(forms::the<WeekChartWindow>(), QStringLiteral("literacy-week-chart.png"));
    // Later shots in the same run must not inherit the fixed locale.
    QLocale::setDefault(QLocale::system());
}

} // namespace
} // namespace quillon::test
