// The weather window's today's-weather panel: the question, the answer's two slots filled by
// six weather and four temperature buttons, and each part of the sentence spoken on a click.
#include "classroom/WeatherActivity.h"

namespace quillon {
namespace {

const QString kBlank = QStringLiteral("\\ResourceFiles\\TheWeather\\BLANK.bmp");
const std::array<QString, 2> kQuestion{QStringLiteral("\\SoundEffects\\WeatherSounds\\What_is_the_weather_like_todayEN.WAV"),
                                       QStringLiteral("\\SoundEffects\\WeatherSounds\\What_is_the_weather_like_todayFR.WAV")};
const std::array<QString, 2> kOpeningWords{QStringLiteral("\\SoundEffects\\WeatherSounds\\Todays_weather_isEN.WAV"),
                                           QStringLiteral("\\SoundEffects\\The_weatherisFR1.WAV")};
const std::array<QString, 2> kAnd{QStringLiteral("\\SoundEffects\\AND.WAV"), QStringLiteral("\\SoundEffects\\ANDFR.WAV")};

// None marks the pictures that are not pick buttons: the banners, the "and" and the two slots
// themselves.
enum class Slot { None, Weather, Temperature };

// The panel's pictures in the order they are dressed. A pick button's pictures are its pick
// text followed by "EN" or "fr"; Warm has no French picture and is hidden in French.
struct PanelImage {
    // A pointer to a member lets one constant table describe the pictures before a window exists;
    // this->* turns it into the window's own image.
    forms::Image WeatherActivity::*image;
    const char* name;
    int left, top, width, height;
    const char* stem; // picture file stem, or nullptr for a slot that is never dressed
    Slot slot;        // the slot a pick button fills
    bool french;      // has a French picture
};

// One table serves the layout, the dressing and the picks, so a new pick button needs its row here
// as well as its member. Places are relative to WeatherPickBack. The weather buttons step by 1920
// at a width of 1830, which leaves 90 between them, and the last ends at 11550, within the panel's
// 11650.
const std::array<PanelImage, 15> kPanel{{
    {&WeatherActivity::WhatIsTheWeatherBanner, "WhatIsTheWeatherBanner", 960, 120, 9510, 630, "WhatIsTheWeather", Slot::None, true},
    {&WeatherActivity::TodaysWeatherBanner, "TodaysWeatherBanner", 2760, 840, 6135, 750, "TodaysWeatherIs", Slot::None, true},
    {&WeatherActivity::WeatherBack, "WeatherBack", 3240, 1800, 1830, 1905, nullptr, Slot::None, true},
    {&WeatherActivity::AndButton, "AndButton", 5160, 2280, 1230, 750, "And", Slot::None, true},
    {&WeatherActivity::TermperatureBack, "TermperatureBack", 6480, 1800, 1830, 1905, nullptr, Slot::None, true},
    {&WeatherActivity::PartlySunnyButton, "PartlySunnyButton", 120, 3840, 1830, 1905, "PartlySunny", Slot::Weather, true},
    {&WeatherActivity::WindyButton, "WindyButton", 2040, 3840, 1830, 1905, "Windy", Slot::Weather, true},
    {&WeatherActivity::CloudyButton, "CloudyButton", 3960, 3840, 1830, 1905, "Cloudy", Slot::Weather, true},
    {&WeatherActivity::RainyButton, "RainyButton", 5880, 3840, 1830, 1905, "Rainy", Slot::Weather, true},
    {&WeatherActivity::SnowyButton, "SnowyButton", 7800, 3840, 1830, 1905, "Snowy", Slot::Weather, true},
    {&WeatherActivity::SunnyButton, "SunnyButton", 9720, 3840, 1830, 1905, "Sunny", Slot::Weather, true},
    {&WeatherActivity::HotButton, "HotButton", 2040, 6000, 1830, 1905, "Hot", Slot::Temperature, true},
    {&WeatherActivity::WarmButton, "WarmButton", 3960, 6000, 1830, 1905, "Warm", Slot::Temperature, false},
    {&WeatherActivity::CoolButton, "CoolButton", 5880, 6000, 1830, 1905, "Cool", Slot::Temperature, true},
    {&WeatherActivity::ColdButton, "ColdButton", 7800, 6000, 1830, 1905, "Cold", Slot::Temperature, true},
}};

} // namespace

void WeatherActivity::designWeatherPanel()
{
    WeatherPickBack.placeDesigned(*this, QStringLiteral("WeatherPickBack"), 120, 120, 11650, 8270);
    for (const PanelImage& row : kPanel) {
        forms::Image& image = this->*row.image;
        image.placeDesigned(WeatherPickBack, QString::fromLatin1(row.name), row.left, row.top, row.width, row.height);
        // The reference is to a member of this window and not to a loop copy, so the handler can
        // use it after the loop has ended.
        if (row.slot != Slot::None)
            image.onClick = [this, &image] { Pick_Click(image); };
    }
    WhatIsTheWeatherBanner.onClick = [this] { WhatIsTheWeatherBanner_Click(); };
    TodaysWeatherBanner.onClick = [this] { TodaysWeatherBanner_Click(); };
    WeatherBack.onClick = [this] { WeatherBack_Click(); };
    AndButton.onClick = [this] { AndButton_Click(); };
    TermperatureBack.onClick = [this] { TermperatureBack_Click(); };
}

// Dresses every row that has a stem in the current language, then puts the panel at its place and
// shows it. With neither language the pictures stay as they are, but the panel still appears. The
// slots are left alone, so callers follow with blankSlots.
void WeatherActivity::LoadTheWeatherStuff()
{
    const weather::Language lang = language();
    if (lang != weather::Language::Neither) {
        // Picture names end in a lower-case "fr", unlike the code "FR" used for the language and
        // the pick sounds: "Windy" becomes WindyEN.bmp or Windyfr.bmp.
        const QString suffix = lang == weather::Language::English ? QStringLiteral("EN.bmp") : QStringLiteral("fr.bmp");
        for (const PanelImage& row : kPanel) {
            // The two slots have no stem to build a file name from; they get their pictures from
            // blankSlots and Pick_Click.
            if (!row.stem)
                continue;
            forms::Image& image = this->*row.image;
            // Of the rows here, just Warm lacks a French picture. It is hidden so that no missing
            // file is asked for, and switchLanguage shows it again for English.
            if (lang == weather::Language::French && !row.french)
                image.setVisible(false);
            else
                image.setPicture(LoadPictureFile(weather::kPictures + QLatin1String(row.stem) + suffix));
        }
    }
    WeatherPickBack.move(120, 120);
    WeatherPickBack.setVisible(true);
}

// Clears the two slot pictures and nothing else; the pick texts keep their values.
void WeatherActivity::blankSlots()
{
    const Picture blank = LoadPictureFile(kBlank);
    WeatherBack.setPicture(blank);
    TermperatureBack.setPicture(blank);
}

void WeatherActivity::TodaysWeatherButton_Click()
{
    // The season panel goes first, then the pictures are dressed and the slots emptied, so the
    // question is spoken over a panel ready for an answer.
    SeasonPickBack.setVisible(false);
    LoadTheWeatherStuff();
    blankSlots();
    playFor(kQuestion);
}

// Finds the button's row and copies its picture and stem to the matching slot. A click on
// RainyButton puts its picture in WeatherBack and "Rainy" in WeatherPickTXT. The other slot keeps
// its pick, and a second weather pick replaces the first.
void WeatherActivity::Pick_Click(forms::Image& button)
{
    for (const PanelImage& row : kPanel) {
        // Images are compared by address, not by content. Each image has one row, so at most one
        // row matches.
        if (&(this->*row.image) != &button)
            continue;
        // Whatever is not a weather row counts as temperature, so this must be called with pick
        // buttons alone; designWeatherPanel wires no others to it.
        const bool weatherSlot = row.slot == Slot::Weather;
        (weatherSlot ? WeatherBack : TermperatureBack).setPicture(button.picture());
        (weatherSlot ? WeatherPickTXT : TemperaturePickTXT).setText(QLatin1String(row.stem));
    }
}

void WeatherActivity::WhatIsTheWeatherBanner_Click()
{
    playFor(kQuestion);
}

void WeatherActivity::TodaysWeatherBanner_Click()
{
    playFor(kOpeningWords);
}

void WeatherActivity::AndButton_Click()
{
    playFor(kAnd);
}

void WeatherActivity::WeatherBack_Click()
{
    // The field holds the English stem in both languages and PickSound adds the language: "Rainy"
    // in French gives RainyFR.WAV. Before the first pick the field still holds "Weather", and the
    // file name is built from that word.
    const QString sound = weather::PickSound(WeatherPickTXT.text(), language());
    if (!sound.isEmpty())
        PlaySoundFile(sound);
}

void WeatherActivity::TermperatureBack_Click()
{
    // Works as the weather slot does, with "Temperature" as the text before the first pick.
    const QString sound = weather::PickSound(TemperaturePickTXT.text(), language());
    if (!sound.isEmpty())
        PlaySoundFile(sound);
}

} // namespace quillon
