// The literacy tracker's options screen: its switches acting on the pick board at once, Reset
// and Save Settings (the twelve settings files of the class and their round trip through the
// board), the spoken confirmation, and the ways in and out.
#include "literacy/WeekdayChooser.h"
#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerOptions.h"
#include "literacy/TrackerFiles.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"

#include <QDir>

namespace quillon::test {
namespace {

using literacy::LimitFile;
using literacy::StationNumber;
using literacy::StatusFile;

// Stations are numbered from 1, while the lists typed into the tests count from 0. Writing, number
// 5, is therefore element 4 of a list of limits or statuses, but entry 5 of the Station arrays of
// the board and of the options.
constexpr int kListening = 3, kWordWork = 4, kWriting = 5;
const QString kSavedSound = QStringLiteral("\\SoundEffects\\Literacy_Station_Tracker_Settings_Have_Been_Saved.WAV");

// The tests check three places that can differ: the boxes and images of the options, the board's
// dayOfPicks, and the bytes of the settings files. A switch changes the first two, a typed limit
// only its box, and Save Settings brings all three together. So a test that needs given settings
// writes the files before it opens the class.
class LiteracyOptions : public ProgramFixture {
protected:
    // The board open on roster n (a class of 12), then its Options button.
    TrackerOptions& optionsOn(int n)
    {
        // The roster goes to disk before the board opens, as opening reads the class from its
        // files. Only the names are written here, so settings a test wrote earlier are the ones
        // the board finds.
        WriteRoster(n, {.names = ClassOf(12)});
        OpenLiteracyOnRosterInUse(QString::number(n));
        Click(forms::the<LiteracyBoard>().OptionsButton);
        TrackerOptions* options = forms::find<TrackerOptions>();
        EXPECT_NE(options, nullptr);
        return *options;
    }

    // Looked up on each call and not kept, because a test may close the board and open another.
    static LiteracyBoard& board() { return forms::the<LiteracyBoard>(); }

    // Both lists need an entry for each station, in order of station number. The text goes into
    // the file as typed, with CR LF after it, so a test can store odd values such as " 05" or
    // "on".
    void writeSettings(const QString& roster, const QStringList& statuses, const QStringList& limits)
    {
        for (const literacy::StationChoice& station : literacy::kStations) {
            writeBytes(StatusFile(roster, station), statuses[station.number - 1].toLatin1() + "\r\n");
            writeBytes(LimitFile(roster, station), limits[station.number - 1].toLatin1() + "\r\n");
        }
    }

