#pragma once
// TheCalendar — the talking calendar: today's month as a Sunday-first grid of day pictures, with the days
// gone by showing their numbers, today's cell asking a question and the later days covered;
// the month and year titles and weekday headers; sentence panels for today, yesterday and
// tomorrow; and the whole window dressed in English or French.
#include "calendar/MonthGrid.h"
#include "forms/Forms.h"

#include <array>
#include <functional>

namespace quillon {

class TalkingCalendar : public forms::Form {
public:
    static constexpr int kCells = calendar::kDayCells;
    // A sentence panel, and the room its words keep from the panel's drawn frame.
    static constexpr int kPanelWidth = 4080;
    static constexpr int kPanelHeight = 3800;
    static constexpr int kPanelMargin = 120;
    // The comma's and the full stop's pictures.
    static constexpr QSize kStopSize{300, 900};

    TalkingCalendar();

    // ---- Titles and the month grid
    forms::Image MonthNamesBanner, YearBanner;
    forms::PictureBox CalendarBack;
    forms::Image Sun, Mon, Tues, Wed, Thurs, Fri, Sat;
    forms::ControlArray<forms::Image, kCells, 0> Day;

    // ---- Side bar
    forms::PictureBox Sidebar;
    forms::Image EN, FR;
    forms::Image WhatWasYesterdayButton, WhatIsTomorrowButton, WhatIsTodayButton, ShowAllButton, ExitButton;

    // ---- Start prompt, question banners (listed from the bottom of their stack to the top)
    forms::PictureBox STARTBANNER;
    forms::Image WhatIsTodayBanner, WhatdayofweekBanner, WhatMonthBanner, WhatWeekDayWasYesterday,
        WhatIsYESTERDAYBanner, WhatIsTOMORROWBanner, WhatWeekDayWasTOMORROW;
    forms::Image ShowTheDateButton;

    // ---- Sentence panels
    forms::PictureBox TodayActivityBack;
    forms::Image TodayBanner, IsBanner, LeBannerFR, WeekdayBanner, MonthBanner, DayNumber, Comma, TheYearBanner, Period;
    forms::PictureBox YesterdayActivityBack;
    forms::Image YesterdayBanner, WasBanner, LeBannerFRYESTERDAY, WeekdayBannerYESTERDAY, MonthBannerYESTERDAY,
        DayNumberYESTERDAY, CommaYESTERDAY, TheYearBannerYESTERDAY, PeriodYESTERDAY;
    forms::PictureBox TomorrowActivityBack;
    forms::Image TomorrowBanner, TomorrowIsBanner, LeBannerFRTOMORROW, WeekdayBannerTOMORROW, MonthBannerTOMORROW,
        DayNumberTOMORROW, CommaTOMORROW, TheYearBannerTOMMORROW, PeriodTOMORROW;

    // ---- Fields: today's date, read once at opening, and the language
    forms::Field WeekDaylbl, Yearlbl, DayNum, MonthNames, YESTERDAYDayNum, TOMORROWDayNum, lblMonth, lblDay, lblDate;
    forms::Field LanguageLBL{QStringLiteral("EN")};
    forms::Field MonthToLoadLBL{QStringLiteral("Month To Load")};
    // The grid's text model: each cell's day number, or the empty text outside the month.
    calendar::DayTexts txtDay;

    // ---- Opening and closing
    void Form_Load() override;
    void GetDate();
    void HideQuestionBanners();
    void ExitButton_Click();

    // ---- The month grid and its painters
    void BuildMonthGrid();
    void ResetTheGraphicCalendar();
    void ShowGraphicDate();
    void HideBlankDay();
    void Hidetodaysdate();
    void HideTomorrowRestofMonth();
    void HideYESTERDAY();
    void HideTOMORROW();

    // ---- Language
    void LoadLanguage();
    void CheckLanguage();
    void SaveLanguageChoice();
    void EN_Click();
    void FR_Click();

