// A language or birthday file that is not there yet reads as its cleared default ("EN", no
// birthday) and the tool opens; one that is there but cannot be read still stops the opening.
#include "attendance/AttendanceScreen.h"
#include "calendar/TalkingCalendar.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"
#include "classroom/WeatherActivity.h"

#include <QDir>
#include <functional>

namespace quillon::test {
namespace {

struct DefaultCase {
    const char* name;
    QString file;
    QString cleared;
    // Opens the tool and gives the value it took from the file.
    std::function<QString()> open;
    // The tool's window, if it is open.
    std::function<forms::Form*()> window;
};

const DefaultCase kCases[] = {
    {"AttendanceLanguage", QStringLiteral("\\ResourceFiles\\AttendanceArt\\LanguageSelect.txt"), QStringLiteral("EN"),
     [] { return forms::the<AttendanceScreen>().LanguageLBL(); }, [] { return static_cast<forms::Form*>(forms::find<AttendanceScreen>()); }},
    {"CalendarLanguage", QStringLiteral("\\ResourceFiles\\Calendar\\LanguageSelect.txt"), QStringLiteral("EN"),
     [] { return forms::the<TalkingCalendar>().LanguageLBL.text(); }, [] { return static_cast<forms::Form*>(forms::find<TalkingCalendar>()); }},
    {"WeatherLanguage", QStringLiteral("\\ResourceFiles\\TheWeather\\LanguageChoiceTXT.txt"), QStringLiteral("EN"),
     [] { return forms::the<WeatherActivity>().LanguageTXT.text(); }, [] { return static_cast<forms::Form*>(forms::find<WeatherActivity>()); }},
    {"Birthdays", QStringLiteral("\\StudentRosters\\Roster1\\StudentBdays1.txt"), QStringLiteral("None"),
     [] { return forms::the<AttendanceScreen>().theClass().StudentBdayLBL[0]; }, [] { return static_cast<forms::Form*>(forms::find<AttendanceScreen>()); }},
};

class MissingDefaults : public ProgramFixture, public testing::WithParamInterface<DefaultCase> {
protected:
    MissingDefaults()
    {
        WriteRoster(1, {.names = ClassOf(3), .className = QStringLiteral("Room 1")});
        // A stored value other than the default, so the default is seen to come from nowhere else.
        writeBytes(GetParam().file, GetParam().cleared == QLatin1String("EN") ? "FR\r\n" : "315\r\n");
    }
};

TEST_P(MissingDefaults, AMissingFileReadsAsTheClearedDefault)
{
    removeFile(GetParam().file);
    QString value;
    forms::Dispatch(forms::EventSource{}, [&] { value = GetParam().open(); });
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(value, GetParam().cleared);
}

TEST_P(MissingDefaults, AFileThatCannotBeReadStillStopsTheOpening)
{
    removeFile(GetParam().file);
    ASSERT_TRUE(QDir().mkpath(pathOf(GetParam().file)));
    forms::Dispatch(forms::EventSource{}, [&] { GetParam().open(); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].failure.file(), GetParam().file);
    EXPECT_EQ(GetParam().window(), nullptr) << "nothing half-made is left to show";
}

INSTANTIATE_TEST_SUITE_P(LanguageAndBirthdayFiles, MissingDefaults, testing::ValuesIn(kCases), NameFrom(&DefaultCase::name));

} // namespace
} // namespace quillon::test
