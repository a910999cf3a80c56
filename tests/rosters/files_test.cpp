// One roster, one class, in every tool opened from the dock: a count file that holds no count
// fails the opening and names the file, a count it holds shows the same students everywhere,
// and a roster saved by another editor (a byte-order mark, UTF-8, old Mac line ends) reads whole.
#include "app/DockBar.h"
#include "attendance/AttendanceScreen.h"
#include "bank/BankBoard.h"
#include "common/Numbers.h"
#include "literacy/LiteracyBoard.h"
#include "rewards/PointLeaders.h"
#include "rewards/RewardsMenu.h"
#include "rewards/Store.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"
#include "rosters/RosterFiles.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"
#include "classroom/TrafficLight.h"

#include <functional>

namespace quillon::test {
namespace {

const QString kCountFile = rosters::RosterFile(rosters::stem::StudentNumber, 1);
const QString kNamesFile = rosters::RosterFile(rosters::stem::Names, 1);
const QByteArray kMark = QByteArrayLiteral("\xEF\xBB\xBF");

void clickDock(forms::Image DockBar::*button)
{
    Click(forms::the<DockBar>().*button);
}

// The board's rewards menu, then one of its windows; nothing when the board did not open.
void openRewards(forms::Image RewardsMenu::*button)
{
    clickDock(&DockBar::BankButton);
    BankBoard* board = forms::find<BankBoard>();
    if (!board || !board->visible())
        return;
    Click(board->TicketDrawButton);
    Click(forms::the<RewardsMenu>().*button);
}

// The point leaders list by points: names are compared whatever their order.
QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}

template <class Window>
forms::Form* shown()
{
    Window* window = forms::find<Window>();
    return window && window->visible() ? window : nullptr;
}

// The names of a window's shown slots, in slot order: slot i shows when (window.*shownBy)[i]
// does, and its name is the caption or text of (window.*names)[i].
template <class Window, class ShownArray, class NameArray>
std::function<QStringList()> shownNames(ShownArray Window::*shownBy, NameArray Window::*names)
{
    return [shownBy, names] {
        const Window& window = forms::the<Window>();
        QStringList texts;
        for (int i : (window.*names).indexes()) {
            if (!(window.*shownBy)[i].visible())
                continue;
            const auto& name = (window.*names)[i];
            if constexpr (requires { name.caption(); })
                texts.append(name.caption());
            else
                texts.append(name.text());
        }
        return texts;
    };
}

// A roster tool as the teacher reaches it on roster 1, the one roster in use.
struct Tool {
    const char* name;
    std::function<void()> open;
    std::function<forms::Form*()> window; // open and shown
    std::function<QStringList()> students; // the names it shows, in slot order
};

const std::vector<Tool>& tools()
{
    static const std::vector<Tool> rows{
        {"BankBoard", [] { clickDock(&DockBar::BankButton); }, shown<BankBoard>,
         [] {
             QStringList names;
             for (const StudentPanel& panel : forms::the<BankBoard>().Panel) {
                 if (panel.StudentBankBack.visible())
                     names.append(panel.StudentLBL.caption());
             }
             return names;
         }},
        {"PointLeaders", [] { openRewards(&RewardsMenu::PointLeadersButton); }, shown<PointLeaders>,
         [] {
             QStringList names;
             for (const rewards::LeaderRow& row : forms::the<PointLeaders>().LeaderRecordSet)
                 names.append(row.name);
             return names;
         }},
        {"Store", [] { openRewards(&RewardsMenu::TheStoreButton); }, shown<Store>,
         shownNames(&Store::NameBackContainer, &Store::SignInNameLBL)},
        {"LiteracyBoard", [] { clickDock(&DockBar::LiteracyStations); }, shown<LiteracyBoard>,
         shownNames(&LiteracyBoard::StudentNameBack, &LiteracyBoard::StudentNameLBL)},
        {"Attendance", [] { clickDock(&DockBar::TakeAttendanceButton); }, shown<AttendanceScreen>,
         shownNames(&AttendanceScreen::Container, &AttendanceScreen::StudentNameLBL)},
        {"TrafficLight", [] { clickDock(&DockBar::TrafficLightsButton); }, shown<TrafficLight>,
         shownNames(&TrafficLight::Container, &TrafficLight::StudentNameLBL)},
        {"RosterEditor",
         [] {
             clickDock(&DockBar::EditRosterButton);
             Click(forms::the<RosterChooser>().Roster[1]);
         },
         shown<RosterEditor>, shownNames(&RosterEditor::NameBack, &RosterEditor::StudentNameTXT)},
    };
    return rows;
}

// Roster 1 ("Room 12", ten students) as the one roster in use; the dock reads that at its start.
class RosterInEveryTool : public ProgramFixture {
protected:
    RosterInEveryTool()
    {
        WriteRoster(1, {.names = ClassOf(10), .className = QStringLiteral("Room 12")});
        SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("1")});
    }
};

