#pragma once
// The ways the literacy pick board opens on a class: from the dock's literacy button with one
// roster in use, and from a row of the literacy roster picker.
#include <QString>

namespace quillon {

// Shows the board and sets it up on roster n (1 to 6): the class size and name slots, the
// stations' status and limits, the day's earlier picks and the names. It keeps its weekday.
void LoadLITERACYSTATIONForRoster(int n);

// The dock's literacy button with one roster in use: the board on that roster.
void OpenLiteracyOnRosterInUse(const QString& rosterNum);

// The dock's literacy button with several rosters in use.
void ShowLiteracyPicker();

// A row of the literacy picker: the board on roster n for today, titled with the class name.
void OpenLiteracyFromPicker(int n, const QString& className, const QString& studentCount);

} // namespace quillon
