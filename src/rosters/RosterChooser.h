#pragma once
// ChooseClassRoster — the roster chooser: six roster buttons bearing their class names, the picture of the number
// of rosters in use, erase-everything and Go back. It keeps the working copy of the roster
// count that the roster editor changes and Go back hands to the dock.
#include "forms/Forms.h"
#include "rosters/RosterFiles.h"

#include <array>

namespace quillon {

class RosterChooser : public forms::Form {
public:
    RosterChooser();

    // Roster1 to Roster6, with their class names on Roster1LBL to Roster6LBL.
    forms::ControlArray<forms::Image, rosters::kRosterCount> Roster;
    forms::ControlArray<forms::Label, rosters::kRosterCount> RosterLBL;
    forms::Image RosNum;
    forms::Image EraseAllRostersButton;
    forms::Image GoBackButton;

    // The chooser's count of rosters in use, "0" to "6".
    forms::Field RosNumTXT;
    // The class name read for roster n (RosterNameTXT1 to RosterNameTXT6).
    forms::ControlArray<forms::Field, rosters::kRosterCount> RosterNameTXT;

    void Form_Load() override;

    void LoadRosterNumber();
    // False when the file holds no class name at all (no line).
    bool LoadRosterName(int n);
    // Shows the picture of the count in RosNumTXT; CheckRosterNum is the same under the name
    // the dock uses.
    void CheckRosterNumbers();
    void CheckRosterNum() { CheckRosterNumbers(); }
    // Both write RosNumTXT to the count file: on creation, and on Go back, erase-everything and
    // the roster editor's Save and Clear. Nothing is written while a class name could not be
    // read: the count would be taken without that roster.
    void WriteRosterNumber() { SAVENumberOfRosters(); }
    void SAVENumberOfRosters();
    void AddRosterNamesToList();
    // After the roster editor saved a count with a roster: shown and handed to the dock.
    void TakeCount(int count);
    // DockBar.RosNumTXT takes the chooser's count.
    void HandCountToDock();

    void GoBackButton_Click();
    // Opens the roster editor on roster n (1 to 6). Touches only the editor, so the roster
    // pickers' edit buttons call it without creating the chooser.
    static void Roster_Click(int n);
    void RosterLBL_Click(int n) { Roster_Click(n); }
    void EraseAllRostersButton_Click();
    void ERASEEVERYTHINGV3();

private:
    bool countKnown_ = true;
};

} // namespace quillon
