#pragma once
// The ways the attendance screen opens on a class: from the dock's attendance button with one
// roster in use, from a row of the attendance roster picker, and the button's last step.
#include <QString>

namespace quillon {

// Shows the attendance screen for the chosen roster and class. When the screen was last set
// up for the same roster and class, today, it keeps its state (who has signed in); otherwise
// it records the choice and sets itself up for that roster.
void OpenAttendanceOnRoster(const QString& rosterNum, const QString& className, const QString& studentCount);

// The dock's attendance button with one roster in use: the screen on roster 1.
void OpenAttendanceOnRoster1();
// The dock's attendance button with several rosters in use: the attendance roster picker,
// holding the dock's count.
void ShowAttendancePicker();
// The dock's attendance button, last, whatever the count: titles the screen, which creates it
// (set up for roster 1) when it does not exist yet.
void TitleAttendanceScreen();

} // namespace quillon
