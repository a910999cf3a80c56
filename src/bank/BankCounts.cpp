// The counts on the panels: number pictures, count texts, absent marks and the question marks
// that hide every count.
#include "bank/BankV3.h"

#include "bank/CountDisplay.h"

namespace quillon {

void BankV3::ConvertPointsToGraphics()
{
    if (!questionMarkMode()) {
        for (int i = 0; i < kSlots; ++i)
            showCount(i);
    }
    CheckForStudentAbsent();
}

void BankV3::CheckPointNumbers(int slot)
{
    if (bank::BankModel::isSlot(slot) && !questionMarkMode())
        showCount(slot - 1);
}

void BankV3::showCount(int index)
{
    Panel[index].showCount(bank.countText(index));
}

void BankV3::CheckForStudentAbsent()
{
    for (int i = 0; i < kSlots; ++i) {
        if (bank.AbsentText[i])
            Panel[i].showAbsentMark();
    }
}

bool BankV3::isMarkedAbsent(int index) const
{
    return bank.AbsentText[index] || Panel[index].StudentPointsLBL.caption() == bank::kAbsentMark;
}

void BankV3::HidePointsButton_Click()
{
    // Every count is hidden, those shown as text too.
    for (StudentPanel& panel : Panel) {
        panel.QuestionMark.setVisible(true);
        panel.showQuestionMark();
        panel.StudentPointsLBL.setVisible(false);
    }
    HidePointsButton.setVisible(false);
    ShowPointsButton.setVisible(true);
    bank.ShowPointsTXT = bank::kOff;
    SaveWhetherPointsAREQuestions();
}

void BankV3::ShowPointsButton_Click()
{
    for (int i = 0; i < kSlots; ++i)
        showCount(i);
    HidePointsButton.setVisible(true);
    ShowPointsButton.setVisible(false);
    bank.ShowPointsTXT = bank::kOn;
    SaveWhetherPointsAREQuestions();
}

void BankV3::SaveWhetherPointsAREQuestions()
{
    if (holdsSetUp())
        bank.saveShowPoints();
}

} // namespace quillon
