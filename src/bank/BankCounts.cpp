// The counts on the panels (number pictures, count texts, absent marks and the question marks
// that hide every count), the sidebar's other switches and the way to the rewards.
#include "bank/BankBoard.h"

#include "bank/CountDisplay.h"

namespace quillon {

void BankBoard::ConvertPointsToGraphics()
{
    if (!questionMarkMode()) {
        for (int i = 0; i < kSlots; ++i)
            showCount(i);
    }
    CheckForStudentAbsent();
}

void BankBoard::CheckPointNumbers(int slot)
{
    if (bank::BankModel::isSlot(slot) && !questionMarkMode())
        showCount(slot - 1);
}

void BankBoard::showCount(int index)
{
    Panel[index].showCount(bank.countText(index));
}

void BankBoard::CheckForStudentAbsent()
{
    for (int i = 0; i < kSlots; ++i) {
        if (bank.AbsentText[i])
            Panel[i].showAbsentMark();
    }
}

bool BankBoard::isMarkedAbsent(int index) const
{
    return bank.AbsentText[index] || Panel[index].StudentPointsLBL.caption() == bank::kAbsentMark;
}

void BankBoard::HidePointsButton_Click()
{
    // Every count is hidden, those shown as text too.
    for (StudentPanel& panel : Panel) {
        panel.QuestionMark.setVisible(true);
        panel.showQuestionMark();
        panel.StudentPointsLBL.setVisible(false);
    }
    showCountsHidden(true);
    bank.ShowPointsTXT = bank::kOff;
    if (holdsSetUp())
        bank.saveShowPoints();
}

void BankBoard::ShowPointsButton_Click()
{
    for (int i = 0; i < kSlots; ++i)
        showCount(i);
    showCountsHidden(false);
    bank.ShowPointsTXT = bank::kOn;
    if (holdsSetUp())
        bank.saveShowPoints();
}

void BankBoard::CheckForPointMenu()
{
    // Only "ON" and "OFF" choose an image.
    if (bank.GivePointsONorOFFTXT == bank::kOn || bank.GivePointsONorOFFTXT == bank::kOff)
        showPointMenuOn(pointMenuOn());
}

void BankBoard::TicketDrawButton_Click()
{
    openRewards();
    Hide();
}

} // namespace quillon
