#pragma once
// BankV3 — the points bank board of one class: a panel per student, a sidebar of switches, the student
// options panel and the sliding point message. It shows and changes its model (`bank`), which
// holds the class's points for every part of the bank.
#include "bank/BankModel.h"
#include "bank/BoardParts.h"
#include "bank/StudentPanel.h"
#include "forms/ControlArray.h"
#include "rosters/LastSetUp.h"

#include <functional>

namespace quillon {

class BankBoard : public forms::Form, public BankSidebarPart, public StudentOptionsPart, public PointMessagePart {
public:
    static constexpr int kSlots = bank::kSlots;

    BankBoard();

    bank::BankModel bank;

    forms::ControlArray<StudentPanel, kSlots, 0> Panel; // by StudentIndex 0..30

    // The selected slot "1" to "31", empty until the first selection.
    forms::Field StudentSelectedTXT;
    forms::Field PrevClassNameTXT{QStringLiteral("Previous Class")};
    LastSetUp lastSetUp{PrevClassNameTXT}; // the roster and class of the last set-up

    bool pointMenuOn() const { return bank.pointMenuOn(); }
    // True while the board holds a roster it set up and may write back.
    bool holdsSetUp() const { return lastSetUp.rosterNum().has_value(); }
    bool holds(const QString& rosterNum) const { return holdsSetUp() && bank.RosterNumTXT == rosterNum; }

    void Form_Load() override;
    void Form_QueryUnload(forms::CloseReason reason) override;
    // Shows the board on roster n of class `className`: the same roster and class only show it
    // again; any other is read whole, the roster on the board saved, and set up afresh.
    void OpenOnRoster(const QString& rosterNum, const QString& className);

    void ConvertPointsToGraphics();
    // Brings the panel of slot k (1..31) up to date with its count; nothing in question-mark mode.
    void CheckPointNumbers(int slot);
    void HidePointsButton_Click();
    void ShowPointsButton_Click();

    void Add1GREEN_Click(int index);
    void Minus1RED_Click(int index);
    void Add1AllButton_Click();
    void Minus1AllButton_Click();
    void ResetPoints_Click();
    // The reset-all confirmation's Yes: every count of the board's roster becomes 0.
    void ResetAllPoints();

    // The options panel acts on the student and roster it was filled for; its Done and the
    // sidebar's buttons are the parts' own.
    void StudentLBL_Click(int index);
    void DoneButton_Click() { StudentOptionsBANK.setVisible(false); }
    void MakeSTARStudentButton_Click() { wearLook(bank::Look::Star); }
    void BirthdayStatusButton_Click() { wearLook(bank::Look::Birthday); }
    void ResetSingleStudentButton_Click();
    void MarkasAbsentButton_Click() { if (optionsSlot_) MarkSingleStudentABSENT(optionsSlot_); }
    void SignInButton_Click() { if (optionsSlot_) MarkSingleStudentPRESENT(optionsSlot_); }
    int optionsSlot() const { return optionsSlot_; } // 0 while never filled
    void MarkSingleStudentABSENT(int slot);
    void MarkSingleStudentPRESENT(int slot);

    void PointMenuOff_Click() { setPointMenu(bank::kOff); }
    void PointMenuOn_Click() { setPointMenu(bank::kOn); }
    void MuteOffButton_Click() { StopAllSound(); showSoundsOn(false); }
    void MuteONButton_Click() { showSoundsOn(true); }

    // A store purchase: the banners, with the counts that paid for them.
    void SaveStudentNameBackPaths() { if (holdsSetUp()) bank.saveBannersAndCounts(); }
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
    void setUp(const bank::BankModel& read, const QString& className);
    void setUpAfresh();
    void SaveTheBoard() { if (holdsSetUp()) bank.saveBoard(); }
    void setPointMenu(const QString& on) { bank.GivePointsONorOFFTXT = on; CheckForPointMenu(); }
    void showCount(int index);
    void CheckForStudentAbsent();
    void CheckForPointMenu();
    // Marked absent by either of the mark's two copies: the flag, or the "A" in the count text.
    bool isMarkedAbsent(int index) const;
    void panelPoint(int index, void (bank::BankModel::*change)(int), const QString& sound, void (*openDialog)(int));
    void changeWholeClass(void (bank::BankModel::*change)(int), const QString& sound);
    void playPointSound(const QString& sound);
    void ReadjustPoints();
    void selectStudent(int slot);
    void fillOptionsPanel(int slot);
    void wearLook(bank::Look look);
    // Puts away the windows acting on a roster the board no longer holds.
    void closeWindowsOfOtherRosters();

    int optionsSlot_ = 0;
    QString optionsRoster_;
};

QString BankTitle(const QString& className);

} // namespace quillon
