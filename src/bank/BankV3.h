#pragma once
// The points bank board of one class: a panel per student (name on its banner, avatar, the
// count as a number picture, +1 and -1), a sidebar of switches, the student options panel and
// the sliding point message. Its fields hold the class's points for every part of the bank.
#include "bank/BankFiles.h"
#include "bank/PanelLooks.h"
#include "forms/ControlArray.h"
#include "forms/Forms.h"
#include "rosters/LastSetUp.h"

#include <functional>
#include <optional>

namespace quillon {

class BankV3;

// One student's panel; panel i belongs to slot i+1.
struct StudentPanel {
    forms::PictureBox StudentBankBack;
    forms::Image StudentNameBack;
    forms::Label StudentLBL;
    forms::Label StudentPointsLBL;
    forms::Image QuestionMark;
    forms::Image Avatar;
    forms::Image Add1GREEN;
    forms::Image Minus1RED;

    void design(BankV3& board, int index);
};

class BankV3 : public forms::Form {
public:
    static constexpr int kSlots = bank::kSlots;

    BankV3();

    // ---- Panels, indexed by StudentIndex 0..30
    forms::ControlArray<StudentPanel, kSlots, 0> Panel;

    // ---- Sidebar
    forms::PictureBox Sidebar;
    forms::Image Add1AllButton, Minus1AllButton;
    forms::Image PointMenuOff, PointMenuOn;
    forms::Image MuteOffButton, MuteOnButton;
    forms::Image HidePointsButton, ShowPointsButton;
    forms::Image TicketDrawButton, ResetPoints, ExitButton;

    // ---- Student options panel
    forms::PictureBox StudentOptionsBANK;
    forms::Image StudentAvatarBIG;
    forms::Label StudentNameLBL, StudentStatusLBL, PointsLBL;
    forms::Image MarkasAbsentButton, SignInButton, MakeSTARStudentButton, BirthdayStatusButton,
        ResetSingleStudentButton, DoneButton;

    // ---- Point message
    forms::PictureBox PointMessageBack;
    forms::Label MsgStudentNameLBL, MsgValue;
    forms::Image BigAvatar;
    forms::Timer Timer1;

    // ---- Fields
    forms::Field RosterNumTXT{QStringLiteral("Roster Chosen")};
    forms::Field PrevClassNameTXT{QStringLiteral("Previous Class")};
    forms::Field StudentNum{QStringLiteral("0")};
    forms::Field StudentSelectedTXT;
    forms::ControlArray<forms::Field, kSlots, 0> PointCountLBL;
    forms::ControlArray<forms::Field, kSlots, 0> StudentAvatarPathTXT;
    forms::ControlArray<forms::Field, kSlots, 0> StudentNameBackPATHTxt;
    forms::ControlArray<forms::Field, kSlots, 0> AbsentText;
    forms::Field GivePointsONorOFFTXT{bank::kOn};
    forms::Field ShowPointsTXT{bank::kOn};
    forms::Field MsgTimerLBL{QStringLiteral("0")};
    // The roster and class of the last set-up (with PrevClassNameTXT).
    LastSetUp lastSetUp{PrevClassNameTXT};

    // ---- States the sidebar's buttons show
    bool soundsOn() const { return MuteOffButton.visible(); }
    bool questionMarkMode() const { return ShowPointsButton.visible(); }
    bool pointMenuOn() const { return GivePointsONorOFFTXT.text() == bank::kOn; }
    // True while the board holds a roster it set up and may write back.
    bool holdsSetUp() const { return lastSetUp.rosterNum().has_value(); }

    // ---- Opening on a class (the dock's bank button and the bank picker's rows alike)
    void Form_Load() override;
    void Form_QueryUnload(forms::CloseReason reason) override;
    // Shows the board on roster n of class `className`: the same roster and class only show it
    // again; any other is set up afresh, after the roster on the board has been saved.
    void OpenOnRoster(const QString& rosterNum, const QString& className);
    // Puts roster n, read whole before, on the board, and records the set-up.
    void SetUpForRoster(const bank::BankRoster& roster, const QString& className);
    void CheckNumStudents();
    void LoadClassAvatars();
    void LoadClassNameBacks();
    void CheckForStudentName();

    // ---- Counts on the panels
    void ConvertPointsToGraphics();
    // Brings the panel of slot k (1..31) up to date with its count; nothing in question-mark mode.
    void CheckPointNumbers(int slot);
    void CheckForStudentAbsent();
    void HidePointsButton_Click();
    void ShowPointsButton_Click();
    void LoadWhetherPointsAREQuestions();
    void SaveWhetherPointsAREQuestions();

