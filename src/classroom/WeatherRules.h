#pragma once
// The weather window's rules, apart from the window: its two languages, the season draw and
// the files each season and each pick speaks and shows.
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace quillon::weather {

// The window's language code: "EN" and "FR" exactly; any other text is neither, and then
// nothing is dressed or spoken.
enum class Language { English, French, Neither };
Language LanguageOf(const QString& code);

inline const QString kEnglish = QStringLiteral("EN");
inline const QString kFrench = QStringLiteral("FR");
inline const QString kPictures = QStringLiteral("\\ResourceFiles\\TheWeather\\");
inline const QString kWeatherSounds = QStringLiteral("\\SoundEffects\\WeatherSounds\\");

// Shuffles the list in place: two passes, each position swapped with a partner drawn from the
// whole list (itself included). `rnd` gives numbers from 0 (included) to 1 (excluded).
void RandomItUp(QStringList& list, const std::function<double()>& rnd);

// The position a draw r (0 <= r < 1) picks in a list of `count` items, each equally likely.
int DrawnPosition(double r, int count);

// A season's files, by language: its answer button's picture, its picture and its phrase.
struct Season {
    QString name;
    std::array<QString, 2> button;  // English, French (picture files under kPictures)
    std::array<QString, 2> picture; // the season picture
    std::array<QString, 2> phrase;  // under kWeatherSounds
};
// Winter, Spring, Summer, Fall: the order the list is filled in.
const std::array<Season, 4>& Seasons();
// The season of that exact name, or nullptr.
const Season* SeasonNamed(const QString& name);

// A file of a two-language pair for the language; empty for neither.
QString ForLanguage(const std::array<QString, 2>& pair, Language language);

// The phrase a slot speaks: the pick text, then "EN" or "FR", then ".WAV"; empty for neither.
QString PickSound(const QString& pick, Language language);

} // namespace quillon::weather
