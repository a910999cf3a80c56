/*
 * Sets up the weather window, its right-hand column and its language, and leaves the contents of
 * the two panels to their own methods. LanguageTXT is the shared state: language() works out the
 * current language from it at every call, so pictures and sounds follow as soon as the text
 * changes. Loading reads the language first, then fills and shuffles the season list, draws a
 * season and shows the season panel. A switch dresses the panels again and writes the new language
 * to its file.
 */
#include "classroom/WeatherActivity.h"

namespace quillon {
namespace {

constexpr int kDesignWidth = 15885;
constexpr int kDesignHeight = 9540;
// Narrowed so that the hidden fields' places lie beyond the edge.
constexpr int kOuterWidth = 14295;
constexpr int kOuterHeight = 9285;

const QString kLanguageFile = QStringLiteral("\\ResourceFiles\\TheWeather\\LanguageChoiceTXT.txt");
const QString kFrenchSelected = QStringLiteral("\\SoundEffects\\French_language_selected.WAV");
const QString kEnglishSelected = QStringLiteral("\\SoundEffects\\English_language_selected.WAV");

} // namespace

WeatherActivity::WeatherActivity() : forms::Form(QStringLiteral("TheWeatherV3"))
{
    setCaption(QStringLiteral("How is the weather? What season is it? "));
    setTeacherName(QStringLiteral("the weather activity"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMinButton(true);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(kDesignWidth, kDesignHeight);
    setPicture(design(QStringLiteral("Background")));
    // The weather panel lies in front of the season panel.
    designSeasonPanel();
    designWeatherPanel();
    designColumn();
}

void WeatherActivity::designColumn()
{
    Image1.placeDesigned(*this, QStringLiteral("Image1"), 11970, 120, 2145, 705);
    WhatSeasonButton.placeDesigned(*this, QStringLiteral("WhatSeasonButton"), 12050, 960, 2040, 1470);
    TodaysWeatherButton.placeDesigned(*this, QStringLiteral("TodaysWeatherButton"), 12050, 2520, 2040, 1470);
    // EN and FR occupy the same place, so the language code shows one and hides the other.
    EN.placeDesigned(*this, QStringLiteral("EN"), 12360, 5760, 1425, 1200);
    FR.placeDesigned(*this, QStringLiteral("FR"), 12360, 5760, 1425, 1200);
    ExitButton.placeDesigned(*this, QStringLiteral("ExitButton"), 12360, 7440, 1425, 1200);
    WhatSeasonButton.onClick = [this] { WhatSeasonButton_Click(); };
    TodaysWeatherButton.onClick = [this] { TodaysWeatherButton_Click(); };
    EN.onClick = [this] { EN_Click(); };
    FR.onClick = [this] { FR_Click(); };
    ExitButton.onClick = [this] { ExitButton_Click(); };
}

void WeatherActivity::Form_Load()
{
    // The language must be known before LoadUpSeasonPicks chooses its pictures, and the list must
    // be filled before it is shuffled and drawn from.
    LoadLanguageChoice();
    setWidth(kOuterWidth);
    setHeight(kOuterHeight);
    SeasonList.clear();
    for (const weather::Season& season : weather::Seasons())
        SeasonList << season.name;
    RandomItUp();
    PickTheSeason();
    LoadUpSeasonPicks();
    // The weather panel lies in front, so it must be hidden for the season panel to be seen.
    WeatherPickBack.setVisible(false);
}

// ---- Language

void WeatherActivity::LoadLanguageChoice()
{
    // No language file yet means English, as the first switch will write.
    if (FindPath(kLanguageFile))
        LoadListValue(kLanguageFile, LanguageTXT);
    else
        LanguageTXT.setText(weather::kEnglish);
    // Any other text leaves both buttons as they stand.
    switch (language()) {
    // The visible button names the language in use, and clicking it changes to the other one.
    case weather::Language::English:
        FR.setVisible(false);
        EN.setVisible(true);
        break;
    case weather::Language::French:
        FR.setVisible(true);
        EN.setVisible(false);
        break;
    case weather::Language::Neither:
        break;
    }
}

void WeatherActivity::SaveLanguageChoice()
{
    SaveListFile(kLanguageFile, {LanguageTXT.text()});
}

// LanguageTXT is set before anything is loaded, because the loading methods read the language from
// it and would otherwise dress the panels in the old one.
void WeatherActivity::switchLanguage(const QString& target)
{
    const bool toFrench = target == weather::kFrench;
    LanguageTXT.setText(target);
    PlaySoundFile(toFrench ? kFrenchSelected : kEnglishSelected);
    // This also makes the season panel visible, but an open weather panel is larger on every side
    // and still covers it.
    LoadUpSeasonPicks();
    // A hidden weather panel needs no dressing now, since TodaysWeatherButton_Click dresses it
    // when it opens. The slots are blanked because their pictures were copied from buttons in the
    // former language.
    if (WeatherPickBack.visible()) {
        LoadTheWeatherStuff();
        blankSlots();
    }
    // LoadTheWeatherStuff can hide the Warm button but does not show it again, so the return to
    // English has to do it here.
    WarmButton.setVisible(!toFrench);
    SaveLanguageChoice();
    FR.setVisible(toFrench);
    EN.setVisible(!toFrench);
}

void WeatherActivity::EN_Click()
{
    switchLanguage(weather::kFrench);
}

void WeatherActivity::FR_Click()
{
    switchLanguage(weather::kEnglish);
}

void WeatherActivity::ExitButton_Click()
{
    SaveLanguageChoice();
    Close(forms::CloseReason::Program);
}

// Takes an English and French pair and plays the one for the current language. With neither
// language the chosen phrase is empty and nothing is played.
void WeatherActivity::playFor(const std::array<QString, 2>& phrases)
{
    const QString phrase = weather::ForLanguage(phrases, language());
    if (!phrase.isEmpty())
        PlaySoundFile(phrase);
}

} // namespace quillon
