// Every road onto the literacy pick board: the class is read whole before the board changes,
// the board is always on today, the windows acting on the board close with it or with its
// set-up, and the roster editor's rewrite of its roster sets it up afresh.
#include "app/DockBar.h"
#include "literacy/WeekdayChooser.h"
#include "literacy/LiteracyRosterPicker.h"
#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerOptions.h"
#include "literacy/WeekChartWindow.h"
#include "literacy/TrackerFiles.h"
#include "rosters/RosterFiles.h"
#include "rosters/RosterHolders.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QDirIterator>

namespace quillon::test {
namespace {

// The fixture's clock stands on Sunday 2026-03-15.
const QString kToday = QStringLiteral("Sunday");
// The first school day, which chartOf(1) puts on the board. It differs from the clock's Sunday, so
// a board left on the chart's day can be told from one on today.
const QString kMonday = QStringLiteral("Monday");
const QString kRoster1 = QStringLiteral("1");
const QString kWriting = QStringLiteral("Writing");
// The number of the station whose picks are stored under the word in kWriting; the two have to
// match.
constexpr int kWritingStation = 5;

// WhileShown uses the same click as Dock. What differs is that the test has already opened the
// board, so there is something on it to lose.
enum class Road { Dock, Picker, WhileShown };

// The result becomes part of a test's name, so it may hold only letters, digits and underscores.
std::string RoadName(Road road)
{
    switch (road) {
    case Road::Dock:
        return "Dock";
    case Road::Picker:
        return "Picker";
    case Road::WhileShown:
        return "WhileShown";
    }
    // Not reached for the three roads above, which all return inside the switch.
    return {};
}

class LiteracySetUp : public ProgramFixture {
protected:
    // Both classes are on disk before each test starts. Roster 1 is the one the tests open; roster
    // 2 mainly gives the dock another class to hold, so that the picker is shown.
    LiteracySetUp()
    {
        WriteRoster(1, {.names = ClassOf(12), .className = QStringLiteral("Room 12")});
        WriteRoster(2, {.names = ClassOf(5), .className = QStringLiteral("Room 7")});
    }

    // Gives null when no board is open, and several tests check for just that. Other uses need a
    // board that is already open.
    static LiteracyBoard* board() { return forms::find<LiteracyBoard>(); }

    // The dock's literacy button, clicked with the dock holding `rosters` in use.
    static void clickDock(const QString& rosters)
    {
        // The dock takes the roster in use from this text box, so the text is set before the
        // button is clicked.
        DockBar& dock = forms::the<DockBar>();
        dock.RosNumTXT.setText(rosters);
        forms::Dispatch(forms::EventSource{&dock, nullptr, "click"}, [&] { dock.LiteracyStations.onClick(); });
    }

    // Roster 1 onto the board by the road (an opening while shown goes by the dock).
    static void open(Road road)
    {
        // With roster 2 in use the dock button leads to the picker, where roster 1 can then be
        // chosen. With roster 1 in use it would go straight to the board.
        if (road == Road::Picker)
            clickDock(QStringLiteral("2"));
        openFromShownPicker(road);
    }

    // The same, the picker already shown for its road.
    static void openFromShownPicker(Road road)
    {
        // Kept apart from open so that a test can break a file after the picker has read its rows
        // and before a row is clicked.
        if (road != Road::Picker) {
            clickDock(kRoster1);
            return;
        }
        LiteracyRosterPicker& picker = forms::the<LiteracyRosterPicker>();
        forms::Dispatch(forms::EventSource{&picker, nullptr, "click"}, [&] { picker.RosterNameLBL[1].onClick(); });
    }

    // The index counts students from 0 and the station counts from 1. A pick file uses the
    // student's slot, which is index + 1, so pick(3, 5) is read back with pickLines(4, day).
    static void pick(int index, int station)
    {
        board()->StudentNameLBL[index].onClick();
        board()->Station[station].Banner.onClick();
        // The message about the pick is closed each time, so the next step starts without it.
        forms::close<PickMadeMessage>();
    }

