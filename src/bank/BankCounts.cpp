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
    const int index = slot - 1;
    if (index < 0 || index >= kSlots || questionMarkMode())
        return;
    showCount(index);
}

void BankV3::showCount(int index)
{
    bank::ShowCount(Panel[index].QuestionMark, Panel[index].StudentPointsLBL, PointCountLBL[index].text());
}

void BankV3::showAbsentMark(int index)
{
    StudentPanel& panel = Panel[index];
    // Without its picture the mark shows as its text, where the picture would be seen.
    if (!bank::PutCountPicture(panel.QuestionMark, bank::kAbsentPicture) && panel.QuestionMark.visible())
        bank::ShowCountText(panel.StudentPointsLBL, panel.QuestionMark, bank::kAbsentMark);
}

void BankV3::CheckForStudentAbsent()
{
    for (int i = 0; i < kSlots; ++i) {
        if (isMarkedAbsent(i))
            showAbsentMark(i);
    }
}

void BankV3::HidePointsButton_Click()
{
    // Every count is hidden, those shown as text too.
    for (StudentPanel& panel : Panel) {
        panel.QuestionMark.setVisible(true);
        putPicture(panel.QuestionMark, bank::kQuestionPicture, QStringLiteral("QuestionMark"));
        panel.StudentPointsLBL.setVisible(false);
    }
    HidePointsButton.setVisible(false);
    ShowPointsButton.setVisible(true);
    ShowPointsTXT.setText(bank::kOff);
    SaveWhetherPointsAREQuestions();
}

void BankV3::ShowPointsButton_Click()
{
    for (int i = 0; i < kSlots; ++i)
        showCount(i);
    HidePointsButton.setVisible(true);
    ShowPointsButton.setVisible(false);
    ShowPointsTXT.setText(bank::kOn);
    SaveWhetherPointsAREQuestions();
}

void BankV3::LoadWhetherPointsAREQuestions()
{
    // The set-up has read the roster's switch into ShowPointsTXT; any other text changes nothing.
    if (ShowPointsTXT.text() == bank::kOn)
        ShowPointsButton_Click();
    else if (ShowPointsTXT.text() == bank::kOff)
        HidePointsButton_Click();
}

void BankV3::SaveWhetherPointsAREQuestions()
{
    if (holdsSetUp())
        bank::SaveShowPoints(RosterNumTXT.text(), ShowPointsTXT.text());
}

} // namespace quillon
