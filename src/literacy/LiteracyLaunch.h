#pragma once
// The ways the literacy pick board opens on a class: from the dock's literacy button with one
// roster in use, and from a row of the literacy roster picker. Every way reads the whole class
// for today first and only then shows the board set up on it: a file that cannot be read
// leaves the board, and every file, as they were, and the teacher is told which file it was.
#include <QString>

namespace quillon {

// The dock's literacy button with one roster in use: the board on that roster ("1" to "6") for
// today, under the design caption: the class size and name slots, the stations' status and
// limits, the day's earlier picks and the names.
void OpenLiteracyOnRosterInUse(const QString& rosterNum);

// The dock's literacy button with several rosters in use.
void ShowLiteracyPicker();

// A row of the literacy picker: the board on roster n for today, titled with the class name.
void OpenLiteracyFromPicker(int n, const QString& className);

} // namespace quillon
