#include "app/ToolLaunchRule.h"

#include "app/ChooseRosterQuick.h"
#include "attendance/AttendanceLaunch.h"
#include "bank/BankV3.h"
#include "common/Numbers.h"
#include "forms/Message.h"

#include <algorithm>

namespace quillon {
namespace {

constexpr std::array<Launch, 4> kRosterToolWays{Launch::FirstTime, Launch::RosterOne, Launch::Picker, Launch::Nothing};
// The traffic light has no first-time prompt: every count but "1" shows its picker.
constexpr std::array<Launch, 4> kTrafficLightWays{Launch::Picker, Launch::RosterOne, Launch::Picker, Launch::Picker};

// The bank on roster 1 bears the class name of the bank picker's first row, which creates the
// picker hidden when it does not exist yet.
void OpenBankOnRoster1()
{
    const QString className = forms::the<ChooseRosterQuickBANK>().RosterNameLBL[0].caption();
    forms::the<BankV3>().OpenOnRoster(QStringLiteral("1"), className);
}

void ShowBankPicker()
{
    forms::the<ChooseRosterQuickBANK>().Show();
}

const std::array<RosterToolLaunch, 4>& rows()
{
    static const std::array<RosterToolLaunch, 4> table{{
        // tool, name, re-reads the count, ways, on roster 1, picker, last
        {RosterTool::Attendance, QStringLiteral("attendance screen"), true, kRosterToolWays, OpenAttendanceOnRoster1,
         ShowAttendancePicker, TitleAttendanceScreen},
        {RosterTool::Bank, QStringLiteral("points bank"), false, kRosterToolWays, OpenBankOnRoster1, ShowBankPicker, {}},
        {RosterTool::Literacy, QStringLiteral("literacy station tracker"), false, kRosterToolWays, {}, {}, {}},
        {RosterTool::TrafficLight, QStringLiteral("traffic light"), false, kTrafficLightWays, {}, {}, {}},
    }};
    return table;
}

} // namespace

RosterCount ReadRosterCount(const QString& count)
{
    if (count == QLatin1String("0"))
        return RosterCount::None;
    if (count == QLatin1String("1"))
        return RosterCount::One;
    const double value = TextToNumber(count);
    if (value > 1 && value <= 6)
        return RosterCount::Several;
    return RosterCount::Other;
}

const RosterToolLaunch& RosterToolLaunchOf(RosterTool tool)
{
    const auto& table = rows();
    return *std::find_if(table.begin(), table.end(), [tool](const RosterToolLaunch& row) { return row.tool == tool; });
}

Launch ToolLaunchRule(RosterTool tool, const QString& count)
{
    return RosterToolLaunchOf(tool).byCount[static_cast<std::size_t>(ReadRosterCount(count))];
}

void ShowNotInThisBuild(const QString& what)
{
    forms::ShowMessage(QStringLiteral("Quillon"), QStringLiteral("%1 is not in this build of Quillon yet.").arg(what));
}

} // namespace quillon
