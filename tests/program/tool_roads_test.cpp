// Every road into a roster tool goes through one set-up that reads everything first: the dock's
// road with one roster in use (which opens that roster, whichever it is), a picker row, and a
// picker row while the tool already shows another class. A file that fails on the way leaves
// nothing shown, recorded or written, and the teacher is told.
#include "app/DockBar.h"
#include "attendance/AttendanceScreen.h"
#include "attendance/AttendanceRosterPicker.h"
#include "bank/BankBoard.h"
#include "bank/BankRosterPicker.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"
#include "classroom/TrafficLightRosterPicker.h"
#include "classroom/TrafficLight.h"

#include <QDirIterator>
#include <functional>
#include <map>

namespace quillon::test {
namespace {

// One row per roster tool: its dock button, its window and picker, the roster the window holds,
// and the files of a roster its set-up reads besides the class name and the names.
struct ToolRow {
    const char* name;
    forms::Image DockBar::*button;
    std::function<forms::Form*()> window;
    std::function<RosterPicker*()> picker;
    std::function<QString(forms::Form&)> rosterOnWindow;
    QStringList ownStems;
};

// The roster number each window holds: the attendance screen's and the bank board's beneath them,
// the others' in a field.
QString rosterOn(const AttendanceScreen& window) { return window.sheet().RosterNumTXT; }
QString rosterOn(const BankBoard& window) { return window.bank.RosterNumTXT; }
template <class Window>
QString rosterOn(const Window& window) { return window.RosterNumTXT.text(); }

template <class Window>
ToolRow rowOf(const char* name, forms::Image DockBar::*button, std::function<RosterPicker*()> picker,
              QStringList ownStems)
{
    return {name, button, [] { return static_cast<forms::Form*>(forms::find<Window>()); }, std::move(picker),
            [](forms::Form& window) { return rosterOn(static_cast<Window&>(window)); }, std::move(ownStems)};
}

const std::vector<ToolRow>& toolRows()
{
    static const std::vector<ToolRow> rows{
        rowOf<AttendanceScreen>("Attendance", &DockBar::TakeAttendanceButton,
                            [] { return static_cast<RosterPicker*>(forms::find<AttendanceRosterPicker>()); },
                            {rosters::stem::Avatars, rosters::stem::StudentNumber}),
        rowOf<BankBoard>("Bank", &DockBar::BankButton,
                      [] { return static_cast<RosterPicker*>(forms::find<BankRosterPicker>()); },
                      {rosters::stem::BankAccount, rosters::stem::NameBacks, rosters::stem::Avatars}),
        rowOf<TrafficLight>("TrafficLight", &DockBar::TrafficLightsButton,
                               [] { return static_cast<RosterPicker*>(forms::find<TrafficLightRosterPicker>()); },
                               {rosters::stem::StudentNumber}),
    };
    return rows;
}

enum class Road { Dock, PickerRow, WhileShown };

struct RoadCase {
    std::size_t tool;
    Road road;
    QString brokenStem; // a file of roster 2 taken away; empty: nothing broken
    std::string testName;
};

std::vector<RoadCase> roadCases()
{
    const std::pair<Road, const char*> roads[] = {
        {Road::Dock, "Dock"}, {Road::PickerRow, "PickerRow"}, {Road::WhileShown, "WhileShown"}};
    std::vector<RoadCase> cases;
    for (std::size_t tool = 0; tool < toolRows().size(); ++tool) {
        QStringList stems{QString(), rosters::stem::ClassName, rosters::stem::Names};
        stems += toolRows()[tool].ownStems;
        for (const auto& [road, roadName] : roads) {
            for (const QString& stem : stems) {
                const std::string broken = stem.isEmpty() ? "NothingMissing" : "Without" + TestNameOf(stem);
                cases.push_back({tool, road, stem, std::string(toolRows()[tool].name) + roadName + broken});
            }
        }
    }
    return cases;
}

class ToolRoads : public ProgramFixture, public testing::WithParamInterface<RoadCase> {
protected:
    const ToolRow& tool() const { return toolRows()[GetParam().tool]; }

    // Every data file of the program folder with its bytes.
    std::map<QString, QByteArray> dataFiles() const
    {
        std::map<QString, QByteArray> files;
        QDirIterator it(folder, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            files[file.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
        }
        return files;
    }

    void setCount(const QString& count)
    {
        SaveListFile(rosters::kRosterNumberFile, {count});
        forms::the<DockBar>().RosNumTXT.setText(count);
    }

    // The tool's picker from the dock, and a click on row n.
    void pickRow(int n)
    {
        Click(forms::the<DockBar>().*tool().button);
        RosterPicker* picker = tool().picker();
        ASSERT_NE(picker, nullptr);
        Click(picker->RosterNameLBL[n]);
    }
};

TEST_P(ToolRoads, OpenTheRosterWholeOrNothingAtAll)
{
    const RoadCase& c = GetParam();
    WriteRoster(1, {.names = ClassOf(3), .className = QStringLiteral("Room 1")});
    WriteRoster(2, {.names = ClassOf(5), .className = QStringLiteral("Room 2")});
    if (c.road == Road::Dock) {
        // The one roster in use is roster 2.
        SaveListFile(rosters::RosterFile(rosters::stem::ClassName, 1), {rosters::kNewRosterName});
        setCount(QStringLiteral("1"));
    } else {
        setCount(QStringLiteral("2"));
    }
    if (c.road == Road::WhileShown) {
        pickRow(1);
        settle();
        ASSERT_TRUE(failures.empty());
    }
    if (!c.brokenStem.isEmpty())
        removeFile(rosters::RosterFile(c.brokenStem, 2));
    const std::map<QString, QByteArray> before = dataFiles();

    if (c.road == Road::Dock)
        Click(forms::the<DockBar>().*tool().button);
    else
        pickRow(2);
    settle();

    forms::Form* window = tool().window();
    if (c.brokenStem.isEmpty()) {
        EXPECT_TRUE(failures.empty());
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->visible());
        EXPECT_EQ(tool().rosterOnWindow(*window), QStringLiteral("2"));
        EXPECT_TRUE(window->caption().endsWith(QStringLiteral("Room 2"))) << window->caption().toStdString();
        return;
    }
    ASSERT_FALSE(failures.empty());
    EXPECT_EQ(failures.back().failure.file(), rosters::RosterFile(c.brokenStem, 2));
    if (c.road == Road::WhileShown) {
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->visible());
        EXPECT_EQ(tool().rosterOnWindow(*window), QStringLiteral("1"));
        EXPECT_TRUE(window->caption().endsWith(QStringLiteral("Room 1"))) << window->caption().toStdString();
    } else {
        EXPECT_TRUE(window == nullptr || !window->visible());
    }
    EXPECT_TRUE(dataFiles() == before) << "a failed opening wrote a file";
}

INSTANTIATE_TEST_SUITE_P(EveryToolEveryRoad, ToolRoads, testing::ValuesIn(roadCases()),
                         [](const testing::TestParamInfo<RoadCase>& info) { return info.param.testName; });

} // namespace
} // namespace quillon::test
