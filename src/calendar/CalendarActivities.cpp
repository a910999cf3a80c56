// The Today, Yesterday and Tomorrow activities: each start opens its sentence panel and asks
// its first question; the weekday, month and day steps fill the sentence; Show All shows the
// month with today in yellow; the date board takes today's number.
#include "calendar/PlaceValueBoard.h"
#include "calendar/TalkingCalendar.h"

#include "common/Numbers.h"
#include "common/Sound.h"

namespace quillon {
namespace {

// Runs the click-by-click sentence exercises of the calendar window. A start button calls
// openPanel, dresses the panel for the language and repaints the grid with the answer covered;
// clicks on a weekday header, the month title and a day cell then fill in the sentence of
// whichever panel has a visible background. That visibility is the shared state that says which
// exercise is running, and LanguageLBL selects the pictures and the next question. English goes
// weekday, month, number; French goes weekday, number, month. The steps do not enforce that order,
// so a click out of turn still fills its own part.
constexpr int kQuestionSpotLeft = 8760;
constexpr int kQuestionSpotTop = 480;
constexpr int kPanelLeft = 8760;
constexpr int kPanelTop = 1800;

const QString kEnglish = QStringLiteral("EN");
const QString kFrench = QStringLiteral("FR");
const QString kGreyBack = QStringLiteral("\\ResourceFiles\\Calendar\\CalendarBacks\\CalendarBackGrey.bmp");

QString art(const QString& file)
{
    return QStringLiteral("\\ResourceFiles\\Calendar\\") + file;
}

// A recording in the language's folder: "<name>_EN.WAV" or "<name>_FR.WAV".
QString recording(const QString& name, bool french)
{
    return french ? QStringLiteral("\\ResourceFiles\\Calendar\\SoundFiles\\FRVersion\\") + name + QStringLiteral("_FR.WAV")
                  : QStringLiteral("\\ResourceFiles\\Calendar\\SoundFiles\\ENVersion\\") + name + QStringLiteral("_EN.WAV");
}

// Successive questions share this one spot, so a caller moving on to the next question has to hide
// the previous banner or the two overlap.
void toQuestionSpot(forms::Image& banner)
{
    banner.move(kQuestionSpotLeft, kQuestionSpotTop);
    banner.setVisible(true);
}

void hideAll(std::initializer_list<forms::Control*> controls)
{
    for (forms::Control* control : controls)
        control->setVisible(false);
}

} // namespace

void TalkingCalendar::wireActivities()
{
    WhatIsTodayButton.onClick = [this] { WhatIsTodayButton_Click(); };
    WhatWasYesterdayButton.onClick = [this] { WhatWasYesterdayButton_Click(); };
    WhatIsTomorrowButton.onClick = [this] { WhatIsTomorrowButton_Click(); };
    ShowAllButton.onClick = [this] { ShowAllButton_Click(); };
    ShowTheDateButton.onClick = [this] { ShowTheDateButton_Click(); };
    STARTBANNER.onClick = [this] { STARTBANNER_Click(); };
    MonthNamesBanner.onClick = [this] { MonthNamesBanner_Click(); };
    forms::Image* headers[] = {&Sun, &Mon, &Tues, &Wed, &Thurs, &Fri, &Sat};
    // The index is captured by value, here and for the day cells, so each handler keeps its own
    // number: the header at 3 (Wed) passes 3, counting from Sunday as 0.
    for (int weekday = 0; weekday < calendar::kDaysInWeek; ++weekday)
        headers[weekday]->onClick = [this, weekday] { WeekdayHeader_Click(weekday); };
    for (int i : Day.indexes())
        Day[i].onClick = [this, i] { Day_Click(i); };

    // The spoken prompts: a question banner in either language, the Today words in English.
    const struct {
        forms::Image* control;
        const char* recording;
        bool french;
    } prompts[] = {
        {&WhatdayofweekBanner, "What_day_of_the_week_is_it", true},
        {&WhatIsTodayBanner, "What_is_the_date_today", true},
        {&WhatWeekDayWasYesterday, "What_day_of_the_week_was_it_yesterday", true},
        {&WhatIsYESTERDAYBanner, "What_was_the_date_yesterday", true},
        {&WhatWeekDayWasTOMORROW, "What_day_of_the_week_is_it_tomorrow", true},
        {&WhatIsTOMORROWBanner, "What_is_the_date_tomorrow", true},
        {&WhatMonthBanner, "What_month_is_it", true},
        {&TodayBanner, "Today", false},
        {&IsBanner, "Is", false},
    };
    for (const auto& p : prompts) {
        const QString name = QString::fromLatin1(p.recording);
        const bool hasFrench = p.french;
        // The name and flag are copied because the prompts table is gone by the time of a click.
        // The language is read at the click itself, so a switch needs no rewiring. Where hasFrench
        // is false the banner is silent in French.
        p.control->onClick = [this, name, hasFrench] {
            if (LanguageLBL.text() == kEnglish)
                PlaySoundFile(recording(name, false));
            if (hasFrench && LanguageLBL.text() == kFrench)
                PlaySoundFile(recording(name, true));
        };
    }
}

// ======================================================================== Starts

void TalkingCalendar::HideAllStuffTODAY()
{
    STARTBANNER.setVisible(false);
    HideQuestionBanners();
    hideAll({&TodayBanner, &IsBanner, &DayNumber, &MonthBanner, &TheYearBanner, &Comma, &Period,
             &WhatdayofweekBanner, &WhatMonthBanner});
}

void TalkingCalendar::HideAllStuffYESTERDAY()
{
    HideAllStuffTODAY();
    hideAll({&YesterdayActivityBack, &WeekdayBannerYESTERDAY, &MonthBannerYESTERDAY, &DayNumberYESTERDAY,
             &TheYearBannerYESTERDAY, &CommaYESTERDAY, &PeriodYESTERDAY, &WhatWeekDayWasYesterday,
             &WhatIsYESTERDAYBanner});
}

// The three hide methods nest: this one calls the yesterday one, which calls the today one, so a
// single call runs all three lists. A picture added to an exercise belongs in the matching list,
// or it stays on screen when another exercise starts.
void TalkingCalendar::HideAllStuffTOMORROW()
{
    HideAllStuffYESTERDAY();
    hideAll({&TomorrowActivityBack, &TomorrowBanner, &TomorrowIsBanner, &WeekdayBannerTOMORROW,
             &MonthBannerTOMORROW, &DayNumberTOMORROW, &CommaTOMORROW, &TheYearBannerTOMMORROW,
             &PeriodTOMORROW, &WhatWeekDayWasTOMORROW, &WhatIsTOMORROWBanner});
}

// What every start does first: close whatever was open on a grey grid, then open the panel
// (shown before it is dressed: the layouts place only open panels).
void TalkingCalendar::openPanel(Panel panel)
{
    ShowTheDateButton.setVisible(true);
    CalendarBack.setPicture(LoadPictureFile(kGreyBack));
    // Must come before the background is shown below, because the lists it runs include panel
    // backgrounds.
    HideAllStuffTOMORROW();
    Sentence& s = sentence(panel);
    // -1 means no weekday picked yet; dressPanelForLanguage then uses the weekday in WeekDaylbl.
    // Without the reset, a pick from an earlier round would come back.
    s.pickedWeekday = -1;
    s.back.move(kPanelLeft, kPanelTop);
    s.back.setVisible(true);
}

void TalkingCalendar::WhatIsTodayButton_Click()
{
    openPanel(Panel::Today);
    dressPanelForLanguage(Panel::Today);
    WhatdayofweekBanner.setVisible(true);
    WhatIsTodayBanner.setVisible(true);
    TodayBanner.setVisible(true);
    IsBanner.setVisible(true);
    // The weekday is the answer to the first question, so its word stays hidden until a header is
    // clicked.
    WeekdayBanner.setVisible(false);
    // Inside paintInOneGo the painters only choose a picture for each cell, a later choice
    // replaces an earlier one, and the final choices are shown together. With today the 14th, 1 to
    // 13 keep their numbers, 14 becomes the question mark, 15 onwards turn purple and the blank
    // cells end up grey.
    paintInOneGo([this] {
        ShowGraphicDate();
        Hidetodaysdate();
        HideTomorrowRestofMonth();
        HideBlankDay();
    });
}

void TalkingCalendar::WhatWasYesterdayButton_Click()
{
    openPanel(Panel::Yesterday);
    toQuestionSpot(WhatWeekDayWasYesterday);
    dressPanelForLanguage(Panel::Yesterday);
    paintInOneGo([this] {
        ShowGraphicDate();
        HideTomorrowRestofMonth();
        HideBlankDay();
        // With today the 14th, the question mark goes on 13 while 14 itself keeps its number,
        // since only later days are covered.
        HideYESTERDAY();
    });
}

void TalkingCalendar::WhatIsTomorrowButton_Click()
{
    openPanel(Panel::Tomorrow);
    TomorrowBanner.setVisible(true);
    TomorrowIsBanner.setVisible(true);
    toQuestionSpot(WhatWeekDayWasTOMORROW);
    dressPanelForLanguage(Panel::Tomorrow);
    paintInOneGo([this] {
        ShowGraphicDate();
        HideTomorrowRestofMonth();
        HideBlankDay();
        // Has to follow HideTomorrowRestofMonth, which also covers tomorrow's cell: with today the
        // 14th, 15 is first chosen purple and then replaced by the question mark. In the other
        // order the question mark would be lost.
        HideTOMORROW();
    });
}

// Speaks in the language of the toggle shown.
void TalkingCalendar::STARTBANNER_Click()
{
    const QString prompt = QStringLiteral("Choose_an_activity_from_the_sidebar_to_begin");
    if (EN.visible())
        PlaySoundFile(recording(prompt, false));
    if (FR.visible())
        PlaySoundFile(recording(prompt, true));
}

// ======================================================================== Steps

// The weekday question of each panel, and the number question that follows it.
TalkingCalendar::Questions TalkingCalendar::questionsOf(Panel panel)
{
    switch (panel) {
    case Panel::Today:
        return {WhatdayofweekBanner, WhatIsTodayBanner};
    case Panel::Yesterday:
        return {WhatWeekDayWasYesterday, WhatIsYESTERDAYBanner};
    case Panel::Tomorrow:
        break;
    }
    return {WhatWeekDayWasTOMORROW, WhatIsTOMORROWBanner};
}

// Whatever weekday is clicked goes into the sentence: the class judges the answer.
void TalkingCalendar::WeekdayHeader_Click(int weekday)
{
    // The English name builds the file names in both languages and only the ending differs:
    // weekday 3 gives "Wednesday_EN.bmp" or "Wednesday_FR.bmp".
    const QString name = calendar::EnglishWeekdayName(weekday);
    for (Panel panel : {Panel::Today, Panel::Yesterday, Panel::Tomorrow}) {
        Sentence& s = sentence(panel);
        if (!s.back.visible())
            continue;
        const Questions q = questionsOf(panel);
        q.weekday.setVisible(false);
        WhatdayofweekBanner.setVisible(false);
        s.weekday.setVisible(true);
        if (LanguageLBL.text() == kEnglish) {
            toQuestionSpot(WhatMonthBanner);
            s.weekday.setPicture(LoadPictureFile(art(QStringLiteral("Weekday\\") + name + QStringLiteral("_EN.bmp"))));
            // Remembered so that a language switch can reload the same weekday in the yesterday
            // and tomorrow panels.
            s.pickedWeekday = weekday;
        }
        if (LanguageLBL.text() == kFrench) {
            if (panel != Panel::Today)
                WhatMonthBanner.setVisible(false);
            // In French the day number comes before the month, so the number question follows
            // here; the English branch asks for the month instead.
            toQuestionSpot(q.number);
            s.weekday.setPicture(LoadPictureFile(art(QStringLiteral("Weekday\\") + name + QStringLiteral("_FR.bmp"))));
            s.pickedWeekday = weekday;
        }
    }
    // Outside the loop, so the grid's background changes to the clicked weekday even when no panel
    // is open.
    if (LanguageLBL.text() == kEnglish)
        CalendarBack.setPicture(LoadPictureFile(art(QStringLiteral("CalendarBacks\\") + name + QStringLiteral("s.bmp"))));
    if (LanguageLBL.text() == kFrench)
        CalendarBack.setPicture(LoadPictureFile(art(QStringLiteral("CalendarBacks\\") + name + QStringLiteral("s_FR.bmp"))));
}

void TalkingCalendar::ChangeNumberToMonthNames()
{
    // A result of 0 means the text is not a month number, and MonthToLoadLBL then keeps its
    // earlier text. For example, "3" gives the English name of March.
    if (const int month = ExactNumberUpTo(MonthNames.text(), 12))
        MonthToLoadLBL.setText(calendar::EnglishMonthName(month));
}

void TalkingCalendar::MonthNamesBanner_Click()
{
    // Must run first: the picture and sound names below are built from the label it fills.
    ChangeNumberToMonthNames();
    WhatMonthBanner.setVisible(false);
    const QString& month = MonthToLoadLBL.text();
    for (Panel panel : {Panel::Today, Panel::Tomorrow, Panel::Yesterday}) {
        Sentence& s = sentence(panel);
        if (!s.back.visible())
            continue;
        s.month.setVisible(true);
        if (LanguageLBL.text() == kEnglish) {
            s.month.setPicture(LoadPictureFile(art(QStringLiteral("MonthBanners\\") + month + QStringLiteral("_EN.bmp"))));
            // The number is the last question in English. In French the month is the last step, so
            // that branch moves no new question into place.
            toQuestionSpot(questionsOf(panel).number);
        }
        if (LanguageLBL.text() == kFrench) {
            s.month.setPicture(LoadPictureFile(art(QStringLiteral("MonthBanners\\") + month + QStringLiteral("_FR.bmp"))));
            if (panel == Panel::Today)
                Comma.setVisible(false);
        }
    }
    if (LanguageLBL.text() == kEnglish)
        PlaySoundFile(recording(month, false));
    if (LanguageLBL.text() == kFrench)
        PlaySoundFile(recording(month, true));
}

// Any cell completes the sentence with the day asked about; the clicked cell's own number
// is what is spoken.
void TalkingCalendar::Day_Click(int index)
{
    for (Panel panel : {Panel::Yesterday, Panel::Today, Panel::Tomorrow}) {
        Sentence& s = sentence(panel);
        if (!s.back.visible())
            continue;
        // The index is not passed on, so the clicked cell has no effect on the sentence. With
        // today the 14th, clicking 9 in the today panel turns 14 yellow and puts 14 in the
        // sentence, but "9.WAV" is played.
        reveal(panel);
        if (LanguageLBL.text() == kEnglish)
            s.comma.setVisible(true);
        if (LanguageLBL.text() == kFrench) {
            s.comma.setVisible(false);
            toQuestionSpot(WhatMonthBanner);
            hideAll({&WhatIsTodayBanner, &WhatIsYESTERDAYBanner, &WhatIsTOMORROWBanner});
        }
        s.period.setVisible(true);
    }
    const QString& text = txtDay[static_cast<std::size_t>(index)];
    // A blank cell has no number to speak, but the sentence above has already been completed by
    // then.
    if (text.isEmpty())
        return;
    if (EN.visible())
        PlaySoundFile(QStringLiteral("\\ResourceFiles\\Calendar\\SoundFiles\\ENVersion\\") + text + QStringLiteral(".WAV"));
    if (FR.visible())
        PlaySoundFile(QStringLiteral("\\ResourceFiles\\Calendar\\SoundFiles\\FRVersion\\") + text + QStringLiteral(".WAV"));
}

void TalkingCalendar::RevealTODAY()
{
    reveal(Panel::Today);
}

void TalkingCalendar::RevealYESTERDAY()
{
    reveal(Panel::Yesterday);
}

void TalkingCalendar::RevealTOMORROW()
{
    reveal(Panel::Tomorrow);
}

// The target day's cell turns yellow and the panel receives its number and the year. Only a
// day of the month is a target: no cell answers to yesterday on the 1st.
void TalkingCalendar::reveal(Panel panel)
{
    const forms::Field& label = panel == Panel::Today ? DayNum : panel == Panel::Yesterday ? YESTERDAYDayNum : TOMORROWDayNum;
    const double target = TextToNumber(label.text());
    Sentence& s = sentence(panel);
    for (int i : Day.indexes()) {
        const QString& text = txtDay[static_cast<std::size_t>(i)];
        // Numbers are compared rather than text, and the check for a target below 1 keeps a label
        // without a valid day from matching a cell.
        if (target < 1 || text.isEmpty() || TextToNumber(text) != target)
            continue;
        // Set directly on the cell, not through paintCells, so any later painter that covers this
        // cell replaces the yellow.
        Day[i].setPicture(LoadPictureFile(art(QStringLiteral("YellowDays\\") + text + QStringLiteral(".bmp"))));
        s.number.setPicture(LoadPictureFile(art(QStringLiteral("Days\\") + text + QStringLiteral(".bmp"))));
    }
    s.number.setVisible(true);
    // Copied from the title, so the sentence also gets the drawn year when there is no picture
    // file for it.
    s.year.setPicture(YearBanner.picture());
    s.year.setVisible(true);
}

// ======================================================================== Show All and the date board

void TalkingCalendar::ShowAllButton_Click()
{
    ShowTheDateButton.setVisible(true);
    CalendarBack.setPicture(LoadPictureFile(kGreyBack));
    HideAllStuffTOMORROW();
    // Called outside paintInOneGo, so the numbers appear at once. It must precede RevealTODAY,
    // because it repaints every numbered cell and would wipe out today's yellow.
    ShowGraphicDate();
    RevealTODAY();
}

void TalkingCalendar::ShowTheDateButton_Click()
{
    PlaceValueBoard& board = forms::the<PlaceValueBoard>();
    board.Show();
    board.TargetLBL.setText(DayNum.text());
    // Built from the label set just above, so the board's text and picture agree: "14" loads
    // "14.bmp" from the calendar folder.
    board.NumberShow.setPicture(LoadPictureFile(art(board.TargetLBL.text() + QStringLiteral(".bmp"))));
}

} // namespace quillon
