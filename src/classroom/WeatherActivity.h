#pragma once
// TheWeatherV3 — the weather window: the class says what season it is and what today's weather and
// temperature are, with picture buttons and recorded phrases in English or French. Two panels
// share the left of the window (the season panel and today's-weather panel); the column on
// the right chooses the panel, switches the language and closes. The language is kept in a
// file of the window's own.
#include "forms/Forms.h"
#include "classroom/WeatherRules.h"

namespace quillon {

class WeatherActivity : public forms::Form {
public:
    WeatherActivity();

    // ---- The window's column and panels
    forms::PictureBox SeasonPickBack;
    forms::PictureBox WeatherPickBack;
    forms::Image Image1;
    forms::Image WhatSeasonButton, TodaysWeatherButton;
    forms::Image EN, FR;
    forms::Image ExitButton;

    // ---- Today's-weather panel
    forms::Image WhatIsTheWeatherBanner, TodaysWeatherBanner;
    forms::Image WeatherBack, AndButton, TermperatureBack;
    forms::Image PartlySunnyButton, WindyButton, CloudyButton, RainyButton, SnowyButton, SunnyButton;
    forms::Image HotButton, WarmButton, CoolButton, ColdButton;

    // ---- Season panel
    forms::Image SeasonQuestionBanner, SeasonBack;
    forms::Image WinterButton, SpringButton, SummerButton, FallButton;

    // ---- Fields
    forms::Field LanguageTXT{QStringLiteral("EN")};
    forms::Field SeasonChoiceTXT{QStringLiteral("Summer")};
    QStringList SeasonList;
    forms::Field WeatherPickTXT{QStringLiteral("Weather")};
    forms::Field TemperaturePickTXT{QStringLiteral("Temperature")};

    void Form_Load() override;

    // Language
    void LoadLanguageChoice();
    void SaveLanguageChoice();
    void EN_Click();
    void FR_Click();
    void ExitButton_Click();
    weather::Language language() const { return weather::LanguageOf(LanguageTXT.text()); }

    // Today's weather
    void LoadTheWeatherStuff();
    void TodaysWeatherButton_Click();
    // The pick buttons, one family: the button's picture into its slot, its text into its field.
    void Pick_Click(forms::Image& button);
    void WhatIsTheWeatherBanner_Click();
    void TodaysWeatherBanner_Click();
    void WeatherBack_Click();
    void AndButton_Click();
    void TermperatureBack_Click();

    // Seasons
    void RandomItUp();
    void PickTheSeason();
    void LoadUpSeasonPicks();
    void WhatSeasonButton_Click();
    void SeasonQuestionBanner_Click();
    void SeasonBack_Click();
    void SeasonButton_Click(const QString& season);

private:
    void designColumn();
    void designWeatherPanel();
    void designSeasonPanel();
    void switchLanguage(const QString& target);
    void blankSlots();
    void playFor(const std::array<QString, 2>& phrases);
};

} // namespace quillon
