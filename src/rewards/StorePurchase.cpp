// The store's banners and the one purchase rule every banner runs.
#include "rewards/NotEnoughPointsMessage.h"
#include "rewards/Store.h"

namespace quillon {
namespace {

const QString kChaChing = QStringLiteral("\\chaching.WAV");

} // namespace

void Store::designBanners()
{
    ColorOptionsBack.placeDesigned(*this, QStringLiteral("ColorOptionsBack"), 840, 2880, 8970, 2430);
    for (std::size_t row = 0; row < rewards::kBanners.size(); ++row) {
        const rewards::BannerRow& banner = rewards::kBanners[row];
        BannerForSale& sale = Banner[row];
        sale.NameBack.placeDesigned(ColorOptionsBack, QString::fromLatin1(banner.control), banner.left, banner.top, 1965, 450);
        sale.Price.place(sale.NameBack, QString::fromLatin1(banner.priceLabel), 0, 30, 1935, 495);
        sale.Price.setStyle(forms::WhiteBoldCentred(12));
        sale.Price.setCaption(QString::fromLatin1(rewards::PriceCaption(banner)));
        // The banner and its price label buy alike.
        sale.NameBack.onClick = [this, row] { PurchaseNameBack(row); };
        sale.Price.onClick = [this, row] { PurchaseNameBack(row); };
    }
}

void Store::PurchaseNameBack(std::size_t row)
{
    BankBoard* found = boardForAction();
    if (!found)
        return;
    const rewards::BannerRow& banner = rewards::kBanners.at(row);
    if (chosenSlot_ > 0) {
        // Only a count read as a whole number pays; any other text buys nothing.
        const std::optional<int> count = found->bank.PointCountLBL[static_cast<std::size_t>(chosenSlot_ - 1)];
        if (count && *count >= banner.price) {
            buy(*found, banner, Banner[row].NameBack.picture());
            return;
        }
        forms::the<NotEnoughPointsMessage>().Show();
    }
    // Nothing bought: the board keeps its banner and the roster's files are saved as they are.
    MatchUpNameBacks();
    found->SaveStudentNameBackPaths();
}

void Store::buy(BankBoard& board, const rewards::BannerRow& banner, const Picture& art)
{
    const int slot = chosenSlot_;
    const int index = slot - 1;
    std::optional<int>& count = board.bank.PointCountLBL[static_cast<std::size_t>(index)];
    QString& path = board.bank.StudentNameBackPATHTxt[static_cast<std::size_t>(index)];
    const std::optional<int> countBefore = count;
    const QString pathBefore = path;
    const Picture cardBefore = StudentNameBack.picture();
    const Picture panelBefore = board.Panel[index].StudentNameBack.picture();

    StudentNameBack.setPicture(art);
    count = *countBefore - banner.price;
    path = QString::fromLatin1(banner.path);
    MatchUpNameBacks();
    // The banner and the count that paid for it reach the files together, or the purchase is
    // undone: no banner without its price, no price without its banner.
    try {
        board.SaveStudentNameBackPaths();
    } catch (const Failure&) {
        count = countBefore;
        path = pathBefore;
        StudentNameBack.setPicture(cardBefore);
        board.Panel[index].StudentNameBack.setPicture(panelBefore);
        throw;
    }
    board.CheckPointNumbers(slot);
    CheckPointNumbers(slot);
    PlaySoundFile(kChaChing);
}

} // namespace quillon
