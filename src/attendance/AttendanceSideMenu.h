#pragma once
// The student side menu of the attendance screen, a part of the screen: a click on a name in the
// sidebar opens it for that student, and the teacher signs the student out, sets the bus-note
// badge, opens the class's history, enters the birthday or changes the avatar. It holds its
// controls and their clicks and works on the screen's sheet; the screen places it on its
// sidebar and gives it the steps it takes on the tiles and badges.
#include "attendance/AttendanceSheet.h"
#include "attendance/SignInStatus.h"
#include "forms/Forms.h"

namespace quillon {

class AttendanceSideMenu {
public:
    forms::PictureBox SideBarMenu;
    forms::PictureBox SidebarStudentHeader;
    forms::Label StudentMenuNameLBL;
    forms::Image StudentAvatar;
    forms::PictureBox SignOutButton, HasAButtonNoteButton, NoBusNoteButton, AbsentHistoryButton, EnterBirthdayButton,
        ChangeAvatarButton, ExitButton;

    // It, and the birthday picker and avatar chooser it opens, act on the student it was opened
    // on, even once the screen has taken another class.
    void SignOutButton_Click();
    void HasAButtonNoteButton_Click();
    void NoBusNoteButton_Click();
    void AbsentHistoryButton_Click();
    void EnterBirthdayButton_Click();
    void ChangeAvatarButton_Click();
    void ExitButton_Click() { CloseSideBarMenu(); }

protected:
    AttendanceSideMenu() = default;
    ~AttendanceSideMenu() = default;

    // Lies over the sidebar's name list when it is open, and works on the screen's sheet.
    void designSideMenu(forms::Container& sideBar, AttendanceSheet& sheet);
    void OpenSideBarMenu();
    void CloseSideBarMenu();
    // The student of the slot, with the name and avatar the screen shows for it.
    void showMenuStudent(int slot, const QString& name, const Picture& avatar);

    // The screen's steps on its tiles and badges.
    virtual bool startTodayIfTheDayChanged() = 0;
    virtual void showSignInStatus(int slot, SignInStatus status) = 0;
    virtual void Position1Student(int slot) = 0;

private:
    // The menu's slot, 0 before any opening; to store birthdays and avatars, a current set-up.
    int menuSlot() const { return sheet_->menuSlot(sheet_->RosterNumTXT); }
    int menuSlotToStore() const;
    // A bus-note button: the badge of the menu's student, then the menu closes.
    void setBadge(SignInStatus status);

    AttendanceSheet* sheet_ = nullptr;
};

} // namespace quillon
