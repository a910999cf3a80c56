#pragma once
// The ways the attendance screen opens on a class: from the dock's attendance button with one
// roster in use, from a row of the attendance roster picker, and the button's last step.
#include <QString>

namespace quillon {

// Shows the attendance screen for roster n (every road). When the screen was last set up for
// the same roster and class, today, it keeps its state (who has signed in); otherwise it reads
// the class whole, and only then records the choice and sets itself up, showing the sign-ins
// the program keeps for the roster today (the same class on a later day starts the new day,
// its day before kept). A class that cannot be
// read throws, leaving the screen, its record and every file as they were.
void OpenAttendanceOnRoster(const QString& rosterNum);

// The dock's attendance button with several rosters in use: the attendance roster picker,
// holding the dock's count.
void ShowAttendancePicker();
// The dock's attendance button, last, whatever the count: titles the screen, which creates it
// (set up for roster 1) when it does not exist yet.
void TitleAttendanceScreen();

} // namespace quillon
