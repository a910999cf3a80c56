// The student side menu of the attendance screen: a click on a name in the sidebar opens it
// for that student, and the teacher signs the student out, sets the bus-note badge, opens the
// class's history, enters the birthday or changes the avatar.
#include "attendance/AbsentReport.h"
#include "attendance/AttendanceV3.h"
#include "attendance/ChooseAvatar.h"
#include "birthdays/NewBDay.h"

namespace quillon {
namespace {

constexpr int kMenuOpenLeft = 480;
constexpr int kButtonWidth = 2655;
constexpr int kButtonHeight = 570;

// A birthday saved for a student of the screen's class shows on the screen's record, as long
// as the screen still holds that class.
void showSavedBirthday(const BirthdayStudent& student, const QString& key)
{
    AttendanceV3* screen = forms::find<AttendanceV3>();
    if (screen && screen->sheet().holdsCurrentSetUpOf(student.rosterNum))
        screen->theClass().StudentBdayLBL[static_cast<std::size_t>(student.slot - 1)] = key;
}

} // namespace

void AttendanceV3::designSideMenu()
{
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
        void (AttendanceV3::*click)();
    } buttons[] = {
        {&SignOutButton, "SignOutButton", &AttendanceV3::SignOutButton_Click},
        {&HasAButtonNoteButton, "HasAButtonNoteButton", &AttendanceV3::HasAButtonNoteButton_Click},
        {&NoBusNoteButton, "NoBusNoteButton", &AttendanceV3::NoBusNoteButton_Click},
        {&AbsentHistoryButton, "AbsentHistoryButton", &AttendanceV3::AbsentHistoryButton_Click},
        {&EnterBirthdayButton, "EnterBirthdayButton", &AttendanceV3::EnterBirthdayButton_Click},
        {&ChangeAvatarButton, "ChangeAvatarButton", &AttendanceV3::ChangeAvatarButton_Click},
        {&ExitButton, "ExitButton", &AttendanceV3::ExitButton_Click},
    };
    int top = 1800;
    for (const auto& b : buttons) {
        b.button->placeDesigned(SideBarMenu, QString::fromLatin1(b.name), 0, top, kButtonWidth, kButtonHeight);
        b.button->setBorder(false);
        b.button->onClick = [this, click = b.click] { (this->*click)(); };
        top += 600;
    }
    for (int i : SignInNameLBL.indexes())
        SignInNameLBL[i].onClick = [this, i] { SignInNameLBL_Click(i); };
}

int AttendanceV3::menuSlotToStore() const
{
    if (!holdsCurrentSetUp()) {
        forms::ShowMessage(QStringLiteral("Quillon"),
                           QStringLiteral("This class was changed in the roster editor. Open the attendance screen "
                                          "again from the dock to enter birthdays and avatars."));
        return 0;
    }
    return menuSlot();
}

void AttendanceV3::SignInNameLBL_Click(int index)
{
    SideBarMenu.setLeft(kMenuOpenLeft);
    SideBarMenu.setVisible(true);
    if (!SignInNameLBL.contains(index))
        return;
    const int slot = index + 1;
    const QString name = SignInNameLBL[index].caption();
    StudentMenuNameLBL.setCaption(name);
    sheet_.StudentNameTXT = name;
    sheet_.StudentChosenTXT = NumberToText(slot);
    StudentAvatar.setPicture(Avatar[slot].picture());
    sheet_.menuStudent = {sheet_.RosterNumTXT, slot, name};
}

void AttendanceV3::SignOutButton_Click()
{
    // After midnight the student is absent already: the new day's set-up closes the menu.
    if (startTodayIfTheDayChanged())
        return;
    if (const int slot = menuSlot()) {
        // The badge first: a badge that cannot be shown leaves the tile and the lists as they were.
        showSignInStatus(slot, SignInStatus::Absent);
        Position1Student(slot);
        day().signOut(slot);
    }
    ExitButton_Click();
}

void AttendanceV3::HasAButtonNoteButton_Click()
{
    if (const int slot = menuSlot())
        showSignInStatus(slot, SignInStatus::BusNote);
    ExitButton_Click();
}

void AttendanceV3::NoBusNoteButton_Click()
{
    if (const int slot = menuSlot())
        showSignInStatus(slot, SignInStatus::Present);
    ExitButton_Click();
}

void AttendanceV3::AbsentHistoryButton_Click()
{
    // The history of the class the menu was opened on; the menu stays open.
    OpenAttendanceHistory(menuSlot() ? sheet_.menuStudent.rosterNum : sheet_.RosterNumTXT);
}

void AttendanceV3::EnterBirthdayButton_Click()
{
    if (const int slot = menuSlotToStore())
        OpenBirthdayPicker({sheet_.menuStudent.rosterNum, slot, sheet_.menuStudent.name}, showSavedBirthday);
}

void AttendanceV3::ChangeAvatarButton_Click()
{
    if (const int slot = menuSlotToStore())
        OpenAvatarChooser({sheet_.menuStudent.rosterNum, slot}, StudentAvatar.picture());
}

void AttendanceV3::ExitButton_Click()
{
    CloseSideBarMenu();
}

void AttendanceV3::avatarChosen(const QString& rosterNum, int slot, const QString& path)
{
    if (sheet_.holdsCurrentSetUpOf(rosterNum)) {
        // The path is on file already: the screen takes it even if its picture cannot be shown.
        sheet_.theClass.setAvatar(slot, path);
        showAvatar(slot);
    }
}

} // namespace quillon