    // Options, View Tracker Chart and a day's chart: the board hidden, on that day.
    static void chartOf(int schoolDay)
    {
        // The order matters, as each window is opened by the one before it: the options, then the
        // weekday chooser, then the chart of the day. The day counts from 1 for Monday.
        board()->OptionsButton_Click();
        forms::the<TrackerOptions>().ViewTrackerChartButton_Click();
        forms::the<WeekdayChooser>().ChooseDay_Click(schoolDay);
    }

    // Every file of the class's roster and tracker folders, by path.
    QMap<QString, QByteArray> classFiles() const
    {
        // Two such maps are equal only if the same files exist with the same bytes, so a file
        // added, removed or rewritten shows up.
        QMap<QString, QByteArray> files;
        for (const QString& folder : {rosters::RosterFolder(kRoster1), literacy::TrackerFolder(kRoster1)}) {
            // QDir::System is needed to list links that lead nowhere, such as the self-link
            // breakFile makes. Without it an unreadable file would drop out of the map.
            QDirIterator it(pathOf(folder), QDir::Files | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                QFile file(it.next());
                // A file that cannot be opened still gets an entry with a marker, so replacing it
                // with a readable one would count as a change.
                files[it.filePath()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
            }
        }
        return files;
    }

    // The slot counts from 1, unlike the index given to pick.
    QStringList pickLines(int slot, const QString& day) const
    {
        return CrLfLines(bytesOf(literacy::PickFile(kRoster1, slot, day)));
    }
};

// ---- A class that cannot be read whole changes nothing

enum class Breakage { Missing, Unreadable, Folder };

// The name goes into the test's name and so must be a plain word. The file is a path inside the
// program's data folder, in the same form a reported failure gives it, which lets the test compare
// the two directly.
struct BrokenFile {
    const char* name;
    QString file;
    Breakage how;
};

// The files a set-up reads. A missing settings or pick file reads as its default, so only the
// roster's own two files can fail by being missing.
const QString kCountFile = QStringLiteral("\\StudentRosters\\Roster1\\StudentNumberTXT1.txt");
const QString kNamesFile = QStringLiteral("\\StudentRosters\\Roster1\\Roster1.txt");
const QString kStatusFile = QStringLiteral("\\TrackerSettings\\Roster1\\ReadToSelfSTATUS.txt");
const QString kLimitFile = QStringLiteral("\\TrackerSettings\\Roster1\\WritingLIMIT.txt");
// Slot 5 is one of the two slots the test saves picks for. The path is built as the program
// starts, so kRoster1 and kToday must stay defined above it.
const QString kPickFile = literacy::PickFile(kRoster1, 5, kToday);

// The files cover each kind of reading a set-up does: the count, the names, a status, a limit and
// a student's picks. A failure late in the reading must leave the board as untouched as one at its
// start.
const BrokenFile kBrokenFiles[] = {
    {"MissingCount", kCountFile, Breakage::Missing},       {"UnreadableCount", kCountFile, Breakage::Unreadable},
    {"CountAFolder", kCountFile, Breakage::Folder},        {"MissingNames", kNamesFile, Breakage::Missing},
    {"UnreadableNames", kNamesFile, Breakage::Unreadable}, {"NamesAFolder", kNamesFile, Breakage::Folder},
    {"UnreadableStatus", kStatusFile, Breakage::Unreadable}, {"StatusAFolder", kStatusFile, Breakage::Folder},
    {"UnreadableLimit", kLimitFile, Breakage::Unreadable}, {"LimitAFolder", kLimitFile, Breakage::Folder},
    {"UnreadablePicks", kPickFile, Breakage::Unreadable},  {"PicksAFolder", kPickFile, Breakage::Folder},
};

// GoogleTest finds this function by its name and uses it to show the parameter in its messages, in
// place of the bytes of the struct.
void PrintTo(const BrokenFile& broken, std::ostream* out)
{
    *out << broken.name;
}
void PrintTo(Road road, std::ostream* out)
{
    *out << RoadName(road);
}

// The parameter pairs a broken file with a road, so each way of opening is tried against each kind
// of damage.
class LiteracyBrokenClass : public LiteracySetUp, public testing::WithParamInterface<std::tuple<BrokenFile, Road>> {
protected:
    void breakFile(const BrokenFile& broken) const
    {
        const QString path = pathOf(broken.file);
        // Removal comes first in all three cases: for Missing it is the whole job, and the other
        // two need the path free for a folder or a link.
        QFile::remove(path);
        if (broken.how == Breakage::Folder)
            QDir().mkpath(path);
        else if (broken.how == Breakage::Unreadable)
            QFile::link(path, path); // a link to itself: no one can open it, not even root
    }
};

TEST_P(LiteracyBrokenClass, LeavesTheBoardAndEveryFileAsTheyWereAndNamesTheFile)
{
    const auto& [broken, road] = GetParam();
    // Two students get picks, so that slot 5 has a file to break and slot 12 holds choices that
    // must stay as they are.
    literacy::SavePicks(kRoster1, 5, kToday, {QStringLiteral("Word Work")});
    literacy::SavePicks(kRoster1, 12, kToday, {QStringLiteral("Guided Reading")});
    QStringList namesBefore;
    std::array<QStringList, LiteracyBoard::kSlots> picksBefore;
    if (road == Road::WhileShown) {
        open(Road::Dock);
        // The opening before the damage has to succeed, or the single failure counted below could
        // come from the wrong step.
        ASSERT_TRUE(failures.empty());
        // Gives the board a pick of its own, so what must survive is more than what the files held
        // at the start.
        pick(0, kWritingStation);
        for (int i = 0; i < LiteracyBoard::kSlots; ++i) {
            namesBefore << board()->StudentNameLBL[i].caption();
            picksBefore[static_cast<std::size_t>(i)] = board()->dayOfPicks.StudentChoices[i];
        }
    }
    if (road == Road::Picker)
        clickDock(QStringLiteral("2")); // the picker reads its rows before the file breaks
    breakFile(broken);
    // Taken after the break, so the damage itself is part of the expected state and only changes
    // made by the opening are noticed.
    const QMap<QString, QByteArray> filesBefore = classFiles();

    openFromShownPicker(road);

    // Exactly one report is expected: the set-up stops at the broken file and does not go on to
    // report others.
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_EQ(failures[0].failure.file(), broken.file);
    EXPECT_EQ(classFiles(), filesBefore);
    if (road != Road::WhileShown) {
        EXPECT_EQ(board(), nullptr) << "nothing of a class that could not be read is shown";
        return;
    }
    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->visible());
    // All slots are compared, also those past the class of 12, so a name left over from a
    // half-finished set-up would be seen.
    for (int i = 0; i < LiteracyBoard::kSlots; ++i) {
        EXPECT_EQ(board()->StudentNameLBL[i].caption(), namesBefore[i]) << i;
        EXPECT_EQ(board()->dayOfPicks.StudentChoices[i], picksBefore[static_cast<std::size_t>(i)]) << i;
    }
}

// Twelve broken files by three roads give 36 tests, with names such as MissingCountByDock.
INSTANTIATE_TEST_SUITE_P(Roads, LiteracyBrokenClass,
                         testing::Combine(testing::ValuesIn(kBrokenFiles),
                                          testing::Values(Road::Dock, Road::Picker, Road::WhileShown)),
                         [](const testing::TestParamInfo<std::tuple<BrokenFile, Road>>& info) {
                             return std::string(std::get<0>(info.param).name) + "By"
                                 + RoadName(std::get<1>(info.param));
                         });

// ---- The board is always on today

TEST_F(LiteracySetUp, AfterAChartClosedByItsCloseBoxesTheDocksBoardWritesTodaysPick)
{
    open(Road::Dock);
    chartOf(1);
    // The chart is closed before the chooser it was opened from, and both by their close boxes, so
    // the chooser's Back button is never used.
    forms::the<WeekChartWindow>().Close(forms::CloseReason::User);
    forms::the<WeekdayChooser>().Close(forms::CloseReason::User);
    settle();
    open(Road::Dock);

    ASSERT_TRUE(board()->visible());
    EXPECT_EQ(board()->dayOfPicks.WeekDay, kToday);
    pick(3, kWritingStation);
    // Index 3 is the fourth student, so the pick belongs in slot 4 of today's file. Monday's file,
    // the last day shown, must stay without it.
    EXPECT_EQ(pickLines(4, kToday), QStringList{kWriting});
    EXPECT_EQ(pickLines(4, kMonday), QStringList());
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracySetUp, EveryWayBackToTheBoardPutsItOnTodaysPicks)
{
    const struct {
        const char* way;
        // The first two ways go back through the chooser. The other two open the class again while
        // its board is hidden on Monday.
        std::function<void()> leave;
    } ways[] = {
        {"the chooser's Back", [] { Click(forms::the<WeekdayChooser>().BackButton); }},
        {"the chooser's close box", [] { forms::the<WeekdayChooser>().Close(forms::CloseReason::User); }},
        {"the dock", [] { open(Road::Dock); }},
        {"a picker row", [] { open(Road::Picker); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // Saved again on each turn, because the pick made below adds Writing to today's file. The
        // two days hold different choices, so reading the wrong day cannot pass unnoticed.
        literacy::SavePicks(kRoster1, 2, kToday, {QStringLiteral("Word Work")});
        literacy::SavePicks(kRoster1, 2, kMonday, {QStringLiteral("Listening Center")});
        open(Road::Dock);
        chartOf(1);
        // Makes sure the board really left today; otherwise the checks below would prove nothing.
        ASSERT_EQ(board()->dayOfPicks.WeekDay, kMonday);

        leave();
        settle();

        ASSERT_TRUE(board()->visible());
        EXPECT_EQ(board()->dayOfPicks.WeekDay, kToday);
        // Index 1 is slot 2, the student whose picks were saved above.
        EXPECT_EQ(board()->dayOfPicks.StudentChoices[1], QStringList{QStringLiteral("Word Work")});
        pick(1, kWritingStation);
        // The new pick is added after the one on file and does not replace it.
        EXPECT_EQ(pickLines(2, kToday), (QStringList{QStringLiteral("Word Work"), kWriting}));
        EXPECT_EQ(pickLines(2, kMonday), QStringList{QStringLiteral("Listening Center")});
        // The next way has to start with a new board, not with the one this way brought back to
        // today.
        board()->Close();
        settle();
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracySetUp, ABackThatCannotReadTodaysPicksLeavesTheBoardHiddenOnItsDay)
{
    open(Road::Dock);
    chartOf(1);
    // The damage comes after the board has opened and moved to Monday, so only the way back has to
    // read this file.
    const QString todays = literacy::PickFile(kRoster1, 7, kToday);
    literacy::SavePicks(kRoster1, 7, kToday, {});
    removeFile(todays);
    QDir().mkpath(pathOf(todays));
    // One reference serves both ways out, as a chooser that fails to go back must stay open. The
    // check on its address below confirms this.
    WeekdayChooser& chooser = forms::the<WeekdayChooser>();

    for (const auto& leave : std::initializer_list<std::function<void()>>{
             [&] { Click(chooser.BackButton); },
             [&] {
                 forms::Dispatch(forms::EventSource{&chooser, nullptr, "closing"},
                                 [&] { chooser.Close(forms::CloseReason::User); });
             }}) {
        failures.clear();
        leave();
        // Stops here when nothing was reported, because the next line reads the last failure.
        ASSERT_FALSE(failures.empty());
        EXPECT_EQ(failures.back().failure.file(), todays);
        EXPECT_EQ(forms::find<WeekdayChooser>(), &chooser);
        EXPECT_FALSE(board()->visible());
        // The day is still Monday: today's picks are read before the board changes its day or
        // shows itself.
        EXPECT_EQ(board()->dayOfPicks.WeekDay, kMonday);
    }
}

// ---- The windows acting on a board go with it

TEST_F(LiteracySetUp, TheWindowsActingOnTheBoardCloseWithItAndWithANewSetUp)
{
    const struct {
        const char* way;
        std::function<void()> leave;
    } ways[] = {
        {"its Exit", [] { board()->ExitButton_Click(); }},
        {"its close box", [] { board()->Close(forms::CloseReason::User); }},
        {"a new opening", [] { open(Road::Picker); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        open(Road::Dock);
        board()->OptionsButton_Click();
        // Saving opens the confirmation, so four windows depend on the board when it is left: the
        // options, the confirmation, the chooser and the chart.
        Click(forms::the<TrackerOptions>().SaveSettingsButton);
        chartOf(2);
        // These two must be open first; otherwise finding them gone afterwards would say nothing.
        ASSERT_NE(forms::find<TrackerOptionsSaved>(), nullptr);
        ASSERT_NE(forms::find<WeekChartWindow>(), nullptr);

        leave();
        settle();

        EXPECT_EQ(forms::find<TrackerOptions>(), nullptr);
        EXPECT_EQ(forms::find<WeekdayChooser>(), nullptr);
        EXPECT_EQ(forms::find<WeekChartWindow>(), nullptr);
        EXPECT_EQ(forms::find<TrackerOptionsSaved>(), nullptr);
        // After a new opening a board is still there, and it is closed so that the next way starts
        // from none.
        forms::close<LiteracyBoard>();
        settle();
    }
    EXPECT_TRUE(failures.empty());
}

// ---- The roster editor's two moments

TEST_F(LiteracySetUp, AfterTheEditorWroteItsRosterTheBoardSetsUpAfreshOnTodayFromTheSavedFiles)
{
    // Slot 14 lies outside the class of 12, so this pick has no student yet. It shows up once the
    // class has grown to 14.
    literacy::SavePicks(kRoster1, 14, kToday, {kWriting});
    open(Road::Picker);
    pick(0, kWritingStation);
    const QMap<QString, QByteArray> files = classFiles();
    rosters::BeforeEditorLoadsRoster(kRoster1);
    EXPECT_EQ(classFiles(), files) << "every pick is in its file already";
    chartOf(1); // the board hidden behind its options, on Monday

    // Two more students than before, and the last one renamed, so both the count and the names
    // must be read again.
    QStringList renamed = ClassOf(14);
    renamed[13] = QStringLiteral("Zoe");
    WriteRoster(1, {.names = renamed, .className = QStringLiteral("Room 14")});
    rosters::AfterEditorWroteRoster(QStringLiteral("2"), QStringLiteral("Room 2")); // another roster: nothing changes
    // Roster 1's files already say 14 at this point. The board still holding 12 shows that the
    // notice about roster 2 did not make it read them.
    EXPECT_EQ(board()->dayOfPicks.StudentNum, 12);
    rosters::AfterEditorWroteRoster(kRoster1, QStringLiteral("Room 14"));
    settle();

    ASSERT_NE(board(), nullptr);
    EXPECT_TRUE(board()->visible());
    EXPECT_EQ(board()->dayOfPicks.StudentNum, 14);
    EXPECT_TRUE(board()->StudentNameLBL[13].visible());
    EXPECT_EQ(board()->StudentNameLBL[13].caption(), QStringLiteral("Zoe"));
    EXPECT_TRUE(board()->caption().endsWith(QStringLiteral("Choice -  Room 14")));
    EXPECT_EQ(board()->dayOfPicks.WeekDay, kToday);
    // The pick made before the rewrite comes back from its file, since the rewrite of the roster
    // leaves the pick files alone.
    EXPECT_EQ(board()->dayOfPicks.StudentChoices[0], QStringList{kWriting});
    EXPECT_EQ(board()->dayOfPicks.StudentChoices[13], QStringList{kWriting});
    EXPECT_EQ(forms::find<TrackerOptions>(), nullptr);
    EXPECT_EQ(forms::find<WeekdayChooser>(), nullptr);
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracySetUp, ABoardWhoseSavedRosterCannotBeReadClosesAndSaysWhy)
{
    open(Road::Dock);
    // The file is replaced by a folder after the board has opened, so only the fresh set-up can
    // fail on it.
    removeFile(kNamesFile);
    QDir().mkpath(pathOf(kNamesFile));

    LiteracyBoard::SetUpAfreshIfHolding(kRoster1);
    settle();

    // A failed opening leaves the board as it was, but here the board holds a class whose roster
    // has been rewritten, so it closes instead of showing the old names.
    EXPECT_EQ(board(), nullptr);
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_EQ(failures[0].failure.file(), kNamesFile);
    EXPECT_TRUE(failures[0].doing.contains(QStringLiteral("literacy board")));
}

} // namespace
} // namespace quillon::test
