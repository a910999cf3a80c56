#pragma once
// The attendance screen: each student of the class drags his or her own name tile into the
// sign-in box. The window shows the class (names, badges, birthdays, avatars) and the day's
// sign-ins the program keeps for it (SignInBook), today's date as banner pictures in English or
// French, and the sidebar with the sign-in status list.
#include "attendance/AttendanceDays.h"
#include "attendance/SignInBook.h"
#include "attendance/SignInStatus.h"
#include "attendance/StudentList.h"
#include "forms/Forms.h"
#include "rosters/LastSetUp.h"
#include "rosters/RosterFiles.h"

#include <QDate>
#include <array>
#include <optional>

namespace quillon {

// What a set-up of one roster reads: all of it, before the screen changes at all.
struct AttendanceClass {
    QString studentCount;
    rosters::Slots names;
    rosters::Slots birthdays;
    rosters::Slots avatarPaths;
    // Nothing for an avatar that cannot be shown: its tile shows the design's in its place.
    std::array<std::optional<Picture>, rosters::kSlotCount> avatars;
    Picture absentBadge;
    Picture presentBadge;
    Picture busNoteBadge;
    Picture bigSignInBox;
    Picture smallSignInBox;
    QStringList dates;
};
// Throws Failure, having changed nothing, when any file or picture is missing, but for a
// student's avatar: one that cannot be shown is told once and the class opens all the same.
AttendanceClass ReadAttendanceClass(const QString& rosterNum);

class AttendanceV3 : public forms::Form {
public:
    static constexpr int kSlots = 31;

    AttendanceV3();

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

    // ---- Fields
    forms::Field RosterNumTXT{QStringLiteral("1")};
    forms::Field StudentNum{QStringLiteral("Number Of Students In Class")};
    forms::Field ClassName{QStringLiteral("Class Name ")};
    forms::Field PrevClassNameTXT{QStringLiteral("Previous Class")};
    forms::Field StudentChosenTXT{QStringLiteral("StudentChosen Number")};
    forms::Field StudentNameTXT{QStringLiteral("Student Name")};
    forms::ControlArray<forms::Field, kSlots, 0> StudentAvatarPathTXT;
    forms::ControlArray<forms::Field, kSlots, 0> StudentBdayLBL;
    forms::Field StudentsBirthdayDAY{QStringLiteral("Student Birthday")};
    forms::Field MonthNames{QStringLiteral("Month")};
    forms::Field DayNum{QStringLiteral("Day")};
    forms::Field Yearlbl{QStringLiteral("Year")};
    forms::Field WeekDaylbl{QStringLiteral("Week Day")};
    forms::Field TXTFileName{QStringLiteral("Attendance File Name")};
    forms::Field LanguageLBL{QStringLiteral("EN")};
    forms::Field LanguageTXT{QStringLiteral("EN")};
    forms::Field HotLunchTXT{QStringLiteral("Hot Lunch?")};
    forms::Field AvatarChosenTXT{QStringLiteral("Avatar Chosen")};
    // The absent and present lists of the day shown.
    const StudentList& AbsentList() const { return shownDay().absent(); }
    const StudentList& PresentList() const { return shownDay().present(); }
    QStringList DateList;
    // The roster and class of the last set-up by a launch (with PrevClassNameTXT).
    LastSetUp lastSetUp{PrevClassNameTXT};
    // The grab point of the last left-button press on a tile, in twips from the surface.
    qint16 GrabX = 0;
    qint16 GrabY = 0;

    // ---- Creation and set-up
    void Form_Load() override;
    // Sets the screen up for roster RosterNumTXT, read whole first.
    void SetupTheClass();
    void SetupTheClass(const AttendanceClass& onFile);
    // Every road's set-up, once the class is read whole: the screen takes roster n, its class
    // name and its files, and records the set-up.
    void SetUpOnRoster(const QString& rosterNum, const QString& className, const AttendanceClass& onFile);
    // A launch recorded a set-up that the roster editor has not overwritten since.
    bool holdsCurrentSetUp() const { return lastSetUp.rosterNum() == RosterNumTXT.text(); }
    // The day the date fields hold, that of the last set-up, is not today: the screen was left
    // open or hidden past midnight.
    bool holdsAnotherDay() const { return fieldsDate_ != Today(); }
    // Sets the screen up for today on its class read whole, once the day it held has its
    // sign-ins not saved yet saved under that day's own date, and tells the teacher the new day
    // began: nothing of one day is lost or recorded under another. Every set-up does so for a
    // day the program kept from an earlier date.
    void startTheNewDay(const AttendanceClass& onFile);
    // The day of the roster on screen, as the program keeps it.
    const ClassDay& shownDay() const;

    // ---- Class data
    void LoadStudentNumber();
    void LoadClassRoster();
    void AddAllStudentsToAbsent();
    void LoadClassBIRTHDAYS();
    void LoadClassAvatarPathWays();
    void LoadClassAvatars();
    void ResetStudentSignInStatusToRED();
    void SaveStudentAvatarPaths();
    void GoBackButton_Click();
    // In step with the roster editor: before it loads a roster, the screen holding that roster
    // saves its avatar paths; after it wrote one, the screen sets itself up afresh from the
    // files (the students still on the roster keep their sign-ins), or, when they cannot be
    // read, closes without saving (the failure is thrown to be told). The avatar chooser and birthday picker open on
    // one of its students close.
    static void SaveIfHoldingRoster(const QString& rosterNum);
    static void SetUpAfreshIfHolding(const QString& rosterNum);

