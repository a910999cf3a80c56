#pragma once
// AttendanceV3 — the attendance screen: each student of the class drags his or her own name tile into the
// sign-in box. It shows what its sheet holds (AttendanceSheet: the class read from its roster,
// the date and its banner language, the tiles' places, the roster's day of sign-ins), laid out
// as AttendanceLayout says, and the sidebar's status list.
#include "attendance/AttendanceDays.h"
#include "attendance/AttendanceLayout.h"
#include "attendance/AttendanceSheet.h"
#include "common/Clock.h"
#include "forms/Forms.h"

namespace quillon {

class AttendanceScreen : public forms::Form {
public:
    static constexpr int kSlots = 31;

    AttendanceScreen();

    // ---- What the students see
    forms::Image AttendanceHeader;
    forms::Image Le, WeekdayBanner, MonthBanner, DateBanner, YearBanner;
    forms::Image SignInBox;
    // The tile of slot k (1 to 31): the container and its three grab surfaces.
    forms::ControlArray<forms::PictureBox, kSlots> Container;
    forms::ControlArray<forms::Image, kSlots> Studentimg;
    forms::ControlArray<forms::Label, kSlots> StudentNameLBL;
    forms::ControlArray<forms::Image, kSlots> Avatar;

    forms::PictureBox SideBar;
    forms::Image HideSideBarButton;
    // The sidebar's badges, (0) to (30): slot k's is k-1.
    forms::ControlArray<forms::PictureBox, kSlots, 0> NameBackContainer;
    forms::ControlArray<forms::Label, kSlots, 0> SignInNameLBL;
    forms::PictureBox SideBarMenu;
    forms::Image BottomHideSideBarButton;
    forms::Image ResetListButton, SaveAttendanceButton;
    forms::Image EnglishButton, FrenchButton;
    forms::Image GoBackButton;
    forms::Image ReturnSideBarButton;
    forms::Timer CheckDateTimer;

    // ---- What the screen shows, beneath it: the design's fields, the class, the date of its
    // set-up, the date row's language, and the absent and present lists of the day shown.
    AttendanceSheet& sheet() { return sheet_; }
    const AttendanceSheet& sheet() const { return sheet_; }
    AttendanceClass& theClass() { return sheet_.theClass; }
    const AttendanceClass& theClass() const { return sheet_.theClass; }
    const ShownDate& shownDate() const { return sheet_.date; }
    const QString& LanguageLBL() const { return sheet_.language; }
    const StudentList& AbsentList() const { return shownDay().absent(); }
    const StudentList& PresentList() const { return shownDay().present(); }
    // The grab point of the last left-button press on a tile, in twips from the surface.
    qint16 GrabX = 0;
    qint16 GrabY = 0;

    // ---- Set-up
    void Form_Load() override;
    // Sets the screen up for roster RosterNumTXT, read whole first.
    void SetupTheClass();
    void SetupTheClass(const AttendanceOnFile& onFile);
    // Every road's set-up, once the class is read whole: the screen takes roster n, its class
    // name and its files, and records the set-up.
    void SetUpOnRoster(const QString& rosterNum, const QString& className, const AttendanceOnFile& onFile);
    bool holdsCurrentSetUp() const { return sheet_.holdsCurrentSetUp(); }
    // The day of the last set-up is not today: the screen was left open or hidden past midnight.
    bool holdsAnotherDay() const { return sheet_.date.day != Today(); }
    // Today's set-up; the day held has its unsaved sign-ins saved under its own date first.
    void startTheNewDay(const AttendanceOnFile& onFile) { SetupTheClass(onFile); }
    const ClassDay& shownDay() const { return AttendanceSheet::shownDay(sheet_.RosterNumTXT); }
    void GoBackButton_Click();

    // ---- The day's record: of the day on screen, even after midnight.
    void SaveAttendanceButton_Click();
    void ResetListButton_Click();
    // Greets the student of StudentChosenTXT when today is his or her birthday.
    void CheckForBIRTHDAY();

    // ---- Tiles, dragging and the sign-in drop (any of a tile's three surfaces)
    void Position1Student();
    void Position1Student(int slot);
    // A tile's top-left corner in twips; the widget follows it.
    float tileLeft(int slot) const { return sheet_.tiles[static_cast<std::size_t>(slot - 1)].left; }
    float tileTop(int slot) const { return sheet_.tiles[static_cast<std::size_t>(slot - 1)].top; }
    void Tile_MouseDown(int slot, const forms::MouseEvent& e);
    void Tile_MouseMove(int slot, const forms::MouseEvent& e);
    void Tile_MouseUp(int slot, const forms::MouseEvent& e);
    // The student of the slot is handed to the sign-in record and the tile hidden.
    void SignInHandOff(int slot);
    // The sidebar badge of the slot shows the status.
    void showSignInStatus(int slot, SignInStatus status);

    // ---- Sidebar and date row
    void HideSidebarButton_Click();
    void ReturnSideBarButton_Click();
    void EnglishButton_Click() { switchLanguage(kFrenchBanners); }
    void FrenchButton_Click() { switchLanguage(kEnglishBanners); }

    // ---- The student side menu (AttendanceSideMenu.cpp): it, and the birthday picker and
    // avatar chooser it opens, act on the student it was opened on.
    forms::PictureBox SidebarStudentHeader;
    forms::Label StudentMenuNameLBL;
    forms::Image StudentAvatar;
    forms::PictureBox SignOutButton, HasAButtonNoteButton, NoBusNoteButton, AbsentHistoryButton, EnterBirthdayButton,
        ChangeAvatarButton, ExitButton;
    void SignInNameLBL_Click(int index);
    void SignOutButton_Click();
    void HasAButtonNoteButton_Click();
    void NoBusNoteButton_Click();
    void AbsentHistoryButton_Click();
    void EnterBirthdayButton_Click();
    void ChangeAvatarButton_Click();
    void ExitButton_Click();
    // An avatar chosen for a roster's slot, already on file: shown while the set-up is current.
    void avatarChosen(const QString& rosterNum, int slot, const QString& path);

private:
    void designTiles();
    void designSideBar();
    void designSideMenu();
    void CloseSideBarMenu();
    void showTile(int slot);
    void layBanners(bool bigScreen);
    void showBanners();
    void switchLanguage(const QString& language);
    void showAvatar(int slot);
    // The menu's slot, 0 before any opening; to store birthdays and avatars, a current set-up.
    int menuSlot() const { return sheet_.menuSlot(sheet_.RosterNumTXT); }
    int menuSlotToStore() const;
    ClassDay& day() { return AttendanceSheet::day(sheet_.RosterNumTXT); }
    // A sign-in or sign-out on another day starts the new day first; true when it did.
    bool startTodayIfTheDayChanged();

    AttendanceSheet sheet_;
    QDate bannersDate_;
};

// The screen's caption before the class name.
inline const QString kAttendanceTitle = QStringLiteral("Attendance For ");

using attendancelayout::InSignInWindow;

} // namespace quillon
