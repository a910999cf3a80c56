#pragma once
// The store's twelve name-back banners: where each stands in the banner area, its price label,
// its price and the picture path a purchase stores for the student.
#include <array>

namespace quillon::rewards {

struct BannerRow {
    const char* control;    // the banner, showing its own art
    const char* priceLabel; // the label over it stating the price
    int left, top;          // twips inside the banner area
    int price;              // points
    const char* path;       // stored as the student's banner
};

inline constexpr int kStandardPrice = 5;
inline constexpr int kSpecialPrice = 10;

inline constexpr std::array<BannerRow, 12> kBanners{{
    {"NameBackRED", "NameBackPriceRED", 120, 840, kStandardPrice, "\\ResourceFiles\\BankArtwork\\NameBackRed.bmp"},
    {"NameBackYELLOW", "NameBackPriceYELLOW", 120, 1320, kStandardPrice, "\\ResourceFiles\\BankArtwork\\NameBackYellow.bmp"},
    {"NameBackGREEN", "NameBackPriceGREEN", 120, 1800, kStandardPrice, "\\ResourceFiles\\BankArtwork\\NameBackGreen.bmp"},
    {"NameBackBLUE", "NameBackPriceBLUE", 2400, 840, kStandardPrice, "\\ResourceFiles\\BankArtwork\\NameBackBlue3.bmp"},
    {"NameBackGREY", "NameBackPriceGREY", 2400, 1320, kStandardPrice, "\\ResourceFiles\\BankArtwork\\NameBackGrey.bmp"},
    {"NameBackPURPLE", "NameBackPricePURPLE", 2400, 1800, kStandardPrice, "\\ResourceFiles\\BankArtwork\\NameBackPurple.bmp"},
    {"NameBackPINK", "NameBackPricePINK", 4560, 840, kStandardPrice, "\\ResourceFiles\\BankArtwork\\NameBackPink.bmp"},
    {"NameBackORANGE", "NameBackPriceORANGE", 4560, 1320, kStandardPrice, "\\ResourceFiles\\BankArtwork\\NameBackOrange.bmp"},
    {"NameBackChristmas", "NameBackPriceCHRISTMAS", 4560, 1800, kSpecialPrice, "\\ResourceFiles\\BankArtwork\\NameBackChristmas.bmp"},
    {"NameBackYELLOWRED", "NameBackPriceYELLOWRED", 6840, 840, kSpecialPrice, "\\ResourceFiles\\BankArtwork\\NameBackYellowRed.bmp"},
    {"NameBackCOTTONCANDY", "NameBackPriceCOTTONCANDY", 6840, 1320, kSpecialPrice, "\\ResourceFiles\\BankArtwork\\NameBackCottonCandy.bmp"},
    {"NameBackBirthday", "NameBackPriceBirthday", 6840, 1800, kSpecialPrice, "\\ResourceFiles\\BankArtwork\\NameBackBirthday.bmp"},
}};

// The caption of a price label: "Cost: 5 Points" on a standard banner, "Cost: 10 Points" on a
// special one.
inline const char* PriceCaption(const BannerRow& row)
{
    return row.price == kSpecialPrice ? "Cost: 10 Points" : "Cost: 5 Points";
}

} // namespace quillon::rewards
