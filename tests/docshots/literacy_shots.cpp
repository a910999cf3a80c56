// Pictures of the literacy pick board with a full class part way through its picks, for the
// docs. They are written only when QUILLON_SCREENSHOTS names a folder.
#include "attendance_fixture.h"
#include "literacy/ChooseLiteracyStationWEEKDAY.h"
#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyStation.h"
#include "literacy/LiteracyStationOptions.h"
#include "literacy/LiteracyStationWeekView.h"
#include "literacy/TrackerFiles.h"

namespace quillon::test {
namespace {

class LiteracyScreenshots : public AttendanceFixture {
protected:
    void SetUp() override
    {
        if (ScreenshotFolder().isEmpty())
            GTEST_SKIP() << "set QUILLON_SCREENSHOTS to a folder to write the pictures";
        WriteRoster(1, {.names = SampleClassNames(), .className = QStringLiteral("Room 12")});
    }
};

TEST_F(LiteracyScreenshots, BoardWithAFullClass)
{
    OpenLiteracyFromPicker(1, QStringLiteral("Room 12"), QStringLiteral("31"));
    LiteracyStation& board = forms::the<LiteracyStation>();
    for (int i = 0; i < 17; ++i) {
        board.StudentNameLBL[i].onClick();
        board.Station[1 + (i * 5) % 6].Banner.onClick();
    }
    forms::close<ResultLiteracyStation>();
    board.StudentNameLBL[20].onClick();
    SaveScreenshot(board, QStringLiteral("literacy-board.png"));
    for (const auto& f : failures) ADD_FAILURE() << f.failure.describe().toStdString() << f.doing.toStdString();
}

TEST_F(LiteracyScreenshots, Popup)
{
    OpenLiteracyFromPicker(1, QStringLiteral("Room 12"), QStringLiteral("31"));
    LiteracyStation& board = forms::the<LiteracyStation>();
    board.StudentNameLBL[4].onClick();
    board.Station[3].Banner.onClick();
    SaveScreenshot(forms::the<ResultLiteracyStation>(), QStringLiteral("literacy-popup.png"));
}

TEST_F(LiteracyScreenshots, OptionsWithAStationSwitchedOff)
{
    LoadLITERACYSTATIONForRoster(1);
    forms::the<LiteracyStation>().OptionsButton_Click();
    LiteracyStationOptions& options = forms::the<LiteracyStationOptions>();
    options.OFF_Click(3);
    options.Station[5].LimitTXT.setText(QStringLiteral("6"));
    SaveScreenshot(options, QStringLiteral("literacy-options.png"));
}

TEST_F(LiteracyScreenshots, WholeWeekChart)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (int slot = 1; slot <= 31; ++slot) {
        for (int day = 1; day <= 5; ++day) {
            if ((slot + day) % 3 != 0)
                literacy::SavePicks(QStringLiteral("1"), slot, literacy::kWeekdaysSundayFirst[day],
                                    {literacy::StationNumber(1 + (slot * day) % 6).pickText});
        }
    }
    LoadLITERACYSTATIONForRoster(1);
    forms::the<LiteracyStation>().OptionsButton_Click();
    forms::the<LiteracyStationOptions>().ViewTrackerChartButton_Click();
    SaveScreenshot(forms::the<ChooseLiteracyStationWEEKDAY>(), QStringLiteral("literacy-weekday-chooser.png"));
    forms::the<ChooseLiteracyStationWEEKDAY>().ChooseAllWeek_Click();
    SaveScreenshot(forms::the<LiteracyStationWeekView>(), QStringLiteral("literacy-week-chart.png"));
    forms::the<ChooseLiteracyStationWEEKDAY>().ChooseDay_Click(2);
    SaveScreenshot(forms::the<LiteracyStationWeekView>(), QStringLiteral("literacy-day-chart.png"));
    QLocale::setDefault(QLocale::system());
    for (const auto& f : failures) ADD_FAILURE() << f.failure.describe().toStdString() << f.doing.toStdString();
}

} // namespace
} // namespace quillon::test
