// The weather window: its language file and switch, today's weather and temperature with the
// sentence spoken part by part, and the season panel with its draw and buttons, in English and
// French.
#include "app/DockBar.h"
#include "support/TestProgram.h"
#include "classroom/CountDownTimer.h"
#include "classroom/WeatherActivity.h"

namespace quillon::test {
namespace {

using weather::Language;

// Works the weather window through its buttons and compares pictures, texts, the saved language
// file and the sounds asked for. The language read from that file at opening decides the button
// pictures and the phrases, and a switch writes it back at once. Picks and the drawn season are
// held as text, which lets them outlast a change of language. Each sound is logged with the path
// requested and the file used, and the default sound in the second place means there was no phrase
// for that request. Tests clear the log before counting a new run of sounds. The last test covers
// the season shuffle alone, with fixed draws.
const QString kLanguageFile = QStringLiteral("\\ResourceFiles\\TheWeather\\LanguageChoiceTXT.txt");
const QString kPictures = QStringLiteral("\\ResourceFiles\\TheWeather\\");
// The picture that stands in both sentence slots until something is picked.
const QString kBlank = QStringLiteral("\\ResourceFiles\\TheWeather\\BLANK.bmp");

// Adds the opening of the window and short ways to read the latest sound and the picture an image
// shows.
class Weather : public ProgramFixture {
protected:
    // The file has to be written before the window is fetched, since the window takes its language
    // from it when it opens.
    WeatherActivity& open(const QByteArray& languageFile)
    {
        writeBytes(kLanguageFile, languageFile);
        WeatherActivity& window = forms::the<WeatherActivity>();
        window.Show();
        return window;
    }
    // Gives an empty string when nothing has been played, because asking an empty log for its last
    // entry is not allowed.
    QString lastSound() const { return played.empty() ? QString() : played.back().relative; }
    static QString shown(const forms::Image& image) { return image.picture().path; }
};

TEST_F(Weather, OpensOnTheSeasonPanelInTheSavedLanguage)
{
    // An empty file falls back to English, and with two lines the last one wins, so FR then EN
    // opens in English. The match is case-sensitive: "fr" is kept as it stands, counts as neither
    // language and leaves both language buttons in view. A null banner means the design picture is
    // still there.
    const struct {
        const char* file;
        const char* language;
        bool english, french; // the language buttons in view
        const char* banner;   // the season question's picture
    } cases[] = {
        {"EN\r\n", "EN", true, false, "WhatSeasonIsItEN.bmp"},
        {"FR\r\n", "FR", false, true, "WhatSeasonIsItfr.bmp"},
        {"", "EN", true, false, "WhatSeasonIsItEN.bmp"},
        {"FR\r\nEN\r\n", "EN", true, false, "WhatSeasonIsItEN.bmp"},
        // One line is one item: "EN,FR" is neither language, and the design pictures stay.
        {"EN,FR\r\n", "EN,FR", true, true, nullptr},
        {"fr\r\n", "fr", true, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        WeatherActivity& w = open(c.file);
        EXPECT_EQ(w.LanguageTXT.text(), QLatin1String(c.language));
        EXPECT_EQ(w.EN.visible(), c.english);
        EXPECT_EQ(w.FR.visible(), c.french);
        EXPECT_EQ(w.width(), 14295);
        EXPECT_EQ(w.height(), 9285);
        EXPECT_TRUE(w.SeasonPickBack.visible());
        EXPECT_FALSE(w.WeatherPickBack.visible());
        // The season is drawn at opening, so the test can only ask that it be a known one.
        EXPECT_TRUE(weather::SeasonNamed(w.SeasonChoiceTXT.text()));
        EXPECT_EQ(w.SeasonList.size(), 4);
        EXPECT_EQ(shown(w.SeasonQuestionBanner),
                  c.banner ? kPictures + QLatin1String(c.banner) : QStringLiteral(":/design/TheWeatherV3/SeasonQuestionBanner.pixels"));
        EXPECT_TRUE(played.empty());
        forms::Registry::instance().reset();
    }
}

TEST_F(Weather, EachSwitchSpeaksSavesAndRedressesTheSeasonPanel)
{
    WeatherActivity& w = open("EN\r\n");
    // Remembered because the switch must translate the season already on show, not draw another.
    const QString season = w.SeasonChoiceTXT.text();

    // The visible language button names the current language, and clicking it moves to the other
    // one. EN is therefore the button that leads to French.
    w.EN.onClick();
    EXPECT_EQ(w.LanguageTXT.text(), QStringLiteral("FR"));
    EXPECT_EQ(lastSound(), QStringLiteral("\\SoundEffects\\French_language_selected.WAV"));
    // The file changes with the switch itself, without waiting for the window to close.
    EXPECT_EQ(bytesOf(kLanguageFile), QByteArray("FR\r\n"));
    EXPECT_TRUE(w.FR.visible());
    EXPECT_FALSE(w.EN.visible());
    EXPECT_EQ(shown(w.WinterButton), kPictures + QStringLiteral("WinterfrButton.bmp"));
    EXPECT_EQ(shown(w.SeasonBack), kPictures + weather::ForLanguage(weather::SeasonNamed(season)->picture, Language::French));
    EXPECT_EQ(w.SeasonChoiceTXT.text(), season);
    EXPECT_FALSE(w.WeatherPickBack.visible()) << "the weather panel waits until it is brought into view";
    // French has no warm button in view; switching back to English brings it out again.
    EXPECT_FALSE(w.WarmButton.visible());

    w.FR.onClick();
    EXPECT_EQ(w.LanguageTXT.text(), QStringLiteral("EN"));
    EXPECT_EQ(lastSound(), QStringLiteral("\\SoundEffects\\English_language_selected.WAV"));
    EXPECT_EQ(bytesOf(kLanguageFile), QByteArray("EN\r\n"));
    EXPECT_TRUE(w.EN.visible());
    EXPECT_TRUE(w.WarmButton.visible());
    // One announcement for each switch and nothing besides.
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(Weather, ExitSavesTheLanguageAndTheCloseBoxDoesNot)
{
    WeatherActivity& w = open("EN\r\n");
    // Setting the text directly bypasses the switch and its save, so the file still holds EN and
    // shows whether closing writes anything.
    w.LanguageTXT.setText(QStringLiteral("FR"));
    w.Close(forms::CloseReason::User);
    EXPECT_EQ(bytesOf(kLanguageFile), QByteArray("EN\r\n"));
    // Lets the first window finish closing, so the next open gets a new one that reads the file
    // again.
    settle();

    WeatherActivity& again = open("EN\r\n");
    again.LanguageTXT.setText(QStringLiteral("FR"));
    again.ExitButton.onClick();
    EXPECT_EQ(bytesOf(kLanguageFile), QByteArray("FR\r\n"));
    settle();
    EXPECT_EQ(forms::find<WeatherActivity>(), nullptr);
    // A new window starts with the placeholder word "Weather" in place of a pick.
    EXPECT_EQ(forms::the<WeatherActivity>().WeatherPickTXT.text(), QStringLiteral("Weather"));
}

TEST_F(Weather, TheDockShowsTheWeatherAndTheTimer)
{
    DockBar& dock = forms::the<DockBar>();
    dock.WeatherButton.onClick();
    dock.TimerButton.onClick();
    ASSERT_TRUE(forms::find<WeatherActivity>());
    ASSERT_TRUE(forms::find<CountDownTimer>());
    EXPECT_TRUE(forms::find<WeatherActivity>()->visible());
    EXPECT_TRUE(forms::find<CountDownTimer>()->visible());
    // Neither launch may put up a message or record a failure.
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(failures.empty());
}

// ---- Today's weather and temperature

TEST_F(Weather, TodaysWeatherIsDressedBlankedAndAsked)
{
    for (const char* language : {"EN", "FR"}) {
        SCOPED_TRACE(language);
        const bool french = QLatin1String(language) == QLatin1String("FR");
        WeatherActivity& w = open(QByteArray(language) + "\r\n");
        w.TodaysWeatherButton.onClick();
        EXPECT_FALSE(w.SeasonPickBack.visible());
        EXPECT_TRUE(w.WeatherPickBack.visible());
        // Picture names end in "fr" for French but "EN" for English, while the sound names below
        // take the language code as it is.
        EXPECT_EQ(shown(w.SunnyButton), kPictures + (french ? QStringLiteral("Sunnyfr.bmp") : QStringLiteral("SunnyEN.bmp")));
        EXPECT_EQ(shown(w.AndButton), kPictures + (french ? QStringLiteral("Andfr.bmp") : QStringLiteral("AndEN.bmp")));
        EXPECT_EQ(w.WarmButton.visible(), !french);
        // Both slots start blank in either language, since nothing has been picked yet.
        EXPECT_EQ(shown(w.WeatherBack), kBlank);
        EXPECT_EQ(shown(w.TermperatureBack), kBlank);
        EXPECT_EQ(lastSound(), QStringLiteral("\\SoundEffects\\WeatherSounds\\What_is_the_weather_like_today%1.WAV")
                                   .arg(QLatin1String(language)));
        forms::Registry::instance().reset();
    }
}

TEST_F(Weather, APickFillsItsSlotAndTheSentenceIsSpokenPartByPart)
{
    WeatherActivity& w = open("EN\r\n");
    w.TodaysWeatherButton.onClick();
    w.WeatherBack.onClick();
    w.TermperatureBack.onClick();
    // The question asked by the button comes first, followed by one sound for each slot clicked.
    ASSERT_EQ(played.size(), 3u);
    // The phrase name is built from the slot's text and the language. The unpicked slot still
    // reads "Weather", which gives WeatherEN.WAV, and the request falls back to the default sound.
    EXPECT_EQ(played[1].relative, QStringLiteral("\\SoundEffects\\WeatherSounds\\WeatherEN.WAV"));
    EXPECT_EQ(played[1].file, kDefaultSound) << "no phrase for a slot not yet picked";
    EXPECT_EQ(played[2].file, kDefaultSound);

    w.RainyButton.onClick();
    // The second weather pick replaces the first, so Sunny and not Rainy must be shown and later
    // spoken.
    w.SunnyButton.onClick();
    w.ColdButton.onClick();
    EXPECT_EQ(played.size(), 3u) << "a pick plays nothing";
    EXPECT_EQ(shown(w.WeatherBack), kPictures + QStringLiteral("SunnyEN.bmp"));
    EXPECT_EQ(shown(w.TermperatureBack), kPictures + QStringLiteral("ColdEN.bmp"));
    EXPECT_EQ(w.WeatherPickTXT.text(), QStringLiteral("Sunny"));
    EXPECT_EQ(w.TemperaturePickTXT.text(), QStringLiteral("Cold"));

    // From here the log holds just the sentence, so it can be compared whole and in click order.
    played.clear();
    w.TodaysWeatherBanner.onClick();
    w.WeatherBack.onClick();
    w.AndButton.onClick();
    w.TermperatureBack.onClick();
    w.WhatIsTheWeatherBanner.onClick();
    QStringList spoken;
    for (const PlayedSound& sound : played) {
        spoken << sound.relative;
        // A path that looks right is not enough; the phrase must also have been found and not
        // replaced by the default sound.
        EXPECT_NE(sound.file, kDefaultSound) << sound.relative.toStdString();
    }
    EXPECT_EQ(spoken, (QStringList{QStringLiteral("\\SoundEffects\\WeatherSounds\\Todays_weather_isEN.WAV"),
                                   QStringLiteral("\\SoundEffects\\WeatherSounds\\SunnyEN.WAV"),
                                   QStringLiteral("\\SoundEffects\\AND.WAV"),
                                   QStringLiteral("\\SoundEffects\\WeatherSounds\\ColdEN.WAV"),
                                   QStringLiteral("\\SoundEffects\\WeatherSounds\\What_is_the_weather_like_todayEN.WAV")}));
}

TEST_F(Weather, ASwitchWithTheWeatherInViewBlanksTheSlotsAndKeepsThePicks)
{
    WeatherActivity& w = open("EN\r\n");
    w.TodaysWeatherButton.onClick();
    // Both picks are made in English, so the French phrases further down can only come from the
    // kept pick texts.
    w.WindyButton.onClick();
    w.WarmButton.onClick();

    w.EN.onClick();
    EXPECT_TRUE(w.WeatherPickBack.visible());
    EXPECT_TRUE(w.SeasonPickBack.visible()) << "dressed beneath the weather panel";
    // Only the pictures are cleared. The slots look empty, yet clicking them still speaks Windy
    // and Warm.
    EXPECT_EQ(shown(w.WeatherBack), kBlank);
    EXPECT_EQ(shown(w.TermperatureBack), kBlank);
    EXPECT_EQ(shown(w.WindyButton), kPictures + QStringLiteral("Windyfr.bmp"));
    EXPECT_FALSE(w.WarmButton.visible());

    played.clear();
    w.TodaysWeatherBanner.onClick();
    w.WeatherBack.onClick();
    w.AndButton.onClick();
    w.TermperatureBack.onClick();
    ASSERT_EQ(played.size(), 4u);
    // The French file names do not simply mirror the English ones: the opening phrase has a name
    // of its own, and the joining word is ANDFR.WAV where English uses plain AND.WAV.
    EXPECT_EQ(played[0].relative, QStringLiteral("\\SoundEffects\\The_weatherisFR1.WAV"));
    EXPECT_EQ(played[1].relative, QStringLiteral("\\SoundEffects\\WeatherSounds\\WindyFR.WAV"));
    EXPECT_EQ(played[2].relative, QStringLiteral("\\SoundEffects\\ANDFR.WAV"));
    // Warm is still spoken in French although its button is hidden there, because the pick was
    // made before the switch.
    EXPECT_EQ(played[3].relative, QStringLiteral("\\SoundEffects\\WeatherSounds\\WarmFR.WAV"));
    for (const PlayedSound& sound : played)
        EXPECT_NE(sound.file, kDefaultSound) << sound.relative.toStdString();

    w.FR.onClick();
    EXPECT_TRUE(w.WarmButton.visible());
    EXPECT_EQ(shown(w.WindyButton), kPictures + QStringLiteral("WindyEN.bmp"));
}

TEST_F(Weather, NeitherLanguagePicksSilently)
{
    // Any text other than EN or FR would do here; the window opens with it but has no phrases or
    // pictures to match.
    WeatherActivity& w = open("Deutsch\r\n");
    w.TodaysWeatherButton.onClick();
    w.HotButton.onClick();
    EXPECT_EQ(w.TemperaturePickTXT.text(), QStringLiteral("Hot"));
    // The slot takes the hot button's design picture, as there is no language to choose a picture
    // file by.
    EXPECT_EQ(shown(w.TermperatureBack), QStringLiteral(":/design/TheWeatherV3/HotButton.pixels"));
    w.TermperatureBack.onClick();
    w.AndButton.onClick();
    w.SeasonBack.onClick();
    w.SummerButton.onClick();
    EXPECT_EQ(w.SeasonChoiceTXT.text(), QStringLiteral("Summer"));
    // Covers every click above, the question asked by the weather button included. The picks are
    // recorded, but nothing is spoken.
    EXPECT_TRUE(played.empty());
}

// ---- Seasons

TEST_F(Weather, EachSeasonButtonShowsAndSpeaksItsSeason)
{
    // Buttons are held as pointers to members, so one table serves the same window in both
    // languages. Names are spelled out in full because they are not regular: French Spring speaks
    // Springfr2.WAV, where the other seasons end in plain "fr".
    const struct {
        forms::Image WeatherActivity::*button;
        const char* season;
        const char* pictureEN;
        const char* pictureFR;
        const char* phraseEN;
        const char* phraseFR;
    } cases[] = {
        {&WeatherActivity::WinterButton, "Winter", "WinterEN.bmp", "Winterfr.bmp", "WinterEN.WAV", "Winterfr.WAV"},
        {&WeatherActivity::SpringButton, "Spring", "SpringEN.bmp", "Springfr.bmp", "SpringEN.WAV", "Springfr2.WAV"},
        {&WeatherActivity::SummerButton, "Summer", "SummerEN.bmp", "Summerfr.bmp", "SummerEN.WAV", "Summerfr.WAV"},
        {&WeatherActivity::FallButton, "Fall", "FallEN.bmp", "Fallfr.bmp", "FallEN.WAV", "Fallfr.WAV"},
    };
    WeatherActivity& w = open("EN\r\n");
    for (bool french : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.season);
            // Leaves exactly two sounds to count: one from the season button and one from clicking
            // the season picture, both the same phrase.
            played.clear();
            (w.*c.button).onClick();
            const QString phrase = QStringLiteral("\\SoundEffects\\WeatherSounds\\") + QLatin1String(french ? c.phraseFR : c.phraseEN);
            EXPECT_EQ(w.SeasonChoiceTXT.text(), QLatin1String(c.season));
            EXPECT_EQ(shown(w.SeasonBack), kPictures + QLatin1String(french ? c.pictureFR : c.pictureEN));
            w.SeasonBack.onClick();
            ASSERT_EQ(played.size(), 2u);
            EXPECT_EQ(played[0].relative, phrase);
            EXPECT_EQ(played[1].relative, phrase);
            EXPECT_NE(played[0].file, kDefaultSound);
        }
        // Moves the window from English to French between the two rounds.
        w.EN.onClick();
    }
}

TEST_F(Weather, WhatSeasonDrawsAgainAndAsksTheQuestion)
{
    WeatherActivity& w = open("FR\r\n");
    // Brings the weather panel forward first, so the first draw must also turn the window back to
    // the seasons.
    w.TodaysWeatherButton.onClick();
    QSet<QString> drawn;
    // If the seasons were equally likely, a given one would be missed in all 40 draws with a
    // chance of 0.75 to the 40th power, about 1 in 100,000.
    for (int i = 0; i < 40; ++i) {
        played.clear();
        w.WhatSeasonButton.onClick();
        EXPECT_FALSE(w.WeatherPickBack.visible());
        EXPECT_TRUE(w.SeasonPickBack.visible());
        const weather::Season* season = weather::SeasonNamed(w.SeasonChoiceTXT.text());
        ASSERT_TRUE(season);
        // Entry 1 of a season's pictures is the French one.
        EXPECT_EQ(shown(w.SeasonBack), kPictures + season->picture[1]);
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].relative, QStringLiteral("\\SoundEffects\\What_is_the_seasonfr.WAV"));
        // The set ignores repeats, so its size is the number of different seasons seen.
        drawn.insert(season->name);
    }
    EXPECT_EQ(drawn.size(), 4) << "every season comes up";
}

