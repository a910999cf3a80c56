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
    reportMissingPictures();
}

void BankV3::CheckPointNumbers(int slot)
{
    const int index = slot - 1;
    if (index < 0 || index >= kSlots || questionMarkMode())
        return;
    showCount(index);
    reportMissingPictures();
}

void BankV3::showCount(int index)
{
    StudentPanel& panel = Panel[index];
    const QString& count = PointCountLBL[index].text();
    if (const std::optional<QString> picture = bank::NumberPictureOf(count)) {
        panel.QuestionMark.setVisible(true);
        putPicture(panel.QuestionMark, *picture);
        panel.StudentPointsLBL.setVisible(false);
        return;
    }
    // The text shown is the count itself, unless it holds the student's absent mark.
    if (panel.StudentPointsLBL.caption() != bank::kAbsentMark)
        panel.StudentPointsLBL.setCaption(count);
    panel.StudentPointsLBL.setFont(bank::CountTextFont(panel.StudentPointsLBL.caption()));
    panel.StudentPointsLBL.setVisible(true);
    panel.QuestionMark.setVisible(false);
}

void BankV3::CheckForStudentAbsent()
{
    for (int i = 0; i < kSlots; ++i) {
        if (isMarkedAbsent(i))
            putPicture(Panel[i].QuestionMark, bank::kAbsentPicture);
    }
}

void BankV3::HidePointsButton_Click()
{
    // Every count is hidden, those shown as text too.
    for (StudentPanel& panel : Panel) {
        panel.QuestionMark.setVisible(true);
        putPicture(panel.QuestionMark, bank::kQuestionPicture);
        panel.StudentPointsLBL.setVisible(false);
    }
    HidePointsButton.setVisible(false);
    ShowPointsButton.setVisible(true);
    ShowPointsTXT.setText(bank::kOff);
    reportMissingPictures();
    SaveWhetherPointsAREQuestions();
}

void BankV3::ShowPointsButton_Click()
{
    for (int i = 0; i < kSlots; ++i)
        showCount(i);
    HidePointsButton.setVisible(true);
    ShowPointsButton.setVisible(false);
    ShowPointsTXT.setText(bank::kOn);
    reportMissingPictures();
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
