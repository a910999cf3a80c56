// Points given and taken on the board: a panel's +1 and -1, the whole class's +1 and -1, the
// reset of one student and of everyone. Counts change in the model; the board's save points
// write them.
#include "bank/BankBoard.h"

#include "bank/ResetPointsQuestion.h"
#include "bank/GivePoints.h"
#include "bank/TakeAwayPoints.h"
#include "common/Numbers.h"

namespace quillon {
namespace {

const QString kGainSound = QStringLiteral("\\chaching.WAV");
const QString kLossSound = QStringLiteral("\\Takeaway.WAV");

} // namespace

void BankBoard::Add1GREEN_Click(int index)
{
    panelPoint(index, &bank::BankModel::plusOne, kGainSound, OpenGivePoints);
}

void BankBoard::Minus1RED_Click(int index)
{
    panelPoint(index, &bank::BankModel::minusOne, kLossSound, OpenTakeAwayPoints);
}

void BankBoard::panelPoint(int index, void (bank::BankModel::*change)(int), const QString& sound, void (*openDialog)(int))
{
    const int slot = index + 1;
    if (pointMenuOn()) {
        selectStudent(slot);
        openDialog(slot);
        return;
    }
    (bank.*change)(index);
    // The count replaces an "A" in the count text; the absent flag stays, so the next refresh
    // of the whole board shows the student absent again.
    Panel[index].StudentPointsLBL.setCaption(bank.countText(index));
    CheckPointNumbers(slot);
    selectStudent(slot);
    ReadjustPoints();
    playPointSound(sound);
}

void BankBoard::playPointSound(const QString& sound)
{
    if (soundsOn())
        PlaySoundFile(sound);
}

void BankBoard::Add1AllButton_Click()
{
    changeWholeClass(&bank::BankModel::plusOne, kGainSound);
}

void BankBoard::Minus1AllButton_Click()
{
    changeWholeClass(&bank::BankModel::minusOne, kLossSound);
}

void BankBoard::changeWholeClass(void (bank::BankModel::*change)(int), const QString& sound)
{
    // Every named student who is not marked absent; an absent student keeps the count and shows
    // the absent picture again.
    for (int i = 0; i < kSlots; ++i) {
        if (bank.names[i].isEmpty())
            continue;
        if (isMarkedAbsent(i)) {
            Panel[i].showAbsentMark();
            continue;
        }
        (bank.*change)(i);
        if (!questionMarkMode())
            showCount(i);
    }
    ReadjustPoints();
    playPointSound(sound);
}

void BankBoard::ReadjustPoints()
{
    if (const int slot = ExactNumberUpTo(StudentSelectedTXT.text(), kSlots))
        PointsLBL.setCaption(bank.pointsLine(slot - 1));
}

void BankBoard::ResetSingleStudentButton_Click()
{
    if (!optionsSlot_)
        return;
    // The count text keeps an absent student's "A": only the number picture changes.
    bank.setPoints(optionsSlot_ - 1, 0);
    CheckPointNumbers(optionsSlot_);
    selectStudent(optionsSlot_);
    fillOptionsPanel(optionsSlot_);
}

void BankBoard::ResetPoints_Click()
{
    ResetPointsQuestion& prompt = forms::the<ResetPointsQuestion>();
    prompt.setRoster(bank.RosterNumTXT);
    prompt.Show();
}

void BankBoard::ResetAllPoints()
{
    bank.resetAll();
    for (int i = 0; i < kSlots; ++i) {
        if (isMarkedAbsent(i))
            Panel[i].showAbsentMark();
        else if (!questionMarkMode())
            showCount(i);
    }
}

} // namespace quillon