// ---- Counts

// A file as some editor left it, tried on every tool.
struct FileContent {
    const char* name;
    QByteArray bytes;
    int students = 0; // the students it gives; -1: the count is no count
};
struct FileCase {
    std::size_t tool;
    FileContent content;
    std::string testName;
};

std::vector<FileCase> onEveryTool(const std::vector<FileContent>& contents)
{
    std::vector<FileCase> cases;
    for (std::size_t tool = 0; tool < tools().size(); ++tool) {
        for (const FileContent& content : contents)
            cases.push_back({tool, content, std::string(tools()[tool].name) + content.name});
    }
    return cases;
}

std::string nameOf(const testing::TestParamInfo<FileCase>& info)
{
    return info.param.testName;
}

std::vector<FileCase> countCases()
{
    return onEveryTool({
        {"Letters", "abc\r\n", -1},
        {"ThirtyTwo", "32\r\n", -1},
        {"AHundred", "100\r\n", -1},
        {"Negative", "-5\r\n", -1},
        {"Fraction", "2.5\r\n", -1},
        {"EmptyFile", "", -1},
        {"EmptyLine", "\r\n", -1},
        {"TwoNumbersInOne", "1 0\r\n", -1},
        // "0" with names on file: a class of nobody, the names kept for when the count goes up.
        {"ZeroWithNames", "0\r\n", 0},
        {"LowerThanTheNames", "3\r\n", 3},
        {"LeadingZeroAndBlanks", " 07 \r\n", 7},
        {"TenAfterAByteOrderMark", kMark + "10\r\n", 10},
    });
}

class CountInEveryTool : public RosterInEveryTool, public testing::WithParamInterface<FileCase> {};

