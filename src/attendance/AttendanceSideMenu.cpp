// The student side menu of the attendance screen: a click on a name in the sidebar opens it
// for that student, and the teacher signs the student out, sets the bus-note badge, opens the
// class's history, enters the birthday or changes the avatar.
#include "attendance/AttendanceHistory.h"
#include "attendance/AttendanceScreen.h"
#include "attendance/AvatarChooser.h"
#include "birthdays/BirthdayPicker.h"

namespace quillon {
namespace {

constexpr int kMenuOpenLeft = 480;
constexpr int kButtonWidth = 2655;
constexpr int kButtonHeight = 570;

// A birthday saved for a student of the screen's class shows on the screen's record, as long
// as the screen still holds that class.
void showSavedBirthday(const BirthdayStudent& student, const QString& key)
{
    AttendanceScreen* screen = forms::find<AttendanceScreen>();
    if (screen && screen->sheet().holdsCurrentSetUpOf(student.rosterNum))
        screen->theClass().StudentBdayLBL[static_cast<std::size_t>(student.slot - 1)] = key;
}

} // namespace

void AttendanceScreen::designSideMenu()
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
        void (AttendanceScreen::*click)();
    } buttons[] = {
        {&SignOutButton, "SignOutButton", &AttendanceScreen::SignOutButton_Click},
        {&HasAButtonNoteButton, "HasAButtonNoteButton", &AttendanceScreen::HasAButtonNoteButton_Click},
        {&NoBusNoteButton, "NoBusNoteButton", &AttendanceScreen::NoBusNoteButton_Click},
        {&AbsentHistoryButton, "AbsentHistoryButton", &AttendanceScreen::AbsentHistoryButton_Click},
        {&EnterBirthdayButton, "EnterBirthdayButton", &AttendanceScreen::EnterBirthdayButton_Click},
        {&ChangeAvatarButton, "ChangeAvatarButton", &AttendanceScreen::ChangeAvatarButton_Click},
        {&ExitButton, "ExitButton", &AttendanceScreen::ExitButton_Click},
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

int AttendanceScreen::menuSlotToStore() const
{
    if (!holdsCurrentSetUp()) {
        forms::ShowMessage(QStringLiteral("Quillon"),
                           QStringLiteral("This class was changed in the roster editor. Open the attendance screen "
                                          "again from the dock to enter birthdays and avatars."));
        return 0;
    }
    return menuSlot();
}

void AttendanceScreen::SignInNameLBL_Click(int index)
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

void AttendanceScreen::SignOutButton_Click()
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

void AttendanceScreen::HasAButtonNoteButton_Click()
{
    if (const int slot = menuSlot())
        showSignInStatus(slot, SignInStatus::BusNote);
    ExitButton_Click();
}

void AttendanceScreen::NoBusNoteButton_Click()
{
    if (const int slot = menuSlot())
        showSignInStatus(slot, SignInStatus::Present);
    ExitButton_Click();
}

void AttendanceScreen::AbsentHistoryButton_Click()
{
    // The history of the class the menu was opened on; the menu stays open.
    OpenAttendanceHistory(menuSlot() ? sheet_.menuStudent.rosterNum : sheet_.RosterNumTXT);
}

void AttendanceScreen::EnterBirthdayButton_Click()
{
    if (const int slot = menuSlotToStore())
        OpenBirthdayPicker({sheet_.menuStudent.rosterNum, slot, sheet_.menuStudent.name}, showSavedBirthday);
}

void AttendanceScreen::ChangeAvatarButton_Click()
{
    if (const int slot = menuSlotToStore())
        OpenAvatarChooser({sheet_.menuStudent.rosterNum, slot}, StudentAvatar.picture());
}

void AttendanceScreen::ExitButton_Click()
{
    CloseSideBarMenu();
}

void AttendanceScreen::avatarChosen(const QString& rosterNum, int slot, const QString& path)
{
    if (sheet_.holdsCurrentSetUpOf(rosterNum)) {
        // The path is on file already: the screen takes it even if its picture cannot be shown.
        sheet_.theClass.setAvatar(slot, path);
        showAvatar(slot);
    }
}

} // namespace quillon
