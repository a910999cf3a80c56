// Pictures of the literacy pick board with a full class part way through its picks, for the
// docs. They are written only when QUILLON_SCREENSHOTS names a folder.
#include "attendance_fixture.h"
#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyStation.h"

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

} // namespace
} // namespace quillon::test
