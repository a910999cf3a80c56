/*
 * Runs the side menu opened on one student of the attendance screen. Opening it records roster,
 * slot and name in the shared sheet, and the buttons later take their student from that record, so
 * a slot of 0 means there is nobody to act on. Sign-out changes badge, tile and the day's lists,
 * and the note buttons change the badge alone. Birthday and avatar go to separate windows, and
 * first require that the sheet's set-up is still current.
 */
#include "attendance/AttendanceSideMenu.h"

#include "attendance/AttendanceHistory.h"
#include "attendance/AttendanceScreen.h"
#include "attendance/AvatarChooser.h"
#include "birthdays/BirthdayPicker.h"

namespace quillon {
namespace {

constexpr int kMenuOpenLeft = 480;
constexpr int kMenuClosedLeft = 12000;
constexpr int kButtonWidth = 2655;
constexpr int kButtonHeight = 570;

// A birthday saved for a student of the screen's class shows on the screen's record, as long
// as the screen still holds that class.
void showSavedBirthday(const BirthdayStudent& student, const QString& key)
{
    // The screen is looked up when the birthday is saved, not when the picker opens, because by
    // then it may be gone or hold another roster.
    AttendanceScreen* screen = forms::find<AttendanceScreen>();
    if (screen && screen->sheet().holdsCurrentSetUpOf(student.rosterNum))
        screen->theClass().StudentBdayLBL[static_cast<std::size_t>(student.slot - 1)] = key;
}

} // namespace

void AttendanceSideMenu::designSideMenu(forms::Container& sideBar, AttendanceSheet& sheet)
{
    // The sheet is borrowed, not owned: it must outlive the menu, and this must run before the
    // handlers, which use the pointer without a null check.
    sheet_ = &sheet;
    SideBarMenu.placeDesigned(sideBar, QStringLiteral("SideBarMenu"), 500, 1440, 2640, 6000);
    SidebarStudentHeader.placeDesigned(SideBarMenu, QStringLiteral("SidebarStudentHeader"), 0, 0, kButtonWidth, kButtonHeight);
    StudentMenuNameLBL.place(SidebarStudentHeader, QStringLiteral("StudentMenuNameLBL"), 0, 70, kButtonWidth,
                             kButtonHeight - 70);
    StudentMenuNameLBL.setStyle(forms::WhiteBoldCentred(15.75));
    StudentMenuNameLBL.setShrinkToFit();
    StudentMenuNameLBL.setCaption(QStringLiteral("Student Chosen"));
    StudentAvatar.place(SideBarMenu, QStringLiteral("StudentAvatar"), 840, 720, 1050, 900);

    const struct {
        forms::PictureBox* button;
        const char* name;
        void (AttendanceSideMenu::*click)();
    } buttons[] = {
        {&SignOutButton, "SignOutButton", &AttendanceSideMenu::SignOutButton_Click},
        {&HasAButtonNoteButton, "HasAButtonNoteButton", &AttendanceSideMenu::HasAButtonNoteButton_Click},
        {&NoBusNoteButton, "NoBusNoteButton", &AttendanceSideMenu::NoBusNoteButton_Click},
        {&AbsentHistoryButton, "AbsentHistoryButton", &AttendanceSideMenu::AbsentHistoryButton_Click},
        {&EnterBirthdayButton, "EnterBirthdayButton", &AttendanceSideMenu::EnterBirthdayButton_Click},
        {&ChangeAvatarButton, "ChangeAvatarButton", &AttendanceSideMenu::ChangeAvatarButton_Click},
        {&ExitButton, "ExitButton", &AttendanceSideMenu::ExitButton_Click},
    };
    // Seven buttons at a step of 600 start at 1800 and end with the last at 5400; its lower edge,
    // 5970, still fits the menu's height of 6000.
    int top = 1800;
    for (const auto& b : buttons) {
        b.button->placeDesigned(SideBarMenu, QString::fromLatin1(b.name), 0, top, kButtonWidth, kButtonHeight);
        // The member pointer is copied into the handler because the buttons array is gone once
        // this method returns.
        b.button->onClick = [this, click = b.click] { (this->*click)(); };
        top += 600;
    }
}

void AttendanceSideMenu::OpenSideBarMenu()
{
    // Moved into place while still hidden, so it does not appear first at its closed position.
    SideBarMenu.setLeft(kMenuOpenLeft);
    SideBarMenu.setVisible(true);
}

void AttendanceSideMenu::CloseSideBarMenu()
{
    SideBarMenu.setVisible(false);
    SideBarMenu.setLeft(kMenuClosedLeft);
}

void AttendanceSideMenu::showMenuStudent(int slot, const QString& name, const Picture& avatar)
{
    StudentMenuNameLBL.setCaption(name);
    sheet_->StudentNameTXT = name;
    sheet_->StudentChosenTXT = NumberToText(slot);
    StudentAvatar.setPicture(avatar);
    // The roster is stored with the slot so that the slot stops counting once the screen moves to
    // another roster: opened on slot 5 of roster 2, the sheet's menuSlot gives 0 for roster 3.
    sheet_->menuStudent = {sheet_->RosterNumTXT, slot, name};
}

int AttendanceSideMenu::menuSlotToStore() const
{
    // The teacher is told why nothing opens, and the 0 makes the callers stop. A menu not opened
    // on this roster also gives 0, but without a message.
    if (!sheet_->holdsCurrentSetUp()) {
        forms::ShowMessage(QStringLiteral("Quillon"),
                           QStringLiteral("This class was changed in the roster editor. Open the attendance screen "
                                          "again from the dock to enter birthdays and avatars."));
        return 0;
    }
    return menuSlot();
}

void AttendanceSideMenu::SignOutButton_Click()
{
    // After midnight the student is absent already: the new day's set-up closes the menu.
    if (startTodayIfTheDayChanged())
        return;
    if (const int slot = menuSlot()) {
        // The badge first: a badge that cannot be shown leaves the tile and the lists as they were.
        showSignInStatus(slot, SignInStatus::Absent);
        Position1Student(slot);
        // Comes last because day() throws when the book has no day for the roster.
        AttendanceSheet::day(sheet_->RosterNumTXT).signOut(slot);
    }
    CloseSideBarMenu();
}

void AttendanceSideMenu::setBadge(SignInStatus status)
{
    // The day's absent and present lists are not touched here; the menu closes even when there is
    // no student to mark.
    if (const int slot = menuSlot())
        showSignInStatus(slot, status);
    CloseSideBarMenu();
}

void AttendanceSideMenu::HasAButtonNoteButton_Click()
{
    setBadge(SignInStatus::BusNote);
}

void AttendanceSideMenu::NoBusNoteButton_Click()
{
    setBadge(SignInStatus::Present);
}

void AttendanceSideMenu::AbsentHistoryButton_Click()
{
    // The history of the class the menu was opened on; the menu stays open.
    OpenAttendanceHistory(menuSlot() ? sheet_->menuStudent.rosterNum : sheet_->RosterNumTXT);
}

void AttendanceSideMenu::EnterBirthdayButton_Click()
{
    if (const int slot = menuSlotToStore())
        OpenBirthdayPicker({sheet_->menuStudent.rosterNum, slot, sheet_->menuStudent.name}, showSavedBirthday);
}

void AttendanceSideMenu::ChangeAvatarButton_Click()
{
    if (const int slot = menuSlotToStore())
        OpenAvatarChooser({sheet_->menuStudent.rosterNum, slot}, StudentAvatar.picture());
}

} // namespace quillon
