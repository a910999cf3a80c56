// The student options panel: a name click fills and shows it for that student; its buttons
// dress the student's panel (star, birthday), mark the student absent or present, reset the
// student's points, and close it.
#include "bank/BankV3.h"

#include "bank/AreyousureBANK.h"
#include "bank/CountDisplay.h"
#include "bank/PointsDialog.h"

namespace quillon {
namespace {

const QString kOptionsPicture = QStringLiteral("\\ResourceFiles\\BankArtwork\\StudentOptionsMenu.bmp");

// Where a name click puts the panel, over the board.
constexpr int kOptionsLeft = 2160;
constexpr int kOptionsTop = 720;
constexpr int kOptionsWidth = 8055;
constexpr int kOptionsHeight = 7250;

const QColor kAbsentColour(255, 0, 0);
const QColor kPresentColour(0, 255, 0);

} // namespace

void BankV3::StudentLBL_Click(int index)
{
    const int slot = index + 1;
    // A missing panel picture stops here: the panel is not shown and the selection stays.
    StudentOptionsBANK.setPicture(LoadPictureFile(kOptionsPicture));
    StudentOptionsBANK.move(kOptionsLeft, kOptionsTop, kOptionsWidth, kOptionsHeight);
    fillOptionsPanel(slot);
    StudentOptionsBANK.setVisible(true);
    StudentOptionsBANK.bringToFront();
    selectStudent(slot);
}

void BankV3::fillOptionsPanel(int slot)
{
    const int index = slot - 1;
    optionsSlot_ = slot;
    optionsRoster_ = bank.RosterNumTXT;
    // The picture the student's panel shows now, whatever look it wears.
    StudentAvatarBIG.setPicture(Panel[index].Avatar.picture());
    StudentNameLBL.setCaption(Panel[index].StudentLBL.caption());
    PointsLBL.setCaption(bank.pointsLine(index));
}

void BankV3::selectStudent(int slot)
{
    StudentSelectedTXT.setText(QString::number(slot));
}

void BankV3::DoneButton_Click()
{
    StudentOptionsBANK.setVisible(false);
}

void BankV3::closeWindowsOfOtherRosters()
{
    if (!holds(optionsRoster_)) {
        StudentOptionsBANK.setVisible(false);
        optionsSlot_ = 0;
    }
    if (AreyousureBANK* prompt = forms::find<AreyousureBANK>()) {
        if (!holds(prompt->roster()))
            prompt->Close();
    }
    ClosePointWindowsOffTheBoard();
}

// ---- Looks

void BankV3::dressPanel(int index, const bank::PanelLook& look)
{
    Panel[index].dress(look, bank.StudentAvatarPathTXT[index], bank.StudentNameBackPATHTxt[index]);
}

void BankV3::MakeSTARStudentButton_Click()
{
    wearLook(bank::Look::Star);
}

void BankV3::BirthdayStatusButton_Click()
{
    wearLook(bank::Look::Birthday);
}

void BankV3::wearLook(bank::Look look)
{
    if (!optionsSlot_)
        return;
    bank.looks[optionsSlot_ - 1] = look;
    dressPanel(optionsSlot_ - 1, look == bank::Look::Star ? bank::kStarLook : bank::kBirthdayLook);
    CheckPointNumbers(optionsSlot_);
}

// ---- Absent and present

void BankV3::MarkasAbsentButton_Click()
{
    if (optionsSlot_)
        MarkSingleStudentABSENT(optionsSlot_);
}

void BankV3::SignInButton_Click()
{
    if (optionsSlot_)
        MarkSingleStudentPRESENT(optionsSlot_);
}

void BankV3::MarkSingleStudentABSENT(int slot)
{
    const int index = slot - 1;
    bank.AbsentText[index] = true;
    bank.looks[index] = bank::Look::Own;
    Panel[index].showAbsentMark();
    dressPanel(index, bank::kAbsentLook);
    // The count stays; its text shows the mark where no picture shows.
    Panel[index].StudentPointsLBL.setCaption(bank::kAbsentMark);
    StudentStatusLBL.setCaption(QStringLiteral("Student is absent."));
    StudentStatusLBL.setForeColor(kAbsentColour);
}

void BankV3::MarkSingleStudentPRESENT(int slot)
{
    const int index = slot - 1;
    bank.AbsentText[index] = false;
    bank.looks[index] = bank::Look::Own;
    dressPanel(index, bank::kPresentLook);
    Panel[index].StudentPointsLBL.setCaption(bank.countText(index));
    // Hidden points: the panel shows the question mark like every other, not the absent picture.
    if (questionMarkMode())
        Panel[index].showQuestionMark();
    else
        showCount(index);
    StudentStatusLBL.setCaption(QStringLiteral("Student is present."));
    StudentStatusLBL.setForeColor(kPresentColour);
}

} // namespace quillon
