#pragma once
// The store: a student of the bank board's class clicks his or her name, sees the preview card
// (the bank panel as it looks now) and buys a coloured name-back banner with points. A purchase
// takes the price from the student's count on the board, puts the banner on the card and on
// the board, and saves the roster's banners and counts together; too few points bring the
// not-enough-points message.
#include "rewards/Banners.h"
#include "rewards/RewardsWindow.h"

namespace quillon {

// One banner for sale with its price label over it.
struct BannerForSale {
    forms::PictureBox NameBack;
    forms::Label Price;
};

class Store : public RewardsWindow {
public:
    Store();

    forms::Image Step1, DoneButton;

    // ---- The preview card (element 0 of the board's per-student arrays)
    forms::PictureBox StudentBankBack;
    forms::Image QuestionMark, StudentNameBack, Minus1RED, Add1GREEN, Avatar;
    forms::Label StudentPointsLBL, StudentLBL;

    // ---- The banners, in the order of the banner table
    forms::PictureBox ColorOptionsBack;
    std::array<BannerForSale, rewards::kBanners.size()> Banner;

    // ---- The name slots, by StudentIndex 0..30
    forms::ControlArray<forms::PictureBox, BankBoard::kSlots, 0> NameBackContainer;
    forms::ControlArray<forms::Label, BankBoard::kSlots, 0> SignInNameLBL;

    void Form_Load() override;
    void CopyOverTheStudentNames(const BankBoard& board);
    void HideEmptyNames(const BankBoard& board);
    void SignInNameLBL_Click(int index);
    void DoneButton_Click();

    // ---- The card
    // Shows the board's count of slot k (1..31) on the card, as its number picture or as text.
    void CheckPointNumbers(int slot);
    void MatchUpAVATARS();
    void MatchUpNameBacks();

    // ---- Buying: banner `row` of the banner table for the chosen student
    void PurchaseNameBack(std::size_t row);

    // The slot (1..31) the card shows, 0 before a name is chosen. Purchases act on it.
    int chosenSlot() const { return chosenSlot_; }

protected:
    void opened(BankBoard& board) override;

private:
    void designCard();
    void designBanners();
    void designNameSlots();
    void buy(BankBoard& board, const rewards::BannerRow& row, const Picture& banner);

    int chosenSlot_ = 0;
};

} // namespace quillon
