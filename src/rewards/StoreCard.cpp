// The store's preview card: the chosen student's bank panel as it looks on the board.
#include "rewards/Store.h"

#include "bank/CountDisplay.h"

namespace quillon {

void Store::designCard()
{
    StudentBankBack.place(*this, QStringLiteral("StudentBankBack(0)"), 5400, 600, 1965, 1850);
    StudentBankBack.setPicture(design(QStringLiteral("StudentBankBack")));
    // Back to front: the number picture, the banner, the count text, -1, the name, +1, the avatar.
    QuestionMark.place(StudentBankBack, QStringLiteral("QuestionMark(0)"), 15, 480);
    QuestionMark.setPicture(design(QStringLiteral("QuestionMark")));
    StudentNameBack.place(StudentBankBack, QStringLiteral("StudentNameBack(0)"), 0, 0);
    StudentNameBack.setPicture(design(QStringLiteral("StudentNameBack")));
    bank::PlaceCountText(StudentPointsLBL, StudentBankBack, QStringLiteral("StudentPointsLBL(0)"));
    Minus1RED.place(StudentBankBack, QStringLiteral("Minus1RED(0)"), 900, 1380);
    Minus1RED.setPicture(design(QStringLiteral("Minus1RED")));
    // Two lines of a long name fit the banner's art.
    StudentLBL.place(StudentBankBack, QStringLiteral("StudentLBL(0)"), 0, 30, 1935, 405);
    StudentLBL.setStyle(forms::WhiteBoldCentred(14.25));
    StudentLBL.setShrinkToFit();
    StudentLBL.setCaption(QStringLiteral("Student Name"));
    Add1GREEN.place(StudentBankBack, QStringLiteral("Add1GREEN(0)"), 15, 1185);
    Add1GREEN.setPicture(design(QStringLiteral("Add1GREEN")));
    Avatar.place(StudentBankBack, QStringLiteral("Avatar(0)"), 900, 480);
    Avatar.setPicture(design(QStringLiteral("Avatar")));
}

void Store::CheckPointNumbers(int slot)
{
    const BankBoard* found = board();
    if (!found || slot < 1 || slot > BankBoard::kSlots)
        return;
    // Shown whether or not the board hides its counts.
    bank::ShowCount(QuestionMark, StudentPointsLBL, found->bank.countText(slot - 1));
}

void Store::MatchUpAVATARS()
{
    if (const BankBoard* found = board(); found && chosenSlot_ > 0)
        Avatar.setPicture(found->Panel[chosenSlot_ - 1].Avatar.picture());
}

void Store::MatchUpNameBacks()
{
    if (BankBoard* found = board(); found && chosenSlot_ > 0)
        found->Panel[chosenSlot_ - 1].StudentNameBack.setPicture(StudentNameBack.picture());
}

} // namespace quillon
