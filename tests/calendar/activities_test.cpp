// The calendar's activities: each start, the weekday, month and day steps in both languages
// with what they speak, the day reveal, Show All and the hand-off to the place-value board.
#include "calendar/PlaceValueBoard.h"
#include "calendar/TalkingCalendar.h"
#include "support/TestProgram.h"

#include <functional>

namespace quillon::test {
namespace {

// Relative to the program's root, with a leading backslash and Windows separators, the same form
// art() and spoken() give their paths. openOn() writes this file before it asks for the calendar.
const QString kLanguageFile = QStringLiteral("\\ResourceFiles\\Calendar\\LanguageSelect.txt");

// Plain concatenation, so `file` must not start with a separator; a subfolder goes inside it, as
// in "Weekday\\Saturday_EN.bmp". Tests compare the result with picture().path as exact text, so
// letter case and the kind of slash count.
QString art(const QString& file)
{
    return QStringLiteral("\\ResourceFiles\\Calendar\\") + file;
}

// The argument carries the language folder too: "ENVersion\\3.WAV" is the number 3 in English. The
// result is compared with the `relative` path of a played sound.
QString spoken(const QString& file)
{
    return QStringLiteral("\\ResourceFiles\\Calendar\\SoundFiles\\") + file;
}

class CalendarActivities : public ProgramFixture {
protected:
    // The clock and the language file are set before the form is asked for, so that a calendar
    // opened by this call starts from them. A test that needs a second calendar in one run has to
    // reset the registry first, as the reveal test does. `language` includes the line end.
    TalkingCalendar& openOn(QDate day, const QByteArray& language = "EN\r\n")
    {
        setNow(QDateTime(day, QTime(9, 0)));
        writeBytes(kLanguageFile, language);
        return forms::the<TalkingCalendar>();
    }

    // The question the class sees: the topmost banner shown at the question spot.
    static QString seenQuestion(const TalkingCalendar& c)
    {
        // The list runs from front to back, and the first banner that passes the check wins.
        // Changing the order changes the answer whenever two banners are shown at the spot
        // together.
        for (const forms::Image* banner :
             {&c.WhatWeekDayWasTOMORROW, &c.WhatIsTOMORROWBanner, &c.WhatIsYESTERDAYBanner, &c.WhatWeekDayWasYesterday,
              &c.WhatMonthBanner, &c.WhatdayofweekBanner, &c.WhatIsTodayBanner}) {
            // Being visible is not enough: a banner shown elsewhere is not the question, so its
            // position must match as well.
            if (banner->visible() && banner->left() == 8760 && banner->top() == 480)
                return banner->name();
        }
        return QStringLiteral("none");
    }

    // Searches by the text in the cell. With the 1st of December 2026 in cell 2, day 17 is found
    // in cell 18. A day that no cell shows gives -1, and callers use the result straight as an
    // index, so they must ask only for days of the month on show.
    static int cellOfDay(const TalkingCalendar& c, int day)
    {
        for (int i = 0; i < TalkingCalendar::kCells; ++i) {
            if (c.txtDay[static_cast<std::size_t>(i)] == QString::number(day))
                return i;
        }
        return -1;
    }

    // The days shown in yellow.
    static QList<int> yellowDays(const TalkingCalendar& c)
    {
        // A day counts by the folder in its picture's path, so "QuestionYellow.bmp" is not taken
        // for a yellow day. The list is in cell order, and a blank cell with a yellow picture
        // would show up as 0, which makes the exact list comparisons fail.
        QList<int> days;
        for (int i = 0; i < TalkingCalendar::kCells; ++i) {
            if (c.Day[i].picture().path.contains(QStringLiteral("YellowDays")))
                days << c.txtDay[static_cast<std::size_t>(i)].toInt();
        }
        return days;
    }

