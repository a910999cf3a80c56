// The student options panel: a name click fills and shows it for that student; its buttons
// dress the student's panel (star, birthday), mark the student absent or present, reset the
// student's points, and close it.
#include "bank/BankV3.h"

#include "bank/AreyousureBANK.h"
#include "bank/CountDisplay.h"
#include "bank/PointRules.h"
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
    optionsRoster_ = RosterNumTXT.text();
    // The picture the student's panel shows now, whatever look it wears.
    StudentAvatarBIG.setPicture(Panel[index].Avatar.picture());
    StudentNameLBL.setCaption(Panel[index].StudentLBL.caption());
    PointsLBL.setCaption(bank::PointsLine(PointCountLBL[index].text()));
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
    if (optionsRoster_ != RosterNumTXT.text() || !holdsSetUp()) {
        StudentOptionsBANK.setVisible(false);
        optionsSlot_ = 0;
    }
    if (AreyousureBANK* prompt = forms::find<AreyousureBANK>()) {
        if (prompt->roster() != RosterNumTXT.text() || !holdsSetUp())
            prompt->Close();
    }
    ClosePointWindowsOffTheBoard();
}

// ---- Looks

void BankV3::dressPanel(int index, const bank::PanelLook& look)
{
    StudentPanel& panel = Panel[index];
    putPicture(panel.Avatar, look.avatar.isEmpty() ? StudentAvatarPathTXT[index].text() : look.avatar,
               QStringLiteral("Avatar"));
    putPicture(panel.StudentNameBack, look.nameBack.isEmpty() ? StudentNameBackPATHTxt[index].text() : look.nameBack,
               QStringLiteral("StudentNameBack"));
    putPicture(panel.Add1GREEN, look.plus, QStringLiteral("Add1GREEN"));
    putPicture(panel.Minus1RED, look.minus, QStringLiteral("Minus1RED"));
    if (!look.background.isEmpty())
        putPicture(panel.StudentBankBack, look.background, QStringLiteral("StudentBankBack"));
}

void BankV3::MakeSTARStudentButton_Click()
{
    wearLook(bank::kStarLook);
}

void BankV3::BirthdayStatusButton_Click()
{
    wearLook(bank::kBirthdayLook);
}

void BankV3::wearLook(const bank::PanelLook& look)
{
    if (!optionsSlot_)
        return;
    dressPanel(optionsSlot_ - 1, look);
    CheckPointNumbers(optionsSlot_);
}

// ---- Absent and present

bool BankV3::isMarkedAbsent(int index) const
{
    return AbsentText[index].text() == bank::kAbsentMark
        || Panel[index].StudentPointsLBL.caption() == bank::kAbsentMark;
}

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
    AbsentText[index].setText(bank::kAbsentMark);
    showAbsentMark(index);
    dressPanel(index, bank::kAbsentLook);
    // The count stays; its text shows the mark where no picture shows.
    Panel[index].StudentPointsLBL.setCaption(bank::kAbsentMark);
    StudentStatusLBL.setCaption(QStringLiteral("Student is absent."));
    StudentStatusLBL.setForeColor(kAbsentColour);
}

void BankV3::MarkSingleStudentPRESENT(int slot)
{
    const int index = slot - 1;
    AbsentText[index].setText(QString());
    dressPanel(index, bank::kPresentLook);
    Panel[index].StudentPointsLBL.setCaption(PointCountLBL[index].text());
    // Hidden points: the panel shows the question mark like every other, not the absent picture.
    if (questionMarkMode())
        putPicture(Panel[index].QuestionMark, bank::kQuestionPicture, QStringLiteral("QuestionMark"));
    else
        showCount(index);
    StudentStatusLBL.setCaption(QStringLiteral("Student is present."));
    StudentStatusLBL.setForeColor(kPresentColour);
}

} // namespace quillon
