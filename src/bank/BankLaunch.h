#pragma once
// The ways the bank board opens from the dock: on the roster in use at once, or through its
// picker, whose rows open it the same way.
#include <QString>

namespace quillon {

// The board on roster n under its class name as the file gives it. Everything is read before
// the board changes: a class that cannot be read leaves the board as it was, and throws.
void OpenBankOnRoster(const QString& rosterNum);
// The bank picker, shown.
void ShowBankPicker();

} // namespace quillon