TEST_P(CountInEveryTool, IsAWholeNumberUpTo31OrTheOpeningNamesTheFile)
{
    const FileContent& c = GetParam().content;
    const Tool& tool = tools()[GetParam().tool];
    writeBytes(kCountFile, c.bytes);

    tool.open();
    settle();

    if (c.students >= 0) {
        EXPECT_TRUE(failures.empty()) << failures.front().message().toStdString();
        ASSERT_NE(tool.window(), nullptr);
        EXPECT_EQ(sorted(tool.students()), sorted(ClassOf(c.students)));
        return;
    }
    ASSERT_FALSE(failures.empty()) << "a count that is no count opened without a word";
    const ReportedFailure& told = failures.back();
    EXPECT_EQ(told.failure.file(), kCountFile);
    EXPECT_TRUE(told.message().contains(QStringLiteral("StudentNumberTXT1.txt"))) << told.message().toStdString();
    if (tool.name == std::string("RosterEditor")) {
        // The editor opens to mend the roster: no count in its box, so Save asks for one.
        ASSERT_NE(tool.window(), nullptr);
        EXPECT_EQ(forms::the<RosterEditor>().StudentNum.text(), QString());
        EXPECT_EQ(tool.students(), QStringList());
    } else {
        EXPECT_EQ(tool.window(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryToolEveryCount, CountInEveryTool, testing::ValuesIn(countCases()), nameOf);

TEST_F(RosterInEveryTool, PlusOneForTheClassGivesNoPointToANamePastTheCount)
{
    WriteRoster(1, {.names = ClassOf(10), .className = QStringLiteral("Room 12"), .count = QStringLiteral("3")});
    QStringList before;
    for (int slot = 1; slot <= rosters::kSlotCount; ++slot)
        before.append(NumberToText(slot * 2));
    SaveListFile(rosters::RosterFile(rosters::stem::BankAccount, 1), before);
    clickDock(&DockBar::BankButton);
    BankBoard& board = forms::the<BankBoard>();
    board.PointMenuOff_Click();

    Click(board.Add1AllButton);
    Click(board.ExitButton);
    settle();

    const QStringList after = LoadListFile(rosters::RosterFile(rosters::stem::BankAccount, 1));
    for (int i = 0; i < rosters::kSlotCount; ++i) {
        const QString expected = i < 3 ? NumberToText(TextToNumber(before[i]) + 1) : before[i];
        EXPECT_EQ(after[i], expected) << "slot " << i + 1;
    }
    EXPECT_TRUE(failures.empty()) << failures.front().message().toStdString();
}

// ---- Files from another editor

const QStringList kForeignNames{QStringLiteral("Chloé"), QStringLiteral("Łukasz"), QStringLiteral("Zoë Brontë")};

// The names file as another editor saved it.
std::vector<FileCase> foreignCases()
{
    return onEveryTool({
        {"Utf8AfterAByteOrderMark", kMark + QStringLiteral("Chloé\r\nŁukasz\r\nZoë Brontë\r\n").toUtf8()},
        {"Utf8WithLineFeeds", QStringLiteral("Chloé\nŁukasz\nZoë Brontë\n").toUtf8()},
        {"Utf8WithMacLineEnds", QStringLiteral("Chloé\rŁukasz\rZoë Brontë\r").toUtf8()},
    });
}

class ForeignRosterInEveryTool : public RosterInEveryTool, public testing::WithParamInterface<FileCase> {};

TEST_P(ForeignRosterInEveryTool, ShowsEveryNameWholeInItsSlot)
{
    const Tool& tool = tools()[GetParam().tool];
    writeBytes(kNamesFile, GetParam().content.bytes);
    writeBytes(kCountFile, kMark + "3\r\n");

    tool.open();
    settle();

    EXPECT_TRUE(failures.empty()) << failures.front().message().toStdString();
    ASSERT_NE(tool.window(), nullptr);
    EXPECT_EQ(sorted(tool.students()), sorted(kForeignNames));
}

INSTANTIATE_TEST_SUITE_P(EveryToolEveryForm, ForeignRosterInEveryTool, testing::ValuesIn(foreignCases()), nameOf);

TEST_F(RosterInEveryTool, APointCountAfterAByteOrderMarkIsCountedOn)
{
    writeBytes(rosters::RosterFile(rosters::stem::BankAccount, 1), kMark + "5\r\n2\r\n");
    clickDock(&DockBar::BankButton);
    BankBoard& board = forms::the<BankBoard>();
    board.PointMenuOff_Click();

    Click(board.Panel[0].Add1GREEN);
    Click(board.ExitButton);
    settle();

    EXPECT_EQ(LoadListFile(rosters::RosterFile(rosters::stem::BankAccount, 1)).mid(0, 2),
              (QStringList{QStringLiteral("6"), QStringLiteral("2")}));
    EXPECT_TRUE(failures.empty());
}

TEST_F(RosterInEveryTool, TheEditorSavesAnotherEditorsNamesWithoutLosingACharacter)
{
    writeBytes(kNamesFile, kMark + QStringLiteral("Chloé\r\nŁukasz\r\nZoë\r\n").toUtf8());
    writeBytes(kCountFile, "3\r\n");
    clickDock(&DockBar::EditRosterButton);
    Click(forms::the<RosterChooser>().Roster[1]);
    RosterEditor& editor = forms::the<RosterEditor>();
    editor.StudentNameTXT[3].setText(QStringLiteral("Ana"));
    editor.StudentNum.setText(QStringLiteral("4"));

    Click(editor.SaveRosterButton);
    settle();

    const QStringList saved{QStringLiteral("Chloé"), QStringLiteral("Łukasz"), QStringLiteral("Zoë"), QStringLiteral("Ana")};
    EXPECT_TRUE(failures.empty());
    EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_EQ(LoadListFile(kNamesFile).mid(0, 4), saved);
    // A letter the program's own code page lacks keeps the file in UTF-8, behind its mark.
    EXPECT_TRUE(bytesOf(kNamesFile).startsWith(kMark + QStringLiteral("Chloé\r\nŁukasz").toUtf8()));

    // Without that letter the file goes back to the program's own Windows-1252.
    clickDock(&DockBar::EditRosterButton);
    Click(forms::the<RosterChooser>().Roster[1]);
    forms::the<RosterEditor>().StudentNameTXT[1].setText(QStringLiteral("Lukas"));
    Click(forms::the<RosterEditor>().SaveRosterButton);
    settle();
    EXPECT_TRUE(bytesOf(kNamesFile).startsWith("Chlo\xE9\r\nLukas\r\nZo\xEB\r\nAna\r\n"));
}

} // namespace
} // namespace quillon::test
