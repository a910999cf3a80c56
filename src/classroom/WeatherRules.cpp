/*
 * Holds the weather window's choices as plain functions that know nothing of the window: language
 * codes, random draws and file names. Text from the window's fields becomes a Language or a Season
 * here, and ForLanguage then takes the matching half of a pair. The shuffle gets its random
 * numbers from the caller, so a fixed sequence of draws gives a fixed order.
 */
#include "classroom/WeatherRules.h"

#include <algorithm>
#include <cmath>

namespace quillon::weather {

// The comparison respects case and spaces, so "fr" or "EN " counts as neither.
Language LanguageOf(const QString& code)
{
    if (code == kEnglish)
        return Language::English;
    if (code == kFrench)
        return Language::French;
    return Language::Neither;
}

int DrawnPosition(double r, int count)
{
    // For four items a draw of 0.99 gives 3.96 and so position 3. The clamp keeps even a draw of
    // exactly 1 on the last item; the count must be at least 1.
    return std::clamp(static_cast<int>(std::floor(r * count)), 0, count - 1);
}

void RandomItUp(QStringList& list, const std::function<double()>& rnd)
{
    const int count = static_cast<int>(list.size());
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < count; ++i) {
            // The old item is saved before it is overwritten. For Winter, Spring, Summer, Fall at
            // i = 0, a draw of 0.5 gives j = 2 and the list becomes Summer, Spring, Winter, Fall.
            const QString kept = list[i];
            const int j = DrawnPosition(rnd(), count);
            list[i] = list[j];
            list[j] = kept;
        }
    }
}

const std::array<Season, 4>& Seasons()
{
    // The table is built at the first call and lives until the program ends, so the pointers
    // SeasonNamed hands out stay valid.
    static const std::array<Season, 4> seasons{{
        {QStringLiteral("Winter"),
         {QStringLiteral("WinterENButton.bmp"), QStringLiteral("WinterfrButton.bmp")},
         {QStringLiteral("WinterEN.bmp"), QStringLiteral("Winterfr.bmp")},
         {QStringLiteral("WinterEN.WAV"), QStringLiteral("Winterfr.WAV")}},
        {QStringLiteral("Spring"),
         {QStringLiteral("SpringENButton.bmp"), QStringLiteral("SpringfrButton.bmp")},
         {QStringLiteral("SpringEN.bmp"), QStringLiteral("Springfr.bmp")},
         {QStringLiteral("SpringEN.WAV"), QStringLiteral("Springfr2.WAV")}},
        {QStringLiteral("Summer"),
         {QStringLiteral("SummerENButton.bmp"), QStringLiteral("SummerfrButton.bmp")},
         {QStringLiteral("SummerEN.bmp"), QStringLiteral("Summerfr.bmp")},
         {QStringLiteral("SummerEN.WAV"), QStringLiteral("Summerfr.WAV")}},
        {QStringLiteral("Fall"),
         {QStringLiteral("FallENButton.bmp"), QStringLiteral("FallfrButton.bmp")},
         {QStringLiteral("FallEN.bmp"), QStringLiteral("Fallfr.bmp")},
         {QStringLiteral("FallEN.WAV"), QStringLiteral("Fallfr.WAV")}},
    }};
    return seasons;
}

const Season* SeasonNamed(const QString& name)
{
    for (const Season& season : Seasons()) {
        if (season.name == name)
            return &season;
    }
    return nullptr;
}

QString ForLanguage(const std::array<QString, 2>& pair, Language language)
{
    switch (language) {
    case Language::English:
        return pair[0];
    case Language::French:
        return pair[1];
    case Language::Neither:
        break;
    }
    return {};
}

QString PickSound(const QString& pick, Language language)
{
    // The two language codes are themselves used as a pair, which gives "EN", "FR" or, for
    // neither, an empty suffix that stops a file name from being built.
    const QString suffix = ForLanguage({kEnglish, kFrench}, language);
    if (suffix.isEmpty())
        return {};
    return kWeatherSounds + pick + suffix + QStringLiteral(".WAV");
}

} // namespace quillon::weather