TEST(WeatherRules, TheShuffleSwapsEachPositionWithADrawnPartnerTwice)
{
    // A draw becomes a position by multiplying by the list's length and dropping the fraction: 0.8
    // * 4 = 3.2 gives 3, and 0.3 * 4 = 1.2 gives 1.
    QStringList list{QStringLiteral("Winter"), QStringLiteral("Spring"), QStringLiteral("Summer"), QStringLiteral("Fall")};
    // Partners 3, 0, 0, 3 in the first pass; each position itself in the second.
    const std::vector<double> draws{0.8, 0.1, 0.0, 0.99, 0.0, 0.3, 0.5, 0.75};
    // Counts the draws used. Two passes over four positions need exactly eight, which is also all
    // the table holds, so a change that draws more often would read past its end.
    std::size_t next = 0;
    weather::RandomItUp(list, [&] { return draws[next++]; });
    EXPECT_EQ(next, 8u);
    // Pass 1: swap(0,3) W S Su F -> F S Su W; swap(1,0) -> S F Su W; swap(2,0) -> Su F S W; swap(3,3).
    // Pass 2: swap(0,0); swap(1,1); swap(2,2); swap(3,3).
    EXPECT_EQ(list, (QStringList{QStringLiteral("Summer"), QStringLiteral("Fall"), QStringLiteral("Spring"), QStringLiteral("Winter")}));
    // The edges of the ranges: 0.2499 * 4 = 0.9996 still gives 0, 0.25 gives exactly 1, and 0.9999
    // gives 3, so draws below 1 stay inside the list.
    EXPECT_EQ(weather::DrawnPosition(0.0, 4), 0);
    EXPECT_EQ(weather::DrawnPosition(0.2499, 4), 0);
    EXPECT_EQ(weather::DrawnPosition(0.25, 4), 1);
    EXPECT_EQ(weather::DrawnPosition(0.9999, 4), 3);
}

} // namespace
} // namespace quillon::test
