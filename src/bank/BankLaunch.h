#pragma once
// The ways the bank board opens from the dock: on roster 1 at once, or through its picker.
namespace quillon {

// The board on roster 1, under the class name of the bank picker's first row (reading it
// creates the picker hidden when it does not exist yet).
void OpenBankOnRoster1();
// The bank picker, shown.
void ShowBankPicker();

} // namespace quillon