    // ---- Titles, headers and the per-language dressing
    void LoadMonthPic();
    void LoadYearPic();
    void ConvertMonthandWeekdays();
    void LoadEnglishButtons();
    void LoadFRENCHButtons();
    void MoveCalendarForENWeekDays();
    void MoveCalendarForFRWeekDays();
    void ChangePositionForActivitiesENGLISH();
    void ChangePositionForActivitiesFRENCH();
    void LoadCorrectMonthForActivities();

    // ---- Activities
    void WhatIsTodayButton_Click();
    void WhatWasYesterdayButton_Click();
    void WhatIsTomorrowButton_Click();
    void HideAllStuffTODAY();
    void HideAllStuffYESTERDAY();
    void HideAllStuffTOMORROW();
    void STARTBANNER_Click();
    void WeekdayHeader_Click(int weekday); // 0 = Sunday
    void ChangeNumberToMonthNames();
    void MonthNamesBanner_Click();
    void Day_Click(int index);
    void RevealTODAY();
    void RevealYESTERDAY();
    void RevealTOMORROW();
    void ShowAllButton_Click();
    void ShowTheDateButton_Click();

    // The weekday picked in a panel (0 = Sunday), or -1 before any pick; a language switch
    // shows the pick again in the new language.
    int pickedWeekday(const forms::PictureBox& panel) const;
    void setPickedWeekday(const forms::PictureBox& panel, int weekday);

private:
    // The design places and sizes of the words a panel's layouts move or size.
    static constexpr int kFixedWordTop = 120;
    static constexpr int kWeekdayWordTop = 960;
    static constexpr QSize kDayWordSize{2775, 690}; // "Yesterday", "Tomorrow"
    static constexpr QSize kWeekdayWordSize{3330, 690};
    static constexpr QSize kMonthWordSize{3420, 645};
    static constexpr QSize kYearSize{2475, 915};

    // One sentence panel, its words by role.
    struct Sentence {
        forms::PictureBox& back;
        forms::Image& dayWord;
        forms::Image& verb;
        forms::Image& article;
        forms::Image& weekday;
        forms::Image& month;
        forms::Image& number;
        forms::Image& comma;
        forms::Image& year;
        forms::Image& period;
        int pickedWeekday = -1;
    };
    enum class Panel { Today, Yesterday, Tomorrow };

    void designTitlesAndGrid();
    void designSidebar();
    void designBanners();
    void designPanels();
    void designPanel(Panel panel);
    void wireActivities();

    // Gives every cell whose day text passes `test` the picture at `path(text)`, read at once,
    // or once the painters running in one go have all chosen.
    void paintCells(const std::function<bool(const QString&)>& test, const std::function<QString(const QString&)>& path);
    // Runs painters one after another, each choosing cells' pictures, and then reads each
    // cell's last choice only: a picture another painter covers is never read.
    void paintInOneGo(const std::function<void()>& painters);
    void showChosenCells();
    void switchLanguage(const QString& code, const QString& sound);
    void dressPanelForLanguage(Panel panel);
    void dressQuestionBanners(bool french);
    void dressSidebar(bool french);
    void layOutGrid(bool french);
    void layOutOpenPanels(bool french);
    void layOutPanel(Sentence& s, bool french);
    // The places of a panel's day word and verb in the language.
    void placeFixedWords(Panel panel, bool french);
    // Places a sentence word at `left`, drawn smaller in its own proportions where the room up
    // to `right` (the panel's inner edge unless given) is narrower than its picture, on the
    // middle of its line.
    static void placeWord(forms::Image& word, int left, int top, QSize design, int right = kPanelWidth - kPanelMargin);
    Sentence& sentence(Panel panel);
    // A panel's weekday question and the number question of its activity.
    struct Questions {
        forms::Image& weekday;
        forms::Image& number;
    };
    Questions questionsOf(Panel panel);
    void openPanel(Panel panel);
    void reveal(Panel panel);
    Sentence* sentenceOf(const forms::PictureBox& back);

    std::array<Sentence, 3> sentences_;
    calendar::DateLabels today_;
    // While painters run in one go: each cell's picture chosen last.
    std::array<QString, kCells> chosenCells_;
    bool choosingCells_ = false;
};

} // namespace quillon
