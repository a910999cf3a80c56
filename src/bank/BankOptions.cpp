// The student options panel: a name click fills and shows it for that student; its buttons
// dress the student's panel (star, birthday), mark the student absent or present, reset the
// student's points, and close it.
#include "bank/BankBoard.h"

#include "bank/ResetPointsQuestion.h"
#include "bank/PointsDialog.h"

namespace quillon {

void BankBoard::StudentLBL_Click(int index)
{
    const int slot = index + 1;
    // A missing panel picture stops here: the panel is not shown and the selection stays.
    showOptionsPanel();
    fillOptionsPanel(slot);
    StudentOptionsBANK.setVisible(true);
    StudentOptionsBANK.bringToFront();
    selectStudent(slot);
}

void BankBoard::fillOptionsPanel(int slot)
{
    const int index = slot - 1;
    optionsSlot_ = slot;
    optionsRoster_ = bank.RosterNumTXT;
    // The picture the student's panel shows now, whatever look it wears.
    StudentAvatarBIG.setPicture(Panel[index].Avatar.picture());
    StudentNameLBL.setCaption(Panel[index].StudentLBL.caption());
    PointsLBL.setCaption(bank.pointsLine(index));
}

void BankBoard::selectStudent(int slot)
{
    StudentSelectedTXT.setText(QString::number(slot));
}

void BankBoard::closeWindowsOfOtherRosters()
{
    if (!holds(optionsRoster_)) {
        StudentOptionsBANK.setVisible(false);
        optionsSlot_ = 0;
    }
    if (ResetPointsQuestion* prompt = forms::find<ResetPointsQuestion>()) {
        if (!holds(prompt->roster()))
            prompt->Close();
    }
    ClosePointWindowsOffTheBoard();
}

void BankBoard::wearLook(bank::Look look)
{
    if (!optionsSlot_)
        return;
    bank.looks[optionsSlot_ - 1] = look;
    const int i = optionsSlot_ - 1;
    Panel[i].dress(look == bank::Look::Star ? bank::kStarLook : bank::kBirthdayLook, bank.StudentAvatarPathTXT[i],
                   bank.StudentNameBackPATHTxt[i]);
    CheckPointNumbers(optionsSlot_);
}

// ---- Absent and present

void BankBoard::MarkSingleStudentABSENT(int slot)
{
    const int i = slot - 1;
    bank.AbsentText[i] = true;
    bank.looks[i] = bank::Look::Own;
    Panel[i].markAbsent(bank.StudentAvatarPathTXT[i], bank.StudentNameBackPATHTxt[i]);
    showStatus(true);
}

void BankBoard::MarkSingleStudentPRESENT(int slot)
{
    const int i = slot - 1;
    bank.AbsentText[i] = false;
    bank.looks[i] = bank::Look::Own;
    Panel[i].markPresent(bank.StudentAvatarPathTXT[i], bank.StudentNameBackPATHTxt[i], bank.countText(i), questionMarkMode());
    showStatus(false);
}

} // namespace quillon