    // ---- The day's record: saving it, starting it over, the birthday greeting at sign-in
    // (AttendanceSave.cpp, AttendanceBirthday.cpp). The record is of the day on screen: a save
    // after midnight still saves that day.
    void SaveAttendanceButton_Click();
    void ResetListButton_Click();
    // Greets the student of StudentChosenTXT when today is his or her birthday.
    void CheckForBIRTHDAY();

    // ---- Tiles and the sign-in box
    void CheckStudentNumber();
    void SetupDefaultStudentPlacement();
    void OVER21Students();
    void Command1_Click();
    void Position1Student();
    void Position1Student(int slot);
    // A tile's top-left corner in twips; the widget follows it.
    float tileLeft(int slot) const { return tiles_[slot - 1].left; }
    float tileTop(int slot) const { return tiles_[slot - 1].top; }
    void moveTile(int slot, float left, float top);

    // ---- Dragging and the sign-in drop (any of a tile's three surfaces)
    void Tile_MouseDown(int slot, const forms::MouseEvent& e);
    void Tile_MouseMove(int slot, const forms::MouseEvent& e);
    void Tile_MouseUp(int slot, const forms::MouseEvent& e);
    // The student of the slot is handed to the sign-in record and the tile hidden.
    void SignInHandOff(int slot);
    void WhenStudentSignsInEN(int slot);
    void WhenStudentSignsInFR(int slot);
    void RemoveStudentFromAbsentList(int slot);
    // Signs the slot's student out of the present list and back onto the absent list's end.
    void RemoveStudentFromPresentList(int slot);
    // The sidebar badge of the slot shows the status.
    void showSignInStatus(int slot, SignInStatus status);

    // ---- Sidebar
    void DefaultPositionSignInStatusOnSideBar();
    void HideBlankStudentStatus();
    void HideSidebarButton_Click();
    void ReturnSideBarButton_Click();
    void ResizeFormForNetbookRes();
    void CloseSideBarMenu();

    // ---- The student side menu (AttendanceSideMenu.cpp). It acts on the student it was
    // opened on, and so do the birthday picker and the avatar chooser it opens: a tile dropped
    // meanwhile changes none of them.
    struct MenuStudent {
        QString rosterNum;
        int slot = 0; // 0 until the menu is first opened
        QString name;
    };
    forms::PictureBox SidebarStudentHeader;
    forms::Label StudentMenuNameLBL;
    forms::Image StudentAvatar;
    forms::PictureBox SignOutButton, HasAButtonNoteButton, NoBusNoteButton, AbsentHistoryButton, EnterBirthdayButton,
        ChangeAvatarButton, ExitButton;
    const MenuStudent& menuStudent() const { return menuStudent_; }
    void SignInNameLBL_Click(int index);
    void SignOutButton_Click();
    void HasAButtonNoteButton_Click();
    void NoBusNoteButton_Click();
    void AbsentHistoryButton_Click();
    void EnterBirthdayButton_Click();
    void ChangeAvatarButton_Click();
    void ExitButton_Click();
    // An avatar chosen for a roster's slot, already in the roster's file: the tile shows it
    // when the screen still holds that roster's set-up.
    void avatarChosen(const QString& rosterNum, int slot, const QString& path);

    // ---- Date banners and their language
    void GetDate();
    void CheckForDateBanners();
    void PutDAteInMiddleOfScreenDEFAULTSIZE();
    void PutDateInMiddleOFScreenBIGSCREEN();
    void LoadLanguage();
    void SaveLanguage();
    void EnglishButton_Click();
    void FrenchButton_Click();

private:
    struct TilePlace {
        float left;
        float top;
    };
    void designTiles();
    void designSideBar();
    void designSideMenu();
    // The menu's slot, 0 before any opening. Birthdays and avatars are stored only while the
    // screen holds a current set-up (the roster editor has not rewritten the class since).
    int menuSlot() const;
    int menuSlotToStore() const;
    void designBanners();
    void layBanners(bool bigScreen);
    void switchLanguage(const QString& language);
    // The day file and the index of the day on screen.
    void saveTheDay();
    ClassDay& day();
    // Roster n's day becomes today's on the class read: the one kept when it is
    // today's, else a new one with every student absent (one kept from an earlier date has its
    // sign-ins saved first). A class name given is the one the day is saved under; without one
    // a kept day keeps its own, and a new one takes ClassName's. Returns the earlier day to tell of, when the screen showed it or
    // its sign-ins were saved. Throws Failure (the save) having changed nothing.
    struct EarlierDay {
        QDate day;
        bool saved;
    };
    std::optional<EarlierDay> takeTodaysDay(const QString& rosterNum, const std::optional<QString>& className,
                                            const AttendanceClass& onFile);
    void tellTheNewDay(const EarlierDay& earlier);
    // A sign-in or sign-out on another day than the screen's starts the new day first; true
    // when it did.
    bool startTodayIfTheDayChanged();
    QString rosterFile(const QString& stem) const;
    // The snapshot the set-up in progress takes its values from.
    const AttendanceClass* onFile_ = nullptr;

    std::array<TilePlace, kSlots> tiles_{};
    MenuStudent menuStudent_;
    QDate fieldsDate_;
    QDate bannersDate_;
};

// The screen's caption before the class name.
inline const QString kAttendanceTitle = QStringLiteral("Attendance For ");

// The slot named by a text that is exactly "1" to "31"; 0 for any other text.
int SlotOfText(const QString& text);

// The drop rule: a tile let go with its top-left corner strictly inside the drop window of
// the class size signs the student in.
bool InSignInWindow(double classSize, double left, double top);

} // namespace quillon