    // The limits come first and the statuses after them, each in the order of kStations. Writing's
    // limit is thus element 4 and its status element 10. The line ends are kept, so a comparison
    // also notices a changed line end.
    QStringList settingsFiles(const QString& roster) const
    {
        QStringList bytes;
        for (const literacy::StationChoice& station : literacy::kStations)
            bytes << QString::fromLatin1(bytesOf(LimitFile(roster, station)));
        for (const literacy::StationChoice& station : literacy::kStations)
            bytes << QString::fromLatin1(bytesOf(StatusFile(roster, station)));
        return bytes;
    }
};

TEST_F(LiteracyOptions, TheBoardsOptionsButtonShowsTheScreenWithTheBoardsSwitchesAndLimits)
{
    // Spaces around a value do not matter: " OFF " counts as OFF and " 05" shows as 5. Case does:
    // "on" is not taken for ON.
    writeSettings(QStringLiteral("2"), {"ON", "OFF", "on", "ON", " OFF ", "OFF"}, {"10", "4", "31", "12", " 05", "7"});
    TrackerOptions& options = optionsOn(2);

    EXPECT_TRUE(options.visible());
    EXPECT_FALSE(board().visible());
    // The image showing is the one whose click changes the station; "on" is neither status.
    const struct {
        // A station that is on shows only its OFF image, and one that is off only its ON image.
        // The third station's status is neither, so both images show.
        bool onShown, offShown;
        QString limit;
    } expected[] = {{false, true, "10"}, {true, false, "4"}, {true, true, "31"},
                    {false, true, "12"}, {true, false, "5"}, {true, false, "7"}};
    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(options.Station[n].ON.visible(), expected[n - 1].onShown);
        EXPECT_EQ(options.Station[n].OFF.visible(), expected[n - 1].offShown);
        EXPECT_EQ(options.Station[n].LimitTXT.text(), expected[n - 1].limit);
    }
    // The odd values are accepted quietly: neither "on" nor " 05" is reported as a failure.
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracyOptions, SwitchesActOnTheBoardAtOnceAndKeepItsNamesAndCounts)
{
    writeSettings(QStringLiteral("1"), {"ON", "ON", "ON", "ON", "ON", "ON"}, {"10", "10", "10", "10", "10", "10"});
    WriteRoster(1, {.names = ClassOf(12)});
    OpenLiteracyOnRosterInUse(QStringLiteral("1"));
    // Label 3 is the fourth student, whose name the Listening list has to show again at the end of
    // the test.
    board().StudentNameLBL[3].onClick();
    board().Station[kListening].Banner.onClick();
    forms::close<PickMadeMessage>();
    // Taken after the pick and before the switches, so the comparison at the end covers the
    // switches alone.
    const QStringList filesBefore = settingsFiles(QStringLiteral("1"));
    // This opens the same class a second time, so the pick made above also has to survive a new
    // opening.
    TrackerOptions& options = optionsOn(1);

    options.OFF_Click(kListening);
    EXPECT_FALSE(board().stationShown(kListening));
    EXPECT_FALSE(board().Station[kListening].List.visible());
    EXPECT_FALSE(board().Station[kListening].CountLBL.visible());
    // The switch changes the stored status as well as what is drawn.
    EXPECT_EQ(board().dayOfPicks.Station(kListening).Status, literacy::kOff);
    EXPECT_TRUE(options.Station[kListening].ON.visible());
    EXPECT_FALSE(options.Station[kListening].OFF.visible());

    Click(options.Station[kListening].ON);
    EXPECT_TRUE(board().stationShown(kListening));
    EXPECT_EQ(board().dayOfPicks.Station(kListening).Status, literacy::kOn);
    // Hiding the station did not empty it: the student and the count of 1 come back without a new
    // pick.
    EXPECT_EQ(board().Station[kListening].List.items(), QStringList{QStringLiteral("Student 4")});
    EXPECT_EQ(board().Station[kListening].CountLBL.caption(), QStringLiteral("1"));
    // Switching off and on leaves the files alone; they are written by Save Settings.
    EXPECT_EQ(settingsFiles(QStringLiteral("1")), filesBefore);
}

TEST_F(LiteracyOptions, ResetSettingsTurnsEveryStationOnAtTenButTheBoardStillHidesWhatWasOff)
{
    // Station 2 is off from its file and Word Work is switched off by hand below, so Reset meets
    // both kinds of off. None of the limits is 10, so each one has to change.
    writeSettings(QStringLiteral("1"), {"ON", "OFF", "ON", "ON", "ON", "ON"}, {"3", "4", "5", "6", "7", "8"});
    TrackerOptions& options = optionsOn(1);
    options.OFF_Click(kWordWork);

    Click(options.ResetSettingsButton);

    for (int n = 1; n <= 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(options.Station[n].ON.visible());
        EXPECT_TRUE(options.Station[n].OFF.visible());
        // The box holds the default limit as text and the board holds it as a number, so the two
        // are checked against separate constants.
        EXPECT_EQ(options.Station[n].LimitTXT.text(), literacy::kDefaultLimit);
        EXPECT_EQ(board().dayOfPicks.Station(n).Limit, literacy::kDefaultLimitNumber);
        EXPECT_EQ(board().dayOfPicks.Station(n).Status, literacy::kOn);
    }
    // Status already reads on for both stations here, yet they stay hidden: Reset changes the
    // settings without showing the stations again.
    EXPECT_FALSE(board().stationShown(kWordWork));
    EXPECT_FALSE(board().stationShown(2));
}

TEST_F(LiteracyOptions, SaveSettingsCarriesTheLimitsIntoTheBoardAndWritesTheClassesTwelveFiles)
{
    writeSettings(QStringLiteral("1"), {"ON", "ON", "ON", "ON", "ON", "ON"}, {"10", "10", "10", "10", "10", "10"});
    // Roster 1 is written only for comparison: saving class 3 must not touch the files of another
    // class.
    writeSettings(QStringLiteral("3"), {"ON", "ON", "ON", "ON", "ON", "ON"}, {"10", "10", "10", "10", "10", "10"});
    removeFile(LimitFile(QStringLiteral("3"), StationNumber(kWriting))); // made by the save
    const QStringList roster1 = settingsFiles(QStringLiteral("1"));
    TrackerOptions& options = optionsOn(3);
    options.OFF_Click(2);
    options.OFF_Click(kWriting);
    options.Station[kWriting].LimitTXT.setText(QStringLiteral("7"));
    // The spaces are dropped on saving, so " 12 " reaches the file as 12.
    options.Station[1].LimitTXT.setText(QStringLiteral(" 12 "));

    Click(options.SaveSettingsButton);

    EXPECT_EQ(board().dayOfPicks.Station(kWriting).Limit, 7);
    // Six limits, then six statuses: the 7 is Writing's limit, and the two OFF entries are
    // stations 2 and 5.
    EXPECT_EQ(settingsFiles(QStringLiteral("3")),
              (QStringList{"12\r\n", "10\r\n", "10\r\n", "10\r\n", "7\r\n", "10\r\n", "ON\r\n", "OFF\r\n", "ON\r\n",
                           "ON\r\n", "OFF\r\n", "ON\r\n"}));
    // The path is spelled out instead of being built by LimitFile, so this line also holds the
    // folder and file name on disk to what they are.
    EXPECT_EQ(bytesOf(QStringLiteral("\\TrackerSettings\\Roster3\\ReadToSomeomeLIMIT.txt")), QByteArray("10\r\n"));
    EXPECT_EQ(settingsFiles(QStringLiteral("1")), roster1);
    EXPECT_TRUE(failures.empty());

    // The class opened again reads back what was saved.
    Click(options.GoBackButton);
    // The options and then the board finish closing before the class is opened again, so the
    // values below come from the files and not from a window still open.
    settle();
    board().Close();
    settle();
    TrackerOptions& again = optionsOn(3);
    EXPECT_EQ(again.Station[kWriting].LimitTXT.text(), QStringLiteral("7"));
    EXPECT_EQ(again.Station[1].LimitTXT.text(), QStringLiteral("12"));
    EXPECT_TRUE(again.Station[kWriting].ON.visible());
    // A status of OFF read at opening hides the station on the board, without a click on a switch.
    EXPECT_FALSE(board().stationShown(2));
    EXPECT_TRUE(board().stationShown(1));
}

// Accepted text is saved in its plain form: " 7 " and "07" both become 7. The range includes both
// ends, so 1 and 31 pass while 0 and 32 do not. "+5" and "1e1" are refused although they can be
// read as numbers.
TEST_F(LiteracyOptions, OnlyWholeLimitsFromOneToThirtyOneAreSavedAndAnyOtherIsNamed)
{
    const struct {
        QString typed;
        QByteArray saved; // empty: refused
    } cases[] = {
        {"1", "1\r\n"},     {"31", "31\r\n"}, {" 7 ", "7\r\n"}, {"07", "7\r\n"}, {"10Strae", ""},
        {"32", ""},         {"-1", ""},       {"", ""},          {"1.5", ""},     {"ten", ""},
        {"0", ""},          {"+5", ""},       {"1e1", ""},
    };
    writeSettings(QStringLiteral("1"), {"ON", "ON", "ON", "ON", "ON", "ON"}, {"10", "10", "10", "10", "10", "10"});
    TrackerOptions& options = optionsOn(1);
    for (const auto& [typed, saved] : cases) {
        SCOPED_TRACE(typed.toStdString());
        const QStringList filesBefore = settingsFiles(QStringLiteral("1"));
        messages.clear();
        // Each case also has a changed status waiting to be saved. When the limit is refused, that
        // status must stay out of its file too, which shows that the limits are checked before
        // anything is written.
        options.OFF_Click(kWordWork);
        options.Station[kWriting].LimitTXT.setText(typed);

        Click(options.SaveSettingsButton);

        if (saved.isEmpty()) {
            // Stops the test here if there is no message, since the next lines read messages[0].
            ASSERT_EQ(messages.size(), 1U);
            EXPECT_TRUE(messages[0].text.contains(QStringLiteral("Writing")));
            // The message quotes the text without its outer spaces, so an empty box is named as
            // "".
            EXPECT_TRUE(messages[0].text.contains(QStringLiteral("\"%1\"").arg(typed.trimmed())));
            EXPECT_EQ(settingsFiles(QStringLiteral("1")), filesBefore);
            EXPECT_EQ(board().dayOfPicks.Station(kWriting).Limit, 10);
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(bytesOf(LimitFile(QStringLiteral("1"), StationNumber(kWriting))), saved);
            // chopped(2) takes off the CR LF: "31\r\n" becomes 31, the number the board must hold.
            EXPECT_EQ(board().dayOfPicks.Station(kWriting).Limit, saved.chopped(2).toInt());
            EXPECT_EQ(bytesOf(StatusFile(QStringLiteral("1"), StationNumber(kWordWork))), QByteArray("OFF\r\n"));
        }
        // Back to where the case started.
        options.Station[kWriting].LimitTXT.setText(QStringLiteral("10"));
        options.ON_Click(kWordWork);
        // This save puts 10 and ON back into the files and the board. Without it the case after "
        // 7 " would start from a limit of 7, and the refused cases, which expect 10, would fail.
        Click(options.SaveSettingsButton);
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracyOptions, TheConfirmationSpeaksOnceWhileOpenAndItsOKStopsTheSound)
{
    TrackerOptions& options = optionsOn(1);
    Click(options.SaveSettingsButton);
    // The second save finds the confirmation still open, so the sound must not start again.
    Click(options.SaveSettingsButton);

    TrackerOptionsSaved* saved = forms::find<TrackerOptionsSaved>();
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->visible());
    ASSERT_EQ(played.size(), 1U);
    EXPECT_EQ(played[0].relative, kSavedSound);
    // Other steps may have stopped sounds already, so only the one stop added by OK is counted.
    const int stopsBefore = stops;
    Click(saved->OKButton);
    settle();
    EXPECT_EQ(forms::find<TrackerOptionsSaved>(), nullptr);
    EXPECT_EQ(stops, stopsBefore + 1);
    EXPECT_TRUE(options.visible());
}

TEST_F(LiteracyOptions, ASaveThatCannotBeWrittenChangesNoFileIsReportedAndConfirmsNothing)
{
    writeSettings(QStringLiteral("4"), {"ON", "ON", "ON", "ON", "ON", "ON"}, {"10", "10", "10", "10", "10", "10"});
    TrackerOptions& options = optionsOn(4);
    // A folder where the Writing status file should be: that file cannot be replaced.
    removeFile(StatusFile(QStringLiteral("4"), StationNumber(kWriting)));
    // The file has to be removed first, because a folder cannot be made where a file of that name
    // stands.
    QDir().mkpath(pathOf(StatusFile(QStringLiteral("4"), StationNumber(kWriting))));
    // A valid change to another station. If the files were written one by one up to the failure,
    // this 5 could already be on disk.
    options.Station[1].LimitTXT.setText(QStringLiteral("5"));

    Click(options.SaveSettingsButton);

    ASSERT_EQ(failures.size(), 1U);
    EXPECT_TRUE(failures[0].failure.file().contains(QStringLiteral("WritingSTATUS.txt")));
    // The limit is still 10, so the failure on Writing's status also held back station 1's file.
    EXPECT_EQ(bytesOf(LimitFile(QStringLiteral("4"), StationNumber(1))), QByteArray("10\r\n"));
    EXPECT_EQ(forms::find<TrackerOptionsSaved>(), nullptr);
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(options.visible());
}

TEST_F(LiteracyOptions, GoBackLosesUnsavedLimitsAndShowsTheBoard)
{
    writeSettings(QStringLiteral("1"), {"ON", "ON", "ON", "ON", "ON", "ON"}, {"10", "10", "10", "6", "10", "10"});
    TrackerOptions& options = optionsOn(1);
    const QStringList files = settingsFiles(QStringLiteral("1"));
    options.Station[kWordWork].LimitTXT.setText(QStringLiteral("2"));
    options.OFF_Click(kWordWork);

    Click(options.GoBackButton);
    settle();

    EXPECT_EQ(forms::find<TrackerOptions>(), nullptr);
    EXPECT_TRUE(board().visible());
    // The board keeps 6 because a typed limit reaches it only through Save Settings.
    EXPECT_EQ(board().dayOfPicks.Station(kWordWork).Limit, 6);
    // A switch acts at once and stays until the board applies the statuses again.
    EXPECT_FALSE(board().stationShown(kWordWork));
    EXPECT_EQ(settingsFiles(QStringLiteral("1")), files);
    Click(board().OptionsButton);
    // The new screen fills its boxes from the saved 6; the typed 2 went with the old screen.
    EXPECT_EQ(forms::the<TrackerOptions>().Station[kWordWork].LimitTXT.text(), QStringLiteral("6"));
}

TEST_F(LiteracyOptions, ViewTrackerChartHidesTheScreenAsItIsBehindTheWeekdayChooser)
{
    TrackerOptions& options = optionsOn(1);
    // An unsaved value, so a screen that was closed and built again would show something other
    // than 9.
    options.Station[2].LimitTXT.setText(QStringLiteral("9"));

    Click(options.ViewTrackerChartButton);

    WeekdayChooser* chooser = forms::find<WeekdayChooser>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->visible());
    EXPECT_FALSE(options.visible());
    EXPECT_FALSE(board().visible());
    // The address is compared, not just the type: this must be the same screen, hidden and not
    // replaced.
    EXPECT_EQ(forms::find<TrackerOptions>(), &options);
    EXPECT_EQ(options.Station[2].LimitTXT.text(), QStringLiteral("9"));
}

} // namespace
} // namespace quillon::test