    // Gives the latest sound only, or an empty string before the first. Tests that expect silence
    // look at `played` itself, since an older sound would still be returned here.
    QString lastSound() const { return played.empty() ? QString() : played.back().relative; }
};

// The clicks follow the order of the questions, and each step builds on the one before. After each
// click the test checks which question is up and whether anything was spoken.
TEST_F(CalendarActivities, TodayInEnglishAsksWeekdayMonthThenNumber)
{
    TalkingCalendar& c = openOn(QDate(2026, 12, 17));
    c.WhatIsTodayButton.onClick();
    EXPECT_TRUE(c.TodayActivityBack.visible());
    EXPECT_EQ(c.TodayActivityBack.left(), 8760);
    EXPECT_FALSE(c.STARTBANNER.visible());
    EXPECT_TRUE(c.ShowTheDateButton.visible());
    EXPECT_EQ(c.CalendarBack.picture().path, art(QStringLiteral("CalendarBacks\\CalendarBackGrey.bmp")));
    EXPECT_EQ(c.TodayBanner.picture().path, art(QStringLiteral("TodayBanner_EN.bmp")));
    EXPECT_FALSE(c.WeekdayBanner.visible());
    EXPECT_EQ(seenQuestion(c), QStringLiteral("WhatdayofweekBanner"));
    EXPECT_TRUE(played.empty());

    // Any weekday is taken, silently.
    c.Sat.onClick();
    EXPECT_TRUE(c.WeekdayBanner.visible());
    // 17 December 2026 is a Thursday, yet the sentence and the coloured column both show the
    // Saturday that was clicked: the pick is kept, not corrected.
    EXPECT_EQ(c.WeekdayBanner.picture().path, art(QStringLiteral("Weekday\\Saturday_EN.bmp")));
    EXPECT_EQ(c.CalendarBack.picture().path, art(QStringLiteral("CalendarBacks\\Saturdays.bmp")));
    EXPECT_EQ(seenQuestion(c), QStringLiteral("WhatMonthBanner"));
    EXPECT_TRUE(played.empty());

    c.MonthNamesBanner.onClick();
    EXPECT_TRUE(c.MonthBanner.visible());
    EXPECT_EQ(c.MonthBanner.picture().path, art(QStringLiteral("MonthBanners\\December_EN.bmp")));
    EXPECT_EQ(seenQuestion(c), QStringLiteral("WhatIsTodayBanner"));
    // Nothing had been played up to this click, so the month's name is the first sound of the
    // activity.
    EXPECT_EQ(lastSound(), spoken(QStringLiteral("ENVersion\\December_EN.WAV")));

    // A wrong cell still completes the sentence with today; its own number is spoken.
    c.Day[cellOfDay(c, 3)].onClick();
    EXPECT_EQ(yellowDays(c), QList<int>{17});
    EXPECT_EQ(c.DayNumber.picture().path, art(QStringLiteral("Days\\17.bmp")));
    EXPECT_TRUE(c.DayNumber.visible());
    EXPECT_EQ(c.TheYearBanner.picture().path, art(QStringLiteral("Years\\2026.bmp")));
    EXPECT_TRUE(c.Comma.visible());
    EXPECT_TRUE(c.Period.visible());
    EXPECT_EQ(lastSound(), spoken(QStringLiteral("ENVersion\\3.WAV")));
    EXPECT_TRUE(failures.empty());
}

// In French the number is asked before the month, so the month click comes last here and leaves
// the question spot empty. From the 17th, the day asked about is Wednesday the 16th.
TEST_F(CalendarActivities, YesterdayInFrenchAsksWeekdayNumberThenMonth)
{
    TalkingCalendar& c = openOn(QDate(2026, 12, 17), "FR\r\n");
    c.WhatWasYesterdayButton.onClick();
    EXPECT_EQ(seenQuestion(c), QStringLiteral("WhatWeekDayWasYesterday"));
    EXPECT_EQ(c.YesterdayBanner.left(), 720);
    EXPECT_FALSE(c.WasBanner.visible());
    EXPECT_TRUE(c.LeBannerFRYESTERDAY.visible());
    // Until the reveal, the day asked about wears a question picture while today keeps its plain
    // one. That picture is outside the YellowDays folder, so yellowDays() finds the 16th only
    // after a cell is clicked.
    EXPECT_EQ(c.Day[cellOfDay(c, 16)].picture().path, art(QStringLiteral("QuestionYellow.bmp")));
    EXPECT_EQ(c.Day[cellOfDay(c, 17)].picture().path, art(QStringLiteral("17.bmp")));

    c.Wed.onClick();
    EXPECT_EQ(c.WeekdayBannerYESTERDAY.picture().path, art(QStringLiteral("Weekday\\Wednesday_FR.bmp")));
    // The French column picture has an _FR ending, while the English one, "Saturdays.bmp", has
    // none. The weekday word pictures carry an ending in both languages.
    EXPECT_EQ(c.CalendarBack.picture().path, art(QStringLiteral("CalendarBacks\\Wednesdays_FR.bmp")));
    EXPECT_EQ(seenQuestion(c), QStringLiteral("WhatIsYESTERDAYBanner"));

    c.Day[0].onClick(); // a blank cell: the sentence completes, nothing is spoken
    EXPECT_EQ(yellowDays(c), QList<int>{16});
    EXPECT_EQ(c.DayNumberYESTERDAY.picture().path, art(QStringLiteral("Days\\16.bmp")));
    EXPECT_FALSE(c.CommaYESTERDAY.visible());
    EXPECT_TRUE(c.PeriodYESTERDAY.visible());
    EXPECT_EQ(seenQuestion(c), QStringLiteral("WhatMonthBanner"));
    // The start, the weekday and the blank cell have all been silent, so the sound checked below
    // can only come from the month click.
    EXPECT_TRUE(played.empty());

    c.MonthNamesBanner.onClick();
    EXPECT_EQ(c.MonthBannerYESTERDAY.picture().path, art(QStringLiteral("MonthBanners\\December_FR.bmp")));
    EXPECT_EQ(seenQuestion(c), QStringLiteral("none"));
    EXPECT_EQ(lastSound(), spoken(QStringLiteral("FRVersion\\December_FR.WAV")));

    // The weekday picked stays, in the other language.
    c.FR_Click();
    // Called while French is on, FR_Click() leads to the English pictures, so it works as a switch
    // between the two. The day clicked next is spoken in English too.
    EXPECT_EQ(c.WeekdayBannerYESTERDAY.picture().path, art(QStringLiteral("Weekday\\Wednesday_EN.bmp")));
    c.Day[cellOfDay(c, 9)].onClick();
    EXPECT_EQ(lastSound(), spoken(QStringLiteral("ENVersion\\9.WAV")));
    EXPECT_TRUE(failures.empty());
}

// Each activity in each language, its sentence filled: every word lies inside the panel, clear
// of the panel's drawn frame.
class CalendarSentences : public CalendarActivities, public testing::WithParamInterface<const char*> {};

// The parameter is the bare language code, and the line end is added before it goes into the file.
// The three activities run one after another on the same calendar, so each start also has to cope
// with what the last one left behind.
TEST_P(CalendarSentences, StayInsideTheirPanels)
{
    TalkingCalendar& c = openOn(QDate(2026, 12, 18), QByteArray(GetParam()) + "\r\n"); // "vendredi", "décembre"
    // The members are references, so the rows act on the live controls of `c` and must not outlive
    // it. The name is there for failure messages.
    const struct {
        const char* activity;
        forms::Image& start;
        forms::PictureBox& panel;
    } activities[] = {
        {"Today", c.WhatIsTodayButton, c.TodayActivityBack},
        {"Yesterday", c.WhatWasYesterdayButton, c.YesterdayActivityBack},
        {"Tomorrow", c.WhatIsTomorrowButton, c.TomorrowActivityBack},
    };
    constexpr int kFrame = 5; // pixels
    for (const auto& a : activities) {
        a.start.onClick();
        c.Fri.onClick();
        // The English walk above asks for the month before the number and the French one the other
        // way round. Clicking the day on both sides of the month click fills the sentence under
        // either order.
        c.Day[cellOfDay(c, 18)].onClick();
        c.MonthNamesBanner.onClick();
        c.Day[cellOfDay(c, 18)].onClick();

        // Words are placed relative to their panel, so the panel's rectangle is moved to 0, 0
        // before the frame is taken off each side. A panel 300 pixels wide leaves x from 5 to 294.
        const QRect inside = QRect(QPoint(0, 0), PlaceOf(a.panel).size()).adjusted(kFrame, kFrame, -kFrame, -kFrame);
        int words = 0;
        for (const forms::Control* word : c.controls()) {
            // Only controls sitting directly in this panel count. Hidden ones are passed over
            // because they are not part of the sentence in this language.
            if (word->container() != &a.panel || !word->visible())
                continue;
            ++words;
            EXPECT_TRUE(inside.contains(PlaceOf(*word))) << a.activity << ": " << word->name().toStdString();
        }
        // Without a minimum, a panel with no visible words would pass, as the loop above would
        // have nothing to check.
        EXPECT_GE(words, 7) << a.activity;
    }
    EXPECT_TRUE(failures.empty());
}

// Where `word` is drawn in the window as the class sees it: the pixels that change when it is
// hidden, those passing `inked` only.
QRect drawnInk(TalkingCalendar& c, forms::Image& word, const std::function<bool(QColor)>& inked)
{
    // The window is painted with and without the word, and nothing else may change between the
    // two, or it would be counted as ink. Parts of the word covered by another control make no
    // difference and so are left out. The word has to be visible on entry, because it is left
    // visible at the end.
    const QImage shown = PaintedWindow(c);
    word.setVisible(false);
    const QImage without = PaintedWindow(c);
    word.setVisible(true);
    QRect ink;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            // Each pixel that passes widens the rectangle: ink at (10, 5) and (12, 9) gives one 3
            // wide and 5 high. If none passes, the result stays empty, which callers check before
            // using its edges.
            if (shown.pixel(x, y) != without.pixel(x, y) && inked(shown.pixelColor(x, y)))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The sentence's comma and full stop are marks a class can see, standing on the year's line:
// the full stop after the year, the comma between the number and the year.
TEST_P(CalendarSentences, PunctuationStandsOnTheYearsLine)
{
    const bool english = QByteArray(GetParam()) == "EN";
    TalkingCalendar& c = openOn(QDate(2026, 12, 18), QByteArray(GetParam()) + "\r\n");
    const struct {
        const char* activity;
        forms::Image& start;
        forms::PictureBox& panel;
        forms::Image& number;
        forms::Image& comma;
        forms::Image& year;
        forms::Image& period;
    } activities[] = {
        {"Today", c.WhatIsTodayButton, c.TodayActivityBack, c.DayNumber, c.Comma, c.TheYearBanner, c.Period},
        {"Yesterday", c.WhatWasYesterdayButton, c.YesterdayActivityBack, c.DayNumberYESTERDAY, c.CommaYESTERDAY, c.TheYearBannerYESTERDAY,
         c.PeriodYESTERDAY},
        {"Tomorrow", c.WhatIsTomorrowButton, c.TomorrowActivityBack, c.DayNumberTOMORROW, c.CommaTOMORROW, c.TheYearBannerTOMMORROW,
         c.PeriodTOMORROW},
    };
    const auto any = [](QColor) { return true; };
    // Lightness runs from 0 for black to 255 for white, so only dark pixels pass.
    const auto digits = [](QColor pixel) { return pixel.lightness() < 90; }; // the year's ink, not its frame
    for (const auto& a : activities) {
        SCOPED_TRACE(a.activity);
        Click(a.start);
        Click(c.Fri);
        Click(c.MonthNamesBanner);
        Click(c.Day[cellOfDay(c, 18)]);
        // Has to come before drawnInk(), which hides the word and then shows it again whatever its
        // state was.
        ASSERT_TRUE(a.period.visible());
        const QRect year = drawnInk(c, a.year, digits);
        const QRect stop = drawnInk(c, a.period, any);
        ASSERT_FALSE(year.isEmpty());
        ASSERT_FALSE(stop.isEmpty());
        // A dot in proportion to the year's figures, its foot on their line, after them.
        EXPECT_GE(stop.height() * 5, year.height()) << stop.height() << " of " << year.height();
        // Width is measured against the year's height as well, so a thin stroke does not pass for
        // a dot. With figures 40 pixels high, the stop must be at least 8 pixels both ways.
        EXPECT_GE(stop.width() * 5, year.height());
        EXPECT_NEAR(stop.bottom(), year.bottom(), 2);
        EXPECT_GT(stop.left(), year.right());
        if (english) {
            ASSERT_TRUE(a.comma.visible());
            const QRect comma = drawnInk(c, a.comma, any);
            ASSERT_FALSE(comma.isEmpty());
            EXPECT_GE(comma.height() * 3, year.height()) << comma.height() << " of " << year.height();
            // The ink is in window pixels but the number's place is relative to its panel, so the
            // panel's corner is added. A number ending at 100 in a panel that starts at 500 ends
            // at 600 in the window.
            EXPECT_GT(comma.left(), PlaceOf(a.number).translated(PlaceOf(a.panel).topLeft()).right());
            EXPECT_LT(comma.right(), year.left());
            EXPECT_LT(comma.top(), year.bottom());
            // Downwards is larger, so with the line before this asks the comma to cross the line
            // the figures stand on, starting above it and ending below.
            EXPECT_GT(comma.bottom(), year.bottom());
        }
    }
    EXPECT_TRUE(failures.empty());
}

// Both sentence tests run once per language, and the code itself becomes the ending of the test's
// name.
INSTANTIATE_TEST_SUITE_P(Languages, CalendarSentences, testing::Values("EN", "FR"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The dates sit at the edges of a month, where a wrong step would show: Tomorrow on the 1st marks
// the 2nd, Yesterday on the 31st marks the 30th, and 28 February 2024 leads to the 29th because
// 2024 is a leap year.
TEST_F(CalendarActivities, TheRevealMarksTheDayAskedAbout)
{
    const struct {
        QDate day;
        void (TalkingCalendar::*start)();
        int yellow;
    } cases[] = {
        {QDate(2026, 12, 1), &TalkingCalendar::WhatIsTodayButton_Click, 1},
        {QDate(2026, 12, 1), &TalkingCalendar::WhatIsTomorrowButton_Click, 2},
        {QDate(2026, 12, 31), &TalkingCalendar::WhatIsTodayButton_Click, 31},
        {QDate(2026, 12, 31), &TalkingCalendar::WhatWasYesterdayButton_Click, 30},
        {QDate(2026, 12, 17), &TalkingCalendar::WhatIsTomorrowButton_Click, 18},
        {QDate(2024, 2, 28), &TalkingCalendar::WhatIsTomorrowButton_Click, 29},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(qPrintable(k.day.toString(Qt::ISODate)));
        TalkingCalendar& c = openOn(k.day);
        (c.*k.start)();
        // Cell 41 is blank in both months used, since each ends in cell 32: 2 + 31 - 1 for
        // December 2026 and 4 + 29 - 1 for February 2024. The reveal therefore cannot depend on
        // the number clicked.
        c.Day[41].onClick();
        EXPECT_EQ(yellowDays(c), QList<int>{k.yellow});
        // Lets the next round open a calendar under its own date. `c` must not be used after this.
        forms::Registry::instance().reset();
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarActivities, NoDayIsRevealedForADayOutsideTheMonth)
{
    TalkingCalendar& c = openOn(QDate(2026, 12, 1));
    c.YesterdayActivityBack.setVisible(true); // not offered on the 1st, but the reveal stays safe
    // Yesterday's number on the 1st is 0, which no cell shows, so the search for the day finds
    // nothing to mark.
    c.RevealYESTERDAY();
    EXPECT_TRUE(yellowDays(c).isEmpty());
    EXPECT_TRUE(failures.empty());
}

// An activity is started and a weekday picked first, so that Show All has a panel, a question and
// a coloured column to clear away.
TEST_F(CalendarActivities, ShowAllShowsTheMonthWithTodayInYellow)
{
    TalkingCalendar& c = openOn(QDate(2026, 12, 17));
    c.WhatIsTomorrowButton.onClick();
    c.Fri.onClick();
    c.ShowAllButton.onClick();
    // The list's type is spelled out because the addresses are of different control classes, from
    // which the compiler could not work out one common type.
    for (const forms::Control* hidden : std::initializer_list<const forms::Control*>{
             &c.TodayActivityBack, &c.YesterdayActivityBack, &c.TomorrowActivityBack, &c.STARTBANNER})
        EXPECT_FALSE(hidden->visible()) << hidden->name().toStdString();
    EXPECT_EQ(seenQuestion(c), QStringLiteral("none"));
    EXPECT_TRUE(c.ShowTheDateButton.visible());
    EXPECT_EQ(c.CalendarBack.picture().path, art(QStringLiteral("CalendarBacks\\CalendarBackGrey.bmp")));
    EXPECT_EQ(yellowDays(c), QList<int>{17});
    for (int day = 1; day <= 31; ++day) {
        if (day != 17) {
            EXPECT_EQ(c.Day[cellOfDay(c, day)].picture().path, art(QString::number(day) + QStringLiteral(".bmp")));
        }
    }
    // A click with no activity open only speaks.
    c.Day[cellOfDay(c, 20)].onClick();
    EXPECT_EQ(lastSound(), spoken(QStringLiteral("ENVersion\\20.WAV")));
    EXPECT_EQ(yellowDays(c), QList<int>{17});
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarActivities, SpokenPrompts)
{
    TalkingCalendar& c = openOn(QDate(2026, 12, 17));
    const struct {
        forms::Image* control;
        const char* english;
        const char* french; // empty: silent in French
    } prompts[] = {
        {&c.WhatdayofweekBanner, "ENVersion\\What_day_of_the_week_is_it_EN.WAV", "FRVersion\\What_day_of_the_week_is_it_FR.WAV"},
        {&c.WhatIsYESTERDAYBanner, "ENVersion\\What_was_the_date_yesterday_EN.WAV", "FRVersion\\What_was_the_date_yesterday_FR.WAV"},
        {&c.WhatMonthBanner, "ENVersion\\What_month_is_it_EN.WAV", "FRVersion\\What_month_is_it_FR.WAV"},
        {&c.TodayBanner, "ENVersion\\Today_EN.WAV", ""},
        {&c.IsBanner, "ENVersion\\Is_EN.WAV", ""},
    };
    for (const auto& p : prompts) {
        played.clear();
        // The label is set directly, so one calendar can be asked in both languages without being
        // opened again.
        c.LanguageLBL.setText(QStringLiteral("EN"));
        p.control->onClick();
        c.LanguageLBL.setText(QStringLiteral("FR"));
        p.control->onClick();
        std::vector<QString> expected{spoken(QString::fromLatin1(p.english))};
        // Tests the first character: an empty string means no French sound, which leaves only the
        // English one in the expected list.
        if (*p.french)
            expected.push_back(spoken(QString::fromLatin1(p.french)));
        std::vector<QString> heard;
        for (const PlayedSound& s : played)
            heard.push_back(s.relative);
        // Comparing whole lists catches a missing sound, an extra one and a wrong order alike.
        EXPECT_EQ(heard, expected) << p.control->name().toStdString();
    }
    played.clear();
    c.STARTBANNER.onClick();
    ASSERT_EQ(played.size(), 1u);
    // The label still reads FR from the last round of the loop, and the English recording is
    // expected all the same.
    EXPECT_EQ(lastSound(), spoken(QStringLiteral("ENVersion\\Choose_an_activity_from_the_sidebar_to_begin_EN.WAV")));
}

TEST_F(CalendarActivities, TheDateBoardTakesTodaysNumber)
{
    TalkingCalendar& c = openOn(QDate(2026, 12, 17));
    c.ShowAllButton.onClick();
    c.ShowTheDateButton.onClick();
    PlaceValueBoard* board = forms::find<PlaceValueBoard>();
    // find() can give null, so this has to stop the test before `board` is used.
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->visible());
    EXPECT_EQ(board->TargetLBL.text(), QStringLiteral("17"));
    EXPECT_EQ(board->NumberShow.picture().path, art(QStringLiteral("17.bmp")));

    // Buttons count from 0, so index 4 stands for the number 5. This moves the target away from
    // 17, so that the second hand-off has something to put back.
    board->Numbers_Click(4);
    EXPECT_EQ(board->TargetLBL.text(), QStringLiteral("5"));
    c.ShowTheDateButton.onClick();
    EXPECT_EQ(board->TargetLBL.text(), QStringLiteral("17"));
    EXPECT_TRUE(failures.empty());
}

} // namespace
} // namespace quillon::test
