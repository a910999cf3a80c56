/*
 * Builds the calendar window and brings it to its opening state. The constructor places the
 * controls on a wide design area, fills a table of three sentence panels and connects the clicks.
 * Form_Load then narrows the window, reads the date once into today_ and the text fields, hides
 * the panels and question banners, and picks the buttons that fit the day. The sentences_ table
 * lets one routine design all three panels and leads from a panel to its sentence and picked
 * weekday.
 */
#include "calendar/TalkingCalendar.h"

namespace quillon {
namespace {

// Designed with room for parked pictures and hidden fields; opened narrowed to the grid,
// the sentence panel and the side bar.
constexpr int kDesignClientWidth = 23760;
constexpr int kDesignClientHeight = 12480;
constexpr int kOpenWidth = 14865;
constexpr int kOpenHeight = 8670;

// This column lies between the grid, which ends at 120 + 8535 = 8655, and the side bar at 12960; a
// banner 4080 wide ends at 12840.
constexpr int kQuestionSpotLeft = 8760;
constexpr int kQuestionSpotTop = 480;
constexpr int kBannerWidth = 4080;
constexpr int kBannerHeight = 1275;
constexpr int kStartBannerLeft = 8760;
constexpr int kStartBannerTop = 1440;

} // namespace

// The rows of sentences_ must follow the numeric order of Panel, because sentence() uses the enum
// value as index, and each row lists its parts in the order Sentence declares them. The order of
// the design calls matters too, since later controls are placed over earlier ones.
TalkingCalendar::TalkingCalendar()
    : forms::Form(QStringLiteral("TheCalendar")),
      sentences_{{
          {TodayActivityBack, TodayBanner, IsBanner, LeBannerFR, WeekdayBanner, MonthBanner, DayNumber, Comma,
           TheYearBanner, Period},
          {YesterdayActivityBack, YesterdayBanner, WasBanner, LeBannerFRYESTERDAY, WeekdayBannerYESTERDAY,
           MonthBannerYESTERDAY, DayNumberYESTERDAY, CommaYESTERDAY, TheYearBannerYESTERDAY, PeriodYESTERDAY},
          {TomorrowActivityBack, TomorrowBanner, TomorrowIsBanner, LeBannerFRTOMORROW, WeekdayBannerTOMORROW,
           MonthBannerTOMORROW, DayNumberTOMORROW, CommaTOMORROW, TheYearBannerTOMMORROW, PeriodTOMORROW},
      }}
{
    setCaption(QStringLiteral("Calendar"));
    setTeacherName(QStringLiteral("the calendar"));
    // The design's border is sizable; a fixed one keeps the parked pictures out of sight.
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setMinButton(true);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(kDesignClientWidth, kDesignClientHeight);
    setPicture(design(QStringLiteral("Background")));

    designTitlesAndGrid();
    designPanels();
    designBanners();
    designSidebar();

    wireActivities();
    EN.onClick = [this] { EN_Click(); };
    FR.onClick = [this] { FR_Click(); };
    ExitButton.onClick = [this] { ExitButton_Click(); };
}

void TalkingCalendar::designTitlesAndGrid()
{
    MonthNamesBanner.place(*this, QStringLiteral("MonthNamesBanner"), 240, 120, 4875, 915);
    YearBanner.place(*this, QStringLiteral("YearBanner"), 6000, 120, 2475, 915);
    CalendarBack.placeDesigned(*this, QStringLiteral("CalendarBack"), 120, 1200, 8535, 7020);
    const struct {
        forms::Image* header;
        const char* name;
    } headers[] = {{&Sun, "Sun"}, {&Mon, "Mon"}, {&Tues, "Tues"}, {&Wed, "Wed"},
                   {&Thurs, "Thurs"}, {&Fri, "Fri"}, {&Sat, "Sat"}};
    int column = 0;
    for (const auto& h : headers)
        h.header->placeDesigned(CalendarBack, QString::fromLatin1(h.name), 120 + 1200 * column++, 0, 1125, 345);
    // Cells are numbered from 0 across the rows and share the headers' step of 1200: cell 10 is
    // column 3, row 1, at left 3720 under Wed and top 1440.
    for (int i : Day.indexes()) {
        const int col = i % calendar::kDaysInWeek;
        const int row = i / calendar::kDaysInWeek;
        Day[i].place(CalendarBack, QStringLiteral("Day%1").arg(i), 120 + 1200 * col, 360 + 1080 * row, 1110, 1005);
    }
}

void TalkingCalendar::designSidebar()
{
    Sidebar.placeDesigned(*this, QStringLiteral("Sidebar"), 12960, 0, 1730, 8055);
    const struct {
        forms::Image* button;
        const char* name;
        int top;
    } buttons[] = {
        {&EN, "EN", 120},
        {&FR, "FR", 120},
        {&WhatWasYesterdayButton, "WhatWasYesterdayButton", 1440},
        {&WhatIsTomorrowButton, "WhatIsTomorrowButton", 2760},
        {&WhatIsTodayButton, "WhatIsTodayButton", 4080},
        {&ShowAllButton, "ShowAllButton", 5400},
        {&ExitButton, "ExitButton", 6720},
    };
    // EN and FR have the same place, so FR, created second, covers EN while both are visible. The
    // other buttons step down by 1320.
    for (const auto& b : buttons)
        b.button->placeDesigned(Sidebar, QString::fromLatin1(b.name), 150, b.top, 1425, 1200);
}

void TalkingCalendar::designBanners()
{
    STARTBANNER.placeDesigned(*this, QStringLiteral("STARTBANNER"), kStartBannerLeft, kStartBannerTop, 4095, 5090);
    // Created bottom first: where several stand at the question spot, the later one is seen.
    const struct {
        forms::Image* banner;
        const char* name;
        int left;
        int top;
    } banners[] = {
        {&WhatIsTodayBanner, "WhatIsTodayBanner", kQuestionSpotLeft, kQuestionSpotTop},
        {&WhatdayofweekBanner, "WhatdayofweekBanner", kQuestionSpotLeft, kQuestionSpotTop},
        {&WhatMonthBanner, "WhatMonthBanner", 15000, 480},
        {&WhatWeekDayWasYesterday, "WhatWeekDayWasYesterday", kQuestionSpotLeft, kQuestionSpotTop},
        {&WhatIsYESTERDAYBanner, "WhatIsYESTERDAYBanner", 19080, 480},
        {&WhatIsTOMORROWBanner, "WhatIsTOMORROWBanner", 19080, 1800},
        {&WhatWeekDayWasTOMORROW, "WhatWeekDayWasTOMORROW", 19080, 3120},
    };
    // A left of 15000 or 19080 is past the opening width of 14865, which parks those banners out
    // of sight until they are moved; the rest already stand at the question spot.
    for (const auto& b : banners)
        b.banner->place(*this, QString::fromLatin1(b.name), b.left, b.top, kBannerWidth, kBannerHeight);
    ShowTheDateButton.placeDesigned(*this, QStringLiteral("ShowTheDateButton"), 8760, 6000, 4110, 1605);
    ShowTheDateButton.setVisible(false);
}

void TalkingCalendar::designPanels()
{
    // The three backs come first because designPanel places words on them.
    TodayActivityBack.placeDesigned(*this, QStringLiteral("TodayActivityBack"), 8880, 8160, kPanelWidth, kPanelHeight);
    YesterdayActivityBack.placeDesigned(*this, QStringLiteral("YesterdayActivityBack"), 14880, 3360, kPanelWidth, kPanelHeight);
    TomorrowActivityBack.placeDesigned(*this, QStringLiteral("TomorrowActivityBack"), 14880, 7200, kPanelWidth, kPanelHeight);
    designPanel(Panel::Today);
    designPanel(Panel::Yesterday);
    designPanel(Panel::Tomorrow);
}

// The English places are the design's; the fixed words differ per panel.
void TalkingCalendar::designPanel(Panel panel)
{
    Sentence& s = sentence(panel);
    forms::PictureBox& back = s.back;
    // Control names share a stem and differ by this ending: WeekdayBanner, WeekdayBannerYESTERDAY,
    // WeekdayBannerTOMORROW. It stays empty for Today. The year has its own string because its
    // Tomorrow spelling does not fit the pattern.
    QString tail;
    QString yearName = QStringLiteral("TheYearBanner");
    switch (panel) {
    case Panel::Today:
        TodayBanner.place(back, QStringLiteral("TodayBanner"), 360, 120, 2010, 690);
        IsBanner.place(back, QStringLiteral("IsBanner"), 2760, 120, 870, 690);
        break;
    case Panel::Yesterday:
        tail = QStringLiteral("YESTERDAY");
        yearName += tail;
        YesterdayBanner.place(back, QStringLiteral("YesterdayBanner"), 0, kFixedWordTop, kDayWordSize.width(),
                              kDayWordSize.height());
        WasBanner.placeDesigned(back, QStringLiteral("WasBanner"), 0, kFixedWordTop, 1035, 690);
        break;
    case Panel::Tomorrow:
        tail = QStringLiteral("TOMORROW");
        yearName += QStringLiteral("TOMMORROW"); // as the design spells it
        TomorrowBanner.place(back, QStringLiteral("TomorrowBanner"), 0, kFixedWordTop, kDayWordSize.width(),
                             kDayWordSize.height());
        TomorrowIsBanner.place(back, QStringLiteral("TomorrowIsBanner"), 0, kFixedWordTop, 870, 690);
        break;
    }
    // Sized here, placed by the English layout.
    s.article.placeDesigned(back, QStringLiteral("LeBannerFR") + tail, 0, 960, 690, 690);
    s.weekday.place(back, QStringLiteral("WeekdayBanner") + tail, 0, kWeekdayWordTop, kWeekdayWordSize.width(),
                    kWeekdayWordSize.height());
    s.month.place(back, QStringLiteral("MonthBanner") + tail, 0, 0, kMonthWordSize.width(), kMonthWordSize.height());
    s.number.place(back, QStringLiteral("DayNumber") + tail, 0, 0, 1110, 1005);
    s.comma.placeDesigned(back, QStringLiteral("Comma") + tail, 0, 0, kStopSize.width(), kStopSize.height());
    s.year.place(back, yearName, 0, 0, kYearSize.width(), kYearSize.height());
    s.period.placeDesigned(back, QStringLiteral("Period") + tail, 0, 0, kStopSize.width(), kStopSize.height());
    // These two calls come last, so the English layout replaces the zero positions given above to
    // the month, number, comma, year and period.
    placeFixedWords(panel, false);
    layOutPanel(s, false);
}

TalkingCalendar::Sentence& TalkingCalendar::sentence(Panel panel)
{
    return sentences_[static_cast<std::size_t>(panel)];
}

TalkingCalendar::Sentence* TalkingCalendar::sentenceOf(const forms::PictureBox& back)
{
    // Matches by address, which works because each Sentence refers to the form's own controls;
    // nullptr says the control is not one of the three backs.
    for (Sentence& s : sentences_) {
        if (&s.back == &back)
            return &s;
    }
    return nullptr;
}

int TalkingCalendar::pickedWeekday(const forms::PictureBox& panel) const
{
    // Searches by itself because sentenceOf is not const. The -1 for an unknown panel cannot be
    // mistaken for a weekday, which runs from 0 to 6.
    for (const Sentence& s : sentences_) {
        if (&s.back == &panel)
            return s.pickedWeekday;
    }
    return -1;
}

void TalkingCalendar::setPickedWeekday(const forms::PictureBox& panel, int weekday)
{
    // A panel that is not in the table is ignored.
    if (Sentence* s = sentenceOf(panel))
        s->pickedWeekday = weekday;
}

// ======================================================================== Opening and closing

void TalkingCalendar::Form_Load()
{
    setWidth(kOpenWidth);
    setHeight(kOpenHeight);
    LoadLanguage();
    // Fills today_, which the tests on the last two lines read, so it cannot move below them.
    GetDate();
    LoadMonthPic();
    LoadYearPic();
    ConvertMonthandWeekdays();
    HideQuestionBanners();
    // The question banners parked beyond the window too, as every activity leaves them: each
    // shows when it is brought to the question spot, and none is read before.
    for (forms::Image* picture : {&TodayBanner, &IsBanner, &DayNumber, &MonthBanner, &TheYearBanner, &Comma, &Period,
                                  &WhatdayofweekBanner, &WhatWeekDayWasYesterday, &WhatIsYESTERDAYBanner, &WhatMonthBanner,
                                  &WhatIsTOMORROWBanner, &WhatWeekDayWasTOMORROW})
        picture->setVisible(false);
    YesterdayActivityBack.setVisible(false);
    TomorrowActivityBack.setVisible(false);
    ShowTheDateButton.setVisible(false);
    STARTBANNER.move(kStartBannerLeft, kStartBannerTop);
    STARTBANNER.setVisible(true);
    BuildMonthGrid();
    // Both tests read the labels: on 1 May DayNum is "1" and the Yesterday button is hidden; on 31
    // May lblDate equals lblDay and the Tomorrow button is hidden.
    WhatWasYesterdayButton.setVisible(calendar::OffersYesterday(today_));
    WhatIsTomorrowButton.setVisible(calendar::OffersTomorrow(today_));
}

// Read once: the window keeps the day of its opening for as long as it stays open.
void TalkingCalendar::GetDate()
{
    // One call to Today() feeds today_ and the fields, so they agree even when midnight passes
    // during loading.
    today_ = calendar::DateLabelsOf(Today());
    const calendar::DateLabels& today = today_;
    WeekDaylbl.setText(today.WeekDaylbl);
    Yearlbl.setText(today.Yearlbl);
    DayNum.setText(today.DayNum);
    MonthNames.setText(today.MonthNames);
    YESTERDAYDayNum.setText(today.YESTERDAYDayNum);
    TOMORROWDayNum.setText(today.TOMORROWDayNum);
    lblDate.setText(today.lblDate);
    lblMonth.setText(today.lblMonth);
    lblDay.setText(today.lblDay);
}

void TalkingCalendar::HideQuestionBanners()
{
    // Covers just the today question and its panel; Form_Load hides the other banners and panels
    // itself.
    WhatIsTodayBanner.setVisible(false);
    TodayActivityBack.setVisible(false);
}

void TalkingCalendar::ExitButton_Click()
{
    // Saved first, so the choice is stored before the window starts to close.
    SaveLanguageChoice();
    Close();
}

} // namespace quillon
