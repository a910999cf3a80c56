#pragma once
// The roster pickers: with more than one roster in use, a roster tool's dock button shows its
// picker, one row per roster in use bearing the class name. A click on a row opens the tool on
// that roster; each row's edit button opens the roster editor on it. The four pickers share
// one design and differ in caption, sound, Go back and what a row does.
#include "forms/Forms.h"
#include "rosters/RosterFiles.h"

namespace quillon {

class RosterPicker : public forms::Form {
public:
    static constexpr int kRows = rosters::kRosterCount;

    forms::PictureBox TitleBanner;
    // Row n: the row itself, its edit button, its class name and its hidden count.
    forms::ControlArray<forms::PictureBox, kRows> Roster;
    forms::ControlArray<forms::Image, kRows> EditRoster;
    forms::ControlArray<forms::Label, kRows> RosterNameLBL;
    forms::ControlArray<forms::Label, kRows> StudentNumberRosterLBL;
    forms::Image GoBackButton;
    // The picker's copy of the number of rosters in use.
    forms::Field RosNumTXT;

    void Form_Load() override;
    void LoadRosterNumber();
    void LoadRosterName(int n);
    void LoadStudentNum(int n);

    // Opens the tool on roster n (1 to 6); every row action ends by closing the picker.
    virtual void Roster_Click(int n) = 0;
    void RosterNameLBL_Click(int n) { Roster_Click(n); }
    void EditRoster_Click(int n);
    virtual void GoBackButton_Click();

protected:
    struct Design {
        const char* className;
        const char* caption;
        bool copiesDockCount; // the load takes the dock's count before reading the file
        int goBackLeft;
        int goBackTop;
    };
    explicit RosterPicker(const Design& design);
    // The last step of the load: the picker's spoken invitation, where it has one.
    virtual void PlayChooseSound() {}

    // The picker's spoken invitation.
    static void PlayChooseRosterSound();
    // The count of rows named by a text that is exactly "1" to "6"; 0 for any other text.
    static int RowsOfCount(const QString& count);
    // The rows shown: up to the highest roster in use, or as many as the count if more.
    int RowsInUse() const;
    void ShowRowsUpTo(int rows);

private:
    const bool copiesDockCount_;
};

} // namespace quillon
