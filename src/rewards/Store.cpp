// The store's screen: the name slots, the choice of a student and leaving.
#include "rewards/Store.h"

namespace quillon {
namespace {

constexpr int kFirstColumnSlots = 6;
constexpr int kColumnSlots = 5;
constexpr int kSlotsLeft = 1320;
constexpr int kSlotsTop = 5640;
constexpr int kColumnStep = 1800;
constexpr int kRowStep = 480;

struct Spot {
    int left, top;
};

// Six slots down the first column, five down each of the other five.
Spot nameSlotSpot(int index)
{
    // Index 13 gives after = 7, so column 1 + 7 / 5 = 2 and row 7 % 5 = 2: left 1320 + 3600 =
    // 4920, top 5640 + 960 = 6600. The last slot, index 30, lands in column 5, row 4. The 6 + 5 *
    // 5 places match the board's 31 slots.
    if (index < kFirstColumnSlots)
        return {kSlotsLeft, kSlotsTop + kRowStep * index};
    const int after = index - kFirstColumnSlots;
    return {kSlotsLeft + kColumnStep * (1 + after / kColumnSlots), kSlotsTop + kRowStep * (after % kColumnSlots)};
}

} // namespace

Store::Store() : RewardsWindow(QStringLiteral("Store"))
{
    setCaption(QStringLiteral("Welcome to the store"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(12630, 8430);
    setPicture(design(QStringLiteral("Background")));
    setTeacherName(QStringLiteral("the store"));

    Step1.placeDesigned(*this, QStringLiteral("Step1"), 1080, 960, 10575, 945);
    designCard();
    designBanners();
    DoneButton.placeDesigned(*this, QStringLiteral("DoneButton"), 10680, 3960, 1830, 1380);
    DoneButton.onClick = [this] { DoneButton_Click(); };
    designNameSlots();
}

void Store::designNameSlots()
{
    const Picture bar = design(QStringLiteral("NameBackContainer"));
    for (int i : NameBackContainer.indexes()) {
        const QString at = QStringLiteral("(%1)").arg(i);
        const Spot spot = nameSlotSpot(i);
        NameBackContainer[i].place(*this, QStringLiteral("NameBackContainer") + at, spot.left, spot.top, 1620, 355);
        NameBackContainer[i].setPicture(bar);
        // The bar's height inside its rounded ends, so a long name has room for two lines.
        SignInNameLBL[i].place(NameBackContainer[i], QStringLiteral("SignInNameLBL") + at, 60, 0, 1500, 355);
        SignInNameLBL[i].setStyle(forms::WhiteBoldCentred(11.25));
        SignInNameLBL[i].setShrinkToFit(forms::kNarrowNamePoints);
        SignInNameLBL[i].setCaption(QStringLiteral("Student Name"));
        SignInNameLBL[i].onClick = [this, i] { SignInNameLBL_Click(i); };
    }
}

// Until a name is chosen only the Step1 picture shows; SignInNameLBL_Click() swaps it for the card
// and the banners.
void Store::Form_Load()
{
    StudentBankBack.setVisible(false);
    ColorOptionsBack.setVisible(false);
    Step1.setVisible(true);
}

void Store::opened(BankBoard& board)
{
    // The names go first, because HideEmptyNames() reads the captions they set.
    CopyOverTheStudentNames(board);
    HideEmptyNames(board);
}

void Store::CopyOverTheStudentNames(const BankBoard& board)
{
    for (int i : SignInNameLBL.indexes())
        SignInNameLBL[i].setCaption(board.bank.names[i]);
}

void Store::HideEmptyNames(const BankBoard& board)
{
    // The class's slots that hold a student; names left beyond the class size stay hidden, as
    // on the board.
    for (int i : NameBackContainer.indexes())
        NameBackContainer[i].setVisible(i < board.bank.classSize() && !SignInNameLBL[i].caption().isEmpty());
}

void Store::SignInNameLBL_Click(int index)
{
    BankBoard* board = boardForAction();
    if (!board)
        return;
    // Panels and labels count from 0, while slots count from 1 so that 0 can mean no student
    // chosen.
    const int slot = index + 1;
    const StudentPanel& panel = board->Panel[index];
    StudentBankBack.setVisible(true);
    ColorOptionsBack.setVisible(true);
    Step1.setVisible(false);
    StudentLBL.setCaption(SignInNameLBL[index].caption());
    StudentPointsLBL.setCaption(panel.StudentPointsLBL.caption());
    CheckPointNumbers(slot);
    // The card takes the panel's banner before MatchUpNameBacks() copies the card's banner back to
    // the panel. The other way round, the student shown before would leave his or her banner on
    // this student's panel.
    StudentNameBack.setPicture(panel.StudentNameBack.picture());
    // Set before the two MatchUp calls, which find their panel through it and do nothing while it
    // is 0. CheckPointNumbers() is given its slot, so it can run earlier.
    chosenSlot_ = slot;
    board->StudentSelectedTXT.setText(QString::number(slot));
    MatchUpAVATARS();
    MatchUpNameBacks();
}

void Store::DoneButton_Click()
{
    backToBoard();
}

} // namespace quillon
