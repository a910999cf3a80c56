/*
 * Turns a tool and its roster count, given as text, into a way to launch. The text is read as a
 * RosterCount, whose value indexes the byCount array in that tool's row; the same row carries the
 * functions that carry out each way.
 */
#include "app/ToolLaunchRule.h"

#include "attendance/AttendanceLaunch.h"
#include "bank/BankLaunch.h"
#include "literacy/LiteracyLaunch.h"
#include "classroom/TrafficLightRosterPicker.h"
#include "classroom/TrafficLight.h"

#include <algorithm>

namespace quillon {
namespace {

// Positions follow RosterCount: None, One, Several, Other. A count of one picks index 1,
// RosterInUse.
constexpr std::array<Launch, 4> kRosterToolWays{Launch::FirstTime, Launch::RosterInUse, Launch::Picker, Launch::Nothing};
// The traffic light has no first-time prompt: every count but "1" shows its picker.
constexpr std::array<Launch, 4> kTrafficLightWays{Launch::Picker, Launch::RosterInUse, Launch::Picker, Launch::Picker};

const std::array<RosterToolLaunch, 4>& rows()
{
    static const std::array<RosterToolLaunch, 4> table{{
        // tool, name, re-reads the count, ways, on the roster in use, picker, last
        {RosterTool::Attendance, QStringLiteral("attendance screen"), true, kRosterToolWays, OpenAttendanceOnRoster,
         ShowAttendancePicker, TitleAttendanceScreen},
        {RosterTool::Bank, QStringLiteral("points bank"), false, kRosterToolWays, OpenBankOnRoster, ShowBankPicker, {}},
        {RosterTool::Literacy, QStringLiteral("literacy station tracker"), false, kRosterToolWays,
         OpenLiteracyOnRosterInUse, ShowLiteracyPicker, {}},
        {RosterTool::TrafficLight, QStringLiteral("traffic light"), false, kTrafficLightWays, OpenTrafficLightOnRoster,
         ShowTrafficLightPicker, {}},
    }};
    return table;
}

} // namespace

const RosterToolLaunch& RosterToolLaunchOf(RosterTool tool)
{
    const auto& table = rows();
    // The result is dereferenced without a test for end(), which relies on every RosterTool value
    // having a row in the table; a new tool needs its row added too.
    return *std::find_if(table.begin(), table.end(), [tool](const RosterToolLaunch& row) { return row.tool == tool; });
}

Launch ToolLaunchRule(RosterTool tool, const QString& count)
{
    return RosterToolLaunchOf(tool).byCount[static_cast<std::size_t>(rosters::ReadRosterCount(count))];
}

} // namespace quillon
