// The talking calendar's window: opening on today's month, the painted grid, the question
// cells of yesterday and tomorrow, the titles and headers, and the English/French switch with
// its file and dressing.
#include "app/DockBar.h"
#include "calendar/TalkingCalendar.h"
#include "support/art_checks.h"
#include "support/TestProgram.h"

namespace quillon::test {
namespace {

const QString kLanguageFile = QStringLiteral("\\ResourceFiles\\Calendar\\LanguageSelect.txt");

// The backslashes are part of the stored paths, so a comparison with picture().path is exact,
// letter case included.
QString art(const QString& file)
{
    return QStringLiteral("\\ResourceFiles\\Calendar\\") + file;
}

const QString kGrey = art(QStringLiteral("GreyDay.bmp"));
const QString kQuestion = art(QStringLiteral("QuestionYellow.bmp"));
const QString kCover = art(QStringLiteral("PurpleDay.bmp"));

QString number(int day)
{
    return art(QString::number(day) + QStringLiteral(".bmp"));
}

// Each day of the month by what it shows: 'n' its number, '?' the question, 'c' covered;
// every cell outside the month must be grey.
QString marks(const TalkingCalendar& calendar)
{
    // One mark per day, in day order, so the length is the number of days in the month. Cells
    // without text add nothing, which lets callers ignore where the month starts in the grid.
    QString result;
    for (int i = 0; i < TalkingCalendar::kCells; ++i) {
        const QString& text = calendar.txtDay[static_cast<std::size_t>(i)];
        const QString& shown = calendar.Day[i].picture().path;
        if (text.isEmpty()) {
            EXPECT_EQ(shown, kGrey) << "cell " << i;
            continue;
        }
        // A picture that is none of the three kinds becomes '!', which no expected string holds,
        // so the comparison fails and shows the day at fault.
        result += shown == kQuestion ? QLatin1Char('?') : shown == kCover ? QLatin1Char('c')
                : shown == number(text.toInt()) ? QLatin1Char('n') : QLatin1Char('!');
    }
    return result;
}

QString repeat(char c, int n)
{
    return QString(n, QLatin1Char(c));
}

class CalendarWindow : public ProgramFixture {
protected:
    // The clock and the language file are set before the window is made, because it reads both as
    // it opens. If a calendar is already open it is handed back as it was, still on its old day,
    // so callers reset the registry or close the window between two openings.
    TalkingCalendar& openOn(QDate day, const QByteArray& language = "EN\r\n")
    {
        setNow(QDateTime(day, QTime(9, 0)));
        writeBytes(kLanguageFile, language);
        return forms::the<TalkingCalendar>();
    }
};

TEST_F(CalendarWindow, OpensOnTodaysMonthWithTodayAsAQuestion)
{
    TalkingCalendar& calendar = openOn(QDate(2026, 12, 17));

    EXPECT_EQ(calendar.caption(), QStringLiteral("Calendar"));
    EXPECT_EQ(calendar.width(), 14865);
    EXPECT_EQ(calendar.height(), 8670);
    EXPECT_EQ(calendar.WeekDaylbl.text(), QStringLiteral("Thursday"));
    EXPECT_EQ(calendar.DayNum.text(), QStringLiteral("17"));
    // December 2026 starts on a Tuesday: day d in cell d + 1.
    EXPECT_EQ(calendar.txtDay[2], QStringLiteral("1"));
    EXPECT_EQ(calendar.txtDay[32], QStringLiteral("31"));
    EXPECT_EQ(marks(calendar), repeat('n', 16) + QStringLiteral("?") + repeat('c', 14));

    EXPECT_EQ(calendar.MonthNamesBanner.picture().path, art(QStringLiteral("December.bmp")));
    EXPECT_EQ(calendar.YearBanner.picture().path, art(QStringLiteral("Years\\2026.bmp")));
    EXPECT_EQ(calendar.Sun.picture().path, art(QStringLiteral("CalendarWeekdays\\Sunday_EN.bmp")));
    EXPECT_EQ(calendar.Sat.picture().path, art(QStringLiteral("CalendarWeekdays\\Saturday_EN.bmp")));
    EXPECT_EQ(calendar.STARTBANNER.picture().path, art(QStringLiteral("Please_Choose_An ActivityEN.bmp")));

    // The toggle shows the language in force: EN is visible in English, and pressing it goes to
    // French.
    EXPECT_TRUE(calendar.EN.visible());
    EXPECT_FALSE(calendar.FR.visible());
    EXPECT_TRUE(calendar.STARTBANNER.visible());
    EXPECT_TRUE(calendar.WhatWasYesterdayButton.visible());
    EXPECT_TRUE(calendar.WhatIsTomorrowButton.visible());
    for (const forms::Control* hidden :
         std::initializer_list<const forms::Control*>{&calendar.TodayActivityBack, &calendar.YesterdayActivityBack,
                                                      &calendar.TomorrowActivityBack, &calendar.ShowTheDateButton,
                                                      &calendar.WhatIsTodayBanner, &calendar.WhatdayofweekBanner,
                                                      &calendar.WhatWeekDayWasYesterday})
        EXPECT_FALSE(hidden->visible()) << hidden->name().toStdString();
    EXPECT_TRUE(failures.empty());
    expectPaints(calendar);
}

TEST_F(CalendarWindow, TheFirstAndLastDaysOfAMonth)
{
    // The two flags tell whether the neighbour day lies in the same month: no yesterday button on
    // the 1st, no tomorrow button on the last day. February gives the leap-year edge: on the 28th
    // there is a tomorrow in 2024 but none in 2023.
    const struct {
        QDate day;
        QString marks;
        bool yesterday;
        bool tomorrow;
        const char* month;
    } cases[] = {
        {QDate(2026, 12, 1), QStringLiteral("?") + repeat('c', 30), false, true, "December.bmp"},
        {QDate(2026, 12, 31), repeat('n', 30) + QStringLiteral("?"), true, false, "December.bmp"},
        {QDate(2027, 1, 1), QStringLiteral("?") + repeat('c', 30), false, true, "January.bmp"},
        {QDate(2024, 2, 28), repeat('n', 27) + QStringLiteral("?c"), true, true, "February.bmp"},
        {QDate(2024, 2, 29), repeat('n', 28) + QStringLiteral("?"), true, false, "February.bmp"},
        {QDate(2023, 2, 28), repeat('n', 27) + QStringLiteral("?"), true, false, "February.bmp"},
        // Numbers compare as numbers: the 10th comes after the 9th.
        {QDate(2026, 4, 9), repeat('n', 8) + QStringLiteral("?") + repeat('c', 21), true, true, "April.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.day.toString(Qt::ISODate)));
        TalkingCalendar& calendar = openOn(c.day);
        EXPECT_EQ(marks(calendar), c.marks);
        EXPECT_EQ(calendar.WhatWasYesterdayButton.visible(), c.yesterday);
        EXPECT_EQ(calendar.WhatIsTomorrowButton.visible(), c.tomorrow);
        EXPECT_EQ(calendar.MonthNamesBanner.picture().path, art(QString::fromLatin1(c.month)));
        EXPECT_EQ(calendar.YearBanner.picture().path,
                  art(QStringLiteral("Years\\%1.bmp").arg(c.day.year())));
        // Without this the next openOn would hand back the same window, still on this case's day.
        forms::Registry::instance().reset();
    }
    EXPECT_TRUE(failures.empty());
}

// The start of the Yesterday or Tomorrow activity paints the grid so.
QString paintedFor(TalkingCalendar& calendar, void (TalkingCalendar::*question)())
{
    // The order matters. The numbers go down first, the days after today are then covered, and the
    // question is painted last; painted earlier, tomorrow's question would be lost under its
    // cover.
    calendar.ShowGraphicDate();
    calendar.HideTomorrowRestofMonth();
    calendar.HideBlankDay();
    (calendar.*question)();
    return marks(calendar);
}

TEST_F(CalendarWindow, YesterdayAndTomorrowQuestionCells)
{
    TalkingCalendar& calendar = openOn(QDate(2026, 12, 17));
    // Today keeps its number; tomorrow's question lies over its cover.
    EXPECT_EQ(paintedFor(calendar, &TalkingCalendar::HideYESTERDAY), repeat('n', 15) + QStringLiteral("?n") + repeat('c', 14));
    // 17 numbers, the question on the 18th, 13 covered: 31 days.
    EXPECT_EQ(paintedFor(calendar, &TalkingCalendar::HideTOMORROW), repeat('n', 17) + QStringLiteral("?") + repeat('c', 13));
    calendar.HideTOMORROW();
    EXPECT_EQ(marks(calendar), repeat('n', 17) + QStringLiteral("?") + repeat('c', 13));
    forms::Registry::instance().reset();

    // No yesterday on the 1st and no tomorrow on the last day: the painters change nothing.
    EXPECT_EQ(paintedFor(openOn(QDate(2026, 12, 1)), &TalkingCalendar::HideYESTERDAY), QStringLiteral("n") + repeat('c', 30));
    forms::Registry::instance().reset();
    // All 30 days of November are past or today, so nothing is covered and no cell takes a
    // question.
    EXPECT_EQ(paintedFor(openOn(QDate(2026, 11, 30)), &TalkingCalendar::HideTOMORROW), repeat('n', 30));
    EXPECT_TRUE(failures.empty());
}

// The places the two languages give the grid, headers and titles.
struct GridPlaces {
    QList<int> values;
    // Compares the lists entry by entry, so gridPlaces must add its values in one fixed order.
    bool operator==(const GridPlaces&) const = default;
};

GridPlaces gridPlaces(const TalkingCalendar& c)
{
    GridPlaces p;
    // The height is kept along with the places, so a grid that returned to its spot but not to its
    // size would not pass.
    p.values << c.MonthNamesBanner.top() << c.YearBanner.top() << c.CalendarBack.top() << c.CalendarBack.height();
    for (int i = 0; i < TalkingCalendar::kCells; ++i)
        p.values << c.Day[i].left() << c.Day[i].top();
    for (const forms::Image* h : {&c.Sun, &c.Mon, &c.Tues, &c.Wed, &c.Thurs, &c.Fri, &c.Sat})
        p.values << h->left() << h->top();
    return p;
}

// Path of a control's picture as designed, held in the program's Qt resources, as opposed to the
// files art() names.
QString designed(const char* control)
{
    return QStringLiteral(":/design/TheCalendar/%1.pixels").arg(QString::fromLatin1(control));
}

// The side bar's buttons in French, or in English.
bool sidebarInFrench(const TalkingCalendar& c, bool french)
{
    // English pictures carry the bare control name and French ones add FR. The result is true when
    // all five buttons wear the language asked for, so with french false it confirms English.
    const QString end = french ? QStringLiteral("FR") : QString();
    bool all = true;
    // qPrintable points into a temporary string, which lives until the end of the statement, long
    // enough for designed() to copy it.
    for (const forms::Image* button : {&c.WhatWasYesterdayButton, &c.WhatIsTomorrowButton, &c.WhatIsTodayButton,
                                       &c.ShowAllButton, &c.ExitButton})
        all = all && button->picture().path == designed(qPrintable(button->name() + end));
    return all;
}

TEST_F(CalendarWindow, TheLanguageFileAsStored)
{
    // Read as lines with the last one winning: EN then FR gives French, FR then EN gives English.
    // The match is on the whole line and on capitals, so fr and EN,FR count as neither.
    const struct {
        QByteArray file;
        bool french; // else English, written back as "EN" at Exit
    } cases[] = {
        {"", false},
        {"FR\r\n", true},
        {"EN\r\nFR\r\n", true},
        {"FR\r\nEN\r\n", false},
        // Neither language: the calendar reads as English, titles, headers and toggle alike.
        {"EN,FR\r\n", false},
        {"fr\r\n", false},
        {"Klingon\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        TalkingCalendar& calendar = openOn(QDate(2026, 12, 17), c.file);
        EXPECT_EQ(calendar.LanguageLBL.text(), c.french ? QStringLiteral("FR") : QStringLiteral("EN"));
        EXPECT_EQ(calendar.EN.visible(), !c.french);
        EXPECT_EQ(calendar.FR.visible(), c.french);
        EXPECT_EQ(calendar.MonthNamesBanner.picture().path,
                  art(c.french ? QStringLiteral("d\u00e9cembre.bmp") : QStringLiteral("December.bmp")));
        EXPECT_EQ(calendar.Sun.picture().path,
                  art(c.french ? QStringLiteral("CalendarWeekdays\\Sunday_FR.bmp")
                               : QStringLiteral("CalendarWeekdays\\Sunday_EN.bmp")));
        EXPECT_EQ(calendar.STARTBANNER.picture().path,
                  art(c.french ? QStringLiteral("Please_Choose_An ActivityFR.bmp")
                               : QStringLiteral("Please_Choose_An ActivityEN.bmp")));
        EXPECT_TRUE(sidebarInFrench(calendar, c.french));
        // Exit writes the language in force as one line, so a file of two lines, or of a word that
        // is neither language, comes back as a single EN or FR.
        calendar.ExitButton_Click();
        EXPECT_EQ(bytesOf(kLanguageFile), c.french ? QByteArray("FR\r\n") : QByteArray("EN\r\n"));
        // Lets the closed window be destroyed, so that the next case builds a new one and reads
        // its own file.
        settle();
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarWindow, SwitchingToFrenchAndBackRedressesTheWindowAndSavesOnlyOnExit)
{
    TalkingCalendar& calendar = openOn(QDate(2026, 12, 17));
    // Taken before any switch, to show that going to French and back returns each place exactly.
    const GridPlaces english = gridPlaces(calendar);
    const QString cells = marks(calendar);

    calendar.EN.onClick();
    // Stops here if nothing was played, since back() on an empty list is undefined.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played.back().relative, QStringLiteral("\\SoundEffects\\French_language_selected.WAV"));
    EXPECT_EQ(calendar.LanguageLBL.text(), QStringLiteral("FR"));
    EXPECT_FALSE(calendar.EN.visible());
    EXPECT_TRUE(calendar.FR.visible());
    EXPECT_EQ(calendar.MonthNamesBanner.picture().path, art(QStringLiteral("d\u00e9cembre.bmp")));
    EXPECT_EQ(calendar.YearBanner.picture().path, art(QStringLiteral("Years\\2026.bmp")));
    EXPECT_EQ(calendar.Mon.picture().path, art(QStringLiteral("CalendarWeekdays\\Monday_FR.bmp")));
    EXPECT_EQ(calendar.STARTBANNER.picture().path, art(QStringLiteral("Please_Choose_An ActivityFR.bmp")));
    EXPECT_EQ(calendar.WhatIsYESTERDAYBanner.picture().path, art(QStringLiteral("WhatNumberWasYesterdayFr.bmp")));
    // French: titles up, the grid higher, the cells lower and closer, staggered headers.
    EXPECT_EQ(calendar.MonthNamesBanner.top(), 0);
    EXPECT_EQ(calendar.CalendarBack.top(), 960);
    EXPECT_EQ(calendar.Day[0].top(), 900);
    // Cell 41 is in the sixth row of seven, five rows below cell 0: 6000 - 900 is 5100, or 1020 a
    // row.
    EXPECT_EQ(calendar.Day[41].top(), 6000);
    // Each header on one row over its column, above the first row of cells.
    const forms::Image* headers[] = {&calendar.Sun, &calendar.Mon, &calendar.Tues, &calendar.Wed,
                                     &calendar.Thurs, &calendar.Fri, &calendar.Sat};
    for (int column = 0; column < 7; ++column) {
        SCOPED_TRACE(column);
        EXPECT_EQ(headers[column]->left(), calendar.Day[column].left());
        EXPECT_EQ(headers[column]->top(), calendar.Sun.top());
        EXPECT_LE(headers[column]->top() + headers[column]->height(), calendar.Day[column].top());
    }
    EXPECT_TRUE(sidebarInFrench(calendar, true));
    EXPECT_EQ(marks(calendar), cells);

    calendar.FR.onClick();
    EXPECT_EQ(played.back().relative, QStringLiteral("\\SoundEffects\\English_language_selected.WAV"));
    EXPECT_EQ(gridPlaces(calendar), english);
    EXPECT_EQ(calendar.MonthNamesBanner.picture().path, art(QStringLiteral("December.bmp")));
    EXPECT_TRUE(calendar.EN.visible());
    EXPECT_FALSE(calendar.FR.visible());
    EXPECT_TRUE(sidebarInFrench(calendar, false));

    calendar.EN.onClick();
    // The switch to French is in force on screen, yet the file still holds English.
    EXPECT_EQ(bytesOf(kLanguageFile), QByteArray("EN\r\n"));
    calendar.Close(forms::CloseReason::User); // the close box writes nothing
    settle();
    EXPECT_EQ(bytesOf(kLanguageFile), QByteArray("EN\r\n"));

    // Opened without openOn, so the file stays as the close left it. It says EN, which is why EN
    // is the toggle to press.
    TalkingCalendar& again = forms::the<TalkingCalendar>();
    again.EN.onClick();
    again.ExitButton.onClick();
    settle();
    EXPECT_EQ(bytesOf(kLanguageFile), QByteArray("FR\r\n"));
    EXPECT_EQ(forms::find<TalkingCalendar>(), nullptr);
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarWindow, ASwitchRedressesTheOpenSentencePanel)
{
    TalkingCalendar& calendar = openOn(QDate(2026, 12, 17));
    const int englishComma = calendar.CommaTOMORROW.left(); // the design is the English layout
    // Where the English "is" banner must end: the panel's width less its right margin.
    constexpr int innerRight = TalkingCalendar::kPanelWidth - TalkingCalendar::kPanelMargin;

    // A switch redresses just the panels that are visible, so the panel is opened by hand. The
    // comma is shown by hand too, so that finding it hidden afterwards proves the switch did it.
    calendar.TomorrowActivityBack.setVisible(true);
    calendar.CommaTOMORROW.setVisible(true);
    calendar.EN_Click();
    EXPECT_EQ(calendar.TomorrowBanner.picture().path, art(QStringLiteral("TomorrowBanner_FR.bmp")));
    EXPECT_EQ(calendar.TomorrowIsBanner.picture().path, art(QStringLiteral("isbanner_FR.bmp")));
    EXPECT_EQ(calendar.TomorrowIsBanner.left(), 3000);
    EXPECT_TRUE(calendar.LeBannerFRTOMORROW.visible());
    EXPECT_EQ(calendar.MonthBannerTOMORROW.picture().path, art(QStringLiteral("MonthBanners\\December_FR.bmp")));
    EXPECT_EQ(calendar.DayNumberTOMORROW.top(), 1680); // the number before the month
    EXPECT_LT(calendar.DayNumberTOMORROW.left(), calendar.MonthBannerTOMORROW.left());
    EXPECT_FALSE(calendar.CommaTOMORROW.visible());
    // A closed panel is left as it was.
    EXPECT_TRUE(calendar.TodayBanner.picture().isNull());
    EXPECT_EQ(calendar.DayNumber.left(), TalkingCalendar::kPanelMargin);

    calendar.FR_Click();
    // Placed from the right in English, so its left edge depends on the picture's width; in French
    // it has the fixed left of 3000.
    EXPECT_EQ(calendar.TomorrowIsBanner.left() + calendar.TomorrowIsBanner.width(), innerRight);
    EXPECT_FALSE(calendar.LeBannerFRTOMORROW.visible());
    EXPECT_EQ(calendar.CommaTOMORROW.left(), englishComma);
    EXPECT_FALSE(calendar.CommaTOMORROW.visible()); // the English layout never shows the comma
    EXPECT_EQ(calendar.MonthBannerTOMORROW.picture().path, art(QStringLiteral("MonthBanners\\December_EN.bmp")));

    calendar.TomorrowActivityBack.setVisible(false);
    calendar.YesterdayActivityBack.setVisible(true);
    calendar.EN_Click();
    EXPECT_EQ(calendar.YesterdayBanner.left(), 720);
    // In French this banner is hidden and the LeBanner one shown; the switch back brings it out
    // again and returns YesterdayBanner to the margin.
    EXPECT_FALSE(calendar.WasBanner.visible());
    EXPECT_TRUE(calendar.LeBannerFRYESTERDAY.visible());
    calendar.FR_Click();
    EXPECT_EQ(calendar.YesterdayBanner.left(), TalkingCalendar::kPanelMargin);
    EXPECT_TRUE(calendar.WasBanner.visible());
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarWindow, TheWeekdayWordAfterASwitch)
{
    TalkingCalendar& calendar = openOn(QDate(2026, 12, 17));
    // Yesterday's panel keeps the weekday picked in it, in the new language.
    calendar.YesterdayActivityBack.setVisible(true);
    // Weekday 3 is Wednesday. The pick is kept per panel, so it is set with the panel it belongs
    // to.
    calendar.setPickedWeekday(calendar.YesterdayActivityBack, 3);
    calendar.EN_Click();
    EXPECT_EQ(calendar.WeekdayBannerYESTERDAY.picture().path, art(QStringLiteral("Weekday\\Wednesday_FR.bmp")));
    calendar.YesterdayActivityBack.setVisible(false);

    // Today's panel shows today's weekday, whatever was picked.
    calendar.TodayActivityBack.setVisible(true);
    // 1 is not Thursday, the weekday of 17 December 2026, so a panel that followed the pick would
    // be found out.
    calendar.setPickedWeekday(calendar.TodayActivityBack, 1);
    calendar.FR_Click();
    EXPECT_EQ(calendar.WeekdayBanner.picture().path, art(QStringLiteral("Weekday\\Thursday_EN.bmp")));
    EXPECT_EQ(calendar.TodayBanner.picture().path, art(QStringLiteral("TodayBanner_EN.bmp")));
    EXPECT_FALSE(calendar.LeBannerFR.visible());
    EXPECT_TRUE(failures.empty());
}

// The darkest pixel of a picture: the ink of its words.
QColor inkOf(const QImage& picture)
{
    // Starts from white, so an all-white picture gives white back. The comparison is strict, so
    // the first of equally dark pixels is kept.
    QColor ink(Qt::white);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor pixel = picture.pixelColor(x, y);
            if (pixel.lightness() < ink.lightness())
                ink = pixel;
        }
    }
    return ink;
}

// A year the art has no picture for is drawn on the same card as the years it has: the same
// size, frame, ground and ink.
TEST_F(CalendarWindow, AYearWithoutAPictureShowsTheYearOnTheSameCard)
{
    // toImage gives a picture of its own, which outlives the window destroyed by the reset on the
    // next line.
    const QImage art2026 = openOn(QDate(2026, 12, 17)).YearBanner.picture().pixmap().toImage();
    forms::Registry::instance().reset();
    // One pixel in from the left edge, halfway down, lies on the frame; a twelfth of the width in
    // lies on the ground, short of the digits.
    const QPoint frame(1, art2026.height() / 2);
    const QPoint ground(art2026.width() / 12, art2026.height() / 2);
    const QColor artInk = inkOf(art2026);

    // The art is tried at both ends of its range: 2000 and 2099 load a file, while 1970, 1999 and
    // 2100 are drawn.
    const struct {
        QDate day;
        bool drawn;
    } cases[] = {{QDate(1970, 1, 1), true}, {QDate(1999, 12, 31), true}, {QDate(2000, 1, 1), false},
                 {QDate(2099, 12, 31), false}, {QDate(2100, 3, 1), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.day.toString(Qt::ISODate)));
        TalkingCalendar& calendar = openOn(c.day);
        const Picture& year = calendar.YearBanner.picture();
        // A drawn picture comes from no file, so its path is empty.
        EXPECT_EQ(year.path.isEmpty(), c.drawn);
        const QImage shown = year.pixmap().toImage();
        // The sample points were worked out from the 2026 size, so they mean nothing on a picture
        // of another size.
        ASSERT_EQ(shown.size(), art2026.size());
        EXPECT_LE(ColourDistance(shown.pixelColor(frame), art2026.pixelColor(frame)), 8);
        EXPECT_LE(ColourDistance(shown.pixelColor(ground), art2026.pixelColor(ground)), 8);
        // The ink is searched for rather than read at a fixed point, and is allowed to differ by
        // 24, against 8 for frame and ground.
        EXPECT_LE(ColourDistance(inkOf(shown), artInk), 24);
        forms::Registry::instance().reset();
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(CalendarWindow, AMissingPictureStopsTheOpeningWithAMessage)
{
    // Removed before the window is made, since opening on today paints the question cell.
    removeFile(art(QStringLiteral("QuestionYellow.bmp")));
    setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    // Dispatch catches the failure and puts it in failures, where the test can look at it, instead
    // of letting it end the test.
    forms::Dispatch({}, [] { forms::the<TalkingCalendar>().Show(); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].failure.file(), art(QStringLiteral("QuestionYellow.bmp")));
    EXPECT_EQ(forms::find<TalkingCalendar>(), nullptr); // the next press starts afresh
}

// Only the pictures the grid ends up showing are read: today's number, the numbers of the days
// to come and the blank cell are covered before they are seen.
TEST_F(CalendarWindow, APictureTheGridCoversIsNeverRead)
{
    // Today's number lies under the question and the later ones under covers, so opening must
    // succeed without these 15 files.
    for (int day = 17; day <= 31; ++day)
        removeFile(number(day));
    removeFile(art(QStringLiteral("BlankDay.bmp")));
    TalkingCalendar& calendar = openOn(QDate(2026, 12, 17));
    EXPECT_EQ(marks(calendar), repeat('n', 16) + QStringLiteral("?") + repeat('c', 14));
    // Today's activity paints the grid again with the same result, so it must not read them
    // either.
    forms::Dispatch({}, [&] { calendar.WhatIsTodayButton_Click(); });
    EXPECT_EQ(marks(calendar), repeat('n', 16) + QStringLiteral("?") + repeat('c', 14));
    EXPECT_TRUE(failures.empty());

    // A picture shown is still read, and its lack told: yesterday's activity shows today's number.
    forms::Dispatch({}, [&] { calendar.WhatWasYesterdayButton_Click(); });
    ASSERT_EQ(failures.size(), 1u);
    // Of the missing pictures only number 17 is shown, as the question has moved to the 16th and
    // later days are covered.
    EXPECT_EQ(failures[0].failure.file(), number(17));
}

TEST_F(CalendarWindow, TheDockButtonOpensItOrBringsItToTheFront)
{
    setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    DockBar& dock = forms::the<DockBar>();
    dock.CalendarButton.onClick();
    TalkingCalendar* calendar = forms::find<TalkingCalendar>();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->visible());

    // Pressed again the next morning: the same window, still on the day it opened.
    calendar->EN_Click();
    setNow(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
    dock.CalendarButton.onClick();
    // The pointer is the same, so the window was not rebuilt; a new one would open on the 18th,
    // and in the language of the file.
    EXPECT_EQ(forms::find<TalkingCalendar>(), calendar);
    EXPECT_EQ(calendar->LanguageLBL.text(), QStringLiteral("FR"));
    EXPECT_EQ(calendar->DayNum.text(), QStringLiteral("17"));
    EXPECT_TRUE(failures.empty());
}

} // namespace
} // namespace quillon::test
