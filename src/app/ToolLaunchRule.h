#pragma once
// How the dock's roster tools open. The attendance, bank, literacy and traffic-light buttons go
// by the number of rosters in use: the first-time prompt, the tool at once on the one roster in
// use, the tool's roster picker, or nothing. One row per tool says which, and what each way does.
#include "rosters/RosterFiles.h"

#include <QString>

#include <array>
#include <functional>

namespace quillon {

enum class Launch { FirstTime, RosterInUse, Picker, Nothing };

enum class RosterTool { Attendance, Bank, Literacy, TrafficLight };

struct RosterToolLaunch {
    RosterTool tool;
    QString toolName;              // the tool as the teacher knows it ("points bank"), for messages
    bool rereadsCount;             // reads the count from its file again before deciding
    std::array<Launch, 4> byCount; // by RosterCount: None, One, Several, Other
    // What each way does.
    std::function<void(const QString& rosterNum)> rosterInUse;
    std::function<void()> picker;
    // Runs after every click, whatever the count; may be empty.
    std::function<void()> last;
};

// The row of a roster tool.
const RosterToolLaunch& RosterToolLaunchOf(RosterTool tool);

// Which way the tool's button goes for the count.
Launch ToolLaunchRule(RosterTool tool, const QString& count);

} // namespace quillon
