// The weather window's season panel: a season drawn at random, shown and spoken, the question,
// and four season buttons that make their season the current one.
#include "classroom/WeatherActivity.h"

namespace quillon {
namespace {

constexpr int kPanelLeft = 480;
constexpr int kPanelTop = 1560;

// In both pairs index 0 is English and index 1 is French, the order ForLanguage reads them in.
const std::array<QString, 2> kQuestionBanner{QStringLiteral("WhatSeasonIsItEN.bmp"), QStringLiteral("WhatSeasonIsItfr.bmp")};
const std::array<QString, 2> kQuestion{QStringLiteral("\\SoundEffects\\What_is_the_seasonen.WAV"),
                                       QStringLiteral("\\SoundEffects\\What_is_the_seasonfr.WAV")};

// The four season buttons, in the order of the seasons' table.
const std::array<forms::Image WeatherActivity::*, 4> kSeasonButtons{
    &WeatherActivity::WinterButton, &WeatherActivity::SpringButton, &WeatherActivity::SummerButton, &WeatherActivity::FallButton};
// The lefts step by 2640 and the buttons are 2580 wide, so 60 remains between neighbours; the last
// one ends at 10740, inside the panel's 10900.
constexpr std::array<int, 4> kSeasonButtonLefts{240, 2880, 5520, 8160};

} // namespace

void WeatherActivity::designSeasonPanel()
{
    SeasonPickBack.placeDesigned(*this, QStringLiteral("SeasonPickBack"), kPanelLeft, kPanelTop, 10900, 4900);
    SeasonQuestionBanner.placeDesigned(SeasonPickBack, QStringLiteral("SeasonQuestionBanner"), 1680, 240, 7380, 750);
    SeasonBack.placeDesigned(SeasonPickBack, QStringLiteral("SeasonBack"), 1680, 1080, 7395, 2475);
    // Position i ties together the button, its left edge and its row in Seasons(), so the three
    // tables must keep the same order and length.
    for (std::size_t i = 0; i < kSeasonButtons.size(); ++i) {
        forms::Image& button = this->*kSeasonButtons[i];
        const QString& season = weather::Seasons()[i].name;
        button.placeDesigned(SeasonPickBack, season + QStringLiteral("Button"), kSeasonButtonLefts[i], 3720, 2580, 1020);
        // The handler keeps its own copy of the season's name.
        button.onClick = [this, season] { SeasonButton_Click(season); };
    }
    SeasonQuestionBanner.onClick = [this] { SeasonQuestionBanner_Click(); };
    SeasonBack.onClick = [this] { SeasonBack_Click(); };
}

void WeatherActivity::RandomItUp()
{
    weather::RandomItUp(SeasonList, Rnd);
}

void WeatherActivity::PickTheSeason()
{
    // DrawnPosition needs at least one item: with a count of 0 its upper limit would be -1, below
    // its lower limit.
    if (SeasonList.isEmpty())
        return;
    // With four seasons a draw of 0.6 gives 2.4, rounded down to position 2, the third name in the
    // list's present order.
    SeasonChoiceTXT.setText(SeasonList[weather::DrawnPosition(Rnd(), static_cast<int>(SeasonList.size()))]);
    // The list is shuffled again after the pick, so the next pick draws from a new order.
    RandomItUp();
}

void WeatherActivity::LoadUpSeasonPicks()
{
    SeasonPickBack.move(kPanelLeft, kPanelTop);
    SeasonPickBack.setVisible(true);
    const weather::Language lang = language();
    // The panel is already visible here; with neither language it keeps whatever pictures it had.
    if (lang == weather::Language::Neither)
        return;
    SeasonQuestionBanner.setPicture(LoadPictureFile(weather::kPictures + weather::ForLanguage(kQuestionBanner, lang)));
    for (std::size_t i = 0; i < kSeasonButtons.size(); ++i)
        (this->*kSeasonButtons[i]).setPicture(LoadPictureFile(weather::kPictures + weather::ForLanguage(weather::Seasons()[i].button, lang)));
    // A text that names no season gives nullptr, and the season picture then stays as it is.
    if (const weather::Season* season = weather::SeasonNamed(SeasonChoiceTXT.text()))
        SeasonBack.setPicture(LoadPictureFile(weather::kPictures + weather::ForLanguage(season->picture, lang)));
}

void WeatherActivity::WhatSeasonButton_Click()
{
    // The weather panel lies in front and would cover this one. The draw must come before the
    // loading, which reads the picture to show from SeasonChoiceTXT.
    WeatherPickBack.setVisible(false);
    PickTheSeason();
    LoadUpSeasonPicks();
    SeasonQuestionBanner_Click();
}

void WeatherActivity::SeasonQuestionBanner_Click()
{
    playFor(kQuestion);
}

void WeatherActivity::SeasonBack_Click()
{
    if (const weather::Season* season = weather::SeasonNamed(SeasonChoiceTXT.text()))
        playFor({weather::kWeatherSounds + season->phrase[0], weather::kWeatherSounds + season->phrase[1]});
}

void WeatherActivity::SeasonButton_Click(const QString& season)
{
    // The choice is stored before the language is checked, so SeasonBack_Click and a later
    // LoadUpSeasonPicks use it even when nothing can be shown now. No answer is judged: whichever
    // season is clicked becomes the current one.
    SeasonChoiceTXT.setText(season);
    const weather::Season* chosen = weather::SeasonNamed(season);
    const weather::Language lang = language();
    if (!chosen || lang == weather::Language::Neither)
        return;
    SeasonBack.setPicture(LoadPictureFile(weather::kPictures + weather::ForLanguage(chosen->picture, lang)));
    PlaySoundFile(weather::kWeatherSounds + weather::ForLanguage(chosen->phrase, lang));
}

} // namespace quillon