    // ---- Points given and taken on the board (the panels' +1 and -1, the whole class, resets)
    void Add1GREEN_Click(int index);
    void Minus1RED_Click(int index);
    void Add1AllButton_Click();
    void Minus1AllButton_Click();
    // The options panel's points line follows the selected student's count.
    void ReadjustPoints();
    void ResetPoints_Click();
    // The reset-all confirmation's Yes: every count of the board's roster becomes "0".
    void ResetAllPoints();

    // ---- The student options panel: it acts on the student and roster it was filled for, and
    // follows the selection while it shows.
    void StudentLBL_Click(int index);
    void DoneButton_Click();
    void MakeSTARStudentButton_Click();
    void BirthdayStatusButton_Click();
    void ResetSingleStudentButton_Click();
    void MarkasAbsentButton_Click();
    void SignInButton_Click();
    // The slot (1..31) the options panel acts on, or 0 while it was never filled.
    int optionsSlot() const { return optionsSlot_; }

    // ---- Absent marks (held on the board only, never saved)
    void MarkSingleStudentABSENT(int slot);
    void MarkSingleStudentPRESENT(int slot);
    // Marked absent by either of the mark's two copies: the flag, or the "A" in the count text.
    bool isMarkedAbsent(int index) const;

    // ---- Switches
    void CheckForPointMenu();
    void PointMenuOff_Click();
    void PointMenuOn_Click();
    void MuteOffButton_Click();
    void MuteONButton_Click();

    // ---- Point message
    void OpenPointMessage();
    void Timer1_Timer();
    void PointMessageBack_Click();

    // ---- Saving and leaving
    // The counts, banners and point-menu switch of the board's roster, written as one batch.
    void SaveTheBoard();
    // A store purchase: the banners, with the counts that paid for them.
    void SaveStudentNameBackPaths();
    void ExitButton_Click();
    void TicketDrawButton_Click();
    // The rewards menu, once the program has one; the board hides while it is open.
    static inline std::function<void()> openRewards;

    // In step with the roster editor: before it loads roster n, a board holding roster n saves;
    // after it wrote roster n, the board sets itself up afresh from the files, or, when they
    // cannot be read, closes without saving (the failure is thrown to be told).
    static void SaveIfHoldingRoster(const QString& rosterNum);
    static void SetUpAfreshIfHolding(const QString& rosterNum);

private:
    // The point message at rest lies beyond the narrowed window.
    static constexpr int kMessageParkedLeft = 15000;

    void setUpAfresh();
    // Every file the board shows of roster n. Throws Failure when one cannot be read.
    bank::BankRoster readRoster(const QString& rosterNum) const;
    void designSidebar();
    void designOptionsPanel();
    void designPointMessage();
    void adopt(const bank::BankRoster& roster);
    void showCount(int index);
    // A count one point up or down.
    using CountChange = QString (*)(const QString&);
    // A panel's +1 or -1: the count at once, or the point dialog while the point menu is on.
    void panelPoint(int index, CountChange change, const QString& sound, void (BankV3::*openDialog)(int));
    void changeWholeClass(CountChange change, const QString& sound);
    // A change of one student's count: the count, its text and its display.
    void setCount(int index, const QString& count);
    void playPointSound(const QString& sound);
    void selectStudent(int slot);
    void fillOptionsPanel(int slot);
    void dressPanel(int index, const bank::PanelLook& look);
    // The star or birthday look on the options panel's student.
    void wearLook(const bank::PanelLook& look);
    // Puts away the windows acting on a roster the board no longer holds.
    void closeWindowsOfOtherRosters();
    // What the +1 and -1 open while the point menu is on.
    void openGivePoints(int slot);
    void openTakeAwayPoints(int slot);
    // A picture of a student's panel from the program folder (avatar, banner, look, buttons):
    // one that is missing or no picture shows the control's design picture `designName` in its
    // place, told once, and the step goes on.
    template <class Control>
    void putPicture(Control& control, const QString& relative, const QString& designName)
    {
        // Whole-board refreshes put the same pictures back over and over.
        if (!relative.isEmpty() && control.picture().path == relative)
            return;
        control.setPicture(LoadStudentPicture(relative).value_or(design(designName)));
    }
    // The absent picture on the panel's count picture.
    void showAbsentMark(int index);
    int optionsSlot_ = 0;
    QString optionsRoster_;
};

// The board's title for a class.
QString BankTitle(const QString& className);

} // namespace quillon
