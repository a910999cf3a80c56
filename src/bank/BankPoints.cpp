// Points given and taken on the board: a panel's +1 and -1, the whole class's +1 and -1, the
// reset of one student and of everyone. Counts change in memory; the board's save points write them.
#include "bank/BankV3.h"

#include "bank/AreyousureBANK.h"
#include "bank/CountDisplay.h"
#include "bank/GivePoints.h"
#include "bank/PointRules.h"
#include "bank/TakeAwayPoints.h"

namespace quillon {
namespace {

const QString kGainSound = QStringLiteral("\\chaching.WAV");
const QString kLossSound = QStringLiteral("\\Takeaway.WAV");

} // namespace

void BankV3::Add1GREEN_Click(int index)
{
    panelPoint(index, bank::PlusOne, kGainSound, &BankV3::openGivePoints);
}

void BankV3::Minus1RED_Click(int index)
{
    panelPoint(index, bank::MinusOne, kLossSound, &BankV3::openTakeAwayPoints);
}

void BankV3::panelPoint(int index, CountChange change, const QString& sound, void (BankV3::*openDialog)(int))
{
    const int slot = index + 1;
    if (pointMenuOn()) {
        selectStudent(slot);
        (this->*openDialog)(slot);
        return;
    }
    setCount(index, change(PointCountLBL[index].text()));
    selectStudent(slot);
    ReadjustPoints();
    playPointSound(sound);
}

// The point dialogs open here, on the student of the clicked panel; until they are part of the
// program the teacher is told so.
void BankV3::openGivePoints(int slot)
{
    OpenGivePoints(slot);
}

void BankV3::openTakeAwayPoints(int slot)
{
    OpenTakeAwayPoints(slot);
}

void BankV3::setCount(int index, const QString& count)
{
    PointCountLBL[index].setText(count);
    // The count replaces an "A" in the count text; the absent flag stays, so the next refresh
    // of the whole board shows the student absent again.
    Panel[index].StudentPointsLBL.setCaption(count);
    CheckPointNumbers(index + 1);
}

void BankV3::playPointSound(const QString& sound)
{
    if (soundsOn())
        PlaySoundFile(sound);
}

// ---- The whole class

void BankV3::Add1AllButton_Click()
{
    changeWholeClass(bank::PlusOne, kGainSound);
}

void BankV3::Minus1AllButton_Click()
{
    changeWholeClass(bank::MinusOne, kLossSound);
}

void BankV3::changeWholeClass(CountChange change, const QString& sound)
{
    // Every named student who is not marked absent; an absent student keeps the count and shows
    // the absent picture again.
    for (int i = 0; i < kSlots; ++i) {
        if (Panel[i].StudentLBL.caption().isEmpty())
            continue;
        if (isMarkedAbsent(i)) {
            showAbsentMark(i);
            continue;
        }
        PointCountLBL[i].setText(change(PointCountLBL[i].text()));
        if (!questionMarkMode())
            showCount(i);
    }
    ReadjustPoints();
    playPointSound(sound);
}

void BankV3::ReadjustPoints()
{
    if (const int slot = bank::SlotOf(StudentSelectedTXT.text()))
        PointsLBL.setCaption(bank::PointsLine(PointCountLBL[slot - 1].text()));
}

// ---- Resets

void BankV3::ResetSingleStudentButton_Click()
{
    if (!optionsSlot_)
        return;
    // The count text keeps an absent student's "A": only the number picture changes.
    PointCountLBL[optionsSlot_ - 1].setText(QStringLiteral("0"));
    CheckPointNumbers(optionsSlot_);
    selectStudent(optionsSlot_);
    fillOptionsPanel(optionsSlot_);
}

void BankV3::ResetPoints_Click()
{
    AreyousureBANK& prompt = forms::the<AreyousureBANK>();
    prompt.setRoster(RosterNumTXT.text());
    prompt.Show();
}

void BankV3::ResetAllPoints()
{
    // Every slot, used or not, so the next save writes 31 zeros.
    for (forms::Field& count : PointCountLBL)
        count.setText(QStringLiteral("0"));
    for (int i = 0; i < kSlots; ++i) {
        if (isMarkedAbsent(i))
            showAbsentMark(i);
        else if (!questionMarkMode())
            showCount(i);
    }
}

} // namespace quillon
