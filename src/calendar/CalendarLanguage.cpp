// The calendar's language: its file and switch, the month and year titles, the weekday
// headers, and the pictures and places that dress the window in English or French.
#include "calendar/TalkingCalendar.h"

#include "common/ListFiles.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"
#include "common/Sound.h"

#include <QPainter>

namespace quillon {
namespace {

const QString kLanguageFile = QStringLiteral("\\ResourceFiles\\Calendar\\LanguageSelect.txt");
const QString kEnglish = QStringLiteral("EN");
const QString kFrench = QStringLiteral("FR");
const QString kToFrenchSound = QStringLiteral("\\SoundEffects\\French_language_selected.WAV");
const QString kToEnglishSound = QStringLiteral("\\SoundEffects\\English_language_selected.WAV");

QString art(const QString& file)
{
    return QStringLiteral("\\ResourceFiles\\Calendar\\") + file;
}

// "_EN" or "_FR": the ending of the per-language picture names.
QString ending(bool french)
{
    return french ? QStringLiteral("_FR") : QStringLiteral("_EN");
}

// The year as a title picture, for a year the art does not cover: the year pictures' card, a
// pale ground inside a purple border, the year in the dark ink of their words.
Picture drawnYearTitle(const QString& year)
{
    const QColor border(0x8e, 0x24, 0xaa);
    const QColor ground(0xf3, 0xe5, 0xf5);
    const QColor ink(0x4a, 0x14, 0x8c);
    QPixmap pixmap(forms::TwipsToPixels(2475), forms::TwipsToPixels(915));
    pixmap.fill(border);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal edge = qMax(2.0, pixmap.height() * 0.06);
    const QRectF inside = QRectF(pixmap.rect()).adjusted(edge, edge, -edge, -edge);
    const qreal radius = pixmap.height() * 0.16 * 0.7;
    painter.setPen(Qt::NoPen);
    painter.setBrush(ground);
    painter.drawRoundedRect(inside, radius, radius);
    painter.setFont(forms::DesignFont(QStringLiteral("Arial"), 30, true));
    painter.setPen(ink);
    painter.drawText(inside, Qt::AlignCenter, year);
    return Picture{pixmap, QString()};
}

// ---- The grid's two layouts

struct HeaderPlace {
    int top;
    int left;
};
struct GridLayout {
    int titleTop;
    int backTop;
    int firstRowTop;
    int rowStep;
    std::array<HeaderPlace, calendar::kDaysInWeek> headers; // Sunday first
};
constexpr int kCalendarBackHeight = 7020;
// The French cells start lower. The headers stand in the grid's header band over their
// columns in both languages: the French names fit the same header pictures.
constexpr std::array<HeaderPlace, calendar::kDaysInWeek> kHeaders{
    {{0, 120}, {0, 1320}, {0, 2520}, {0, 3720}, {0, 4920}, {0, 6120}, {0, 7320}}};
constexpr GridLayout kEnglishGrid{120, 1200, 360, 1080, kHeaders};
constexpr GridLayout kFrenchGrid{0, 960, 900, 1020, kHeaders};

// ---- The sentence pictures' two layouts

struct Spot {
    int left;
    int top;
};
struct SentenceLayout {
    Spot number, month, period, year;
    int weekdayLeft;
    int articleLeft;
};
// Words stand clear of the panel's frame, from its inner left edge to its inner right edge.
constexpr int kPanelMargin = TalkingCalendar::kPanelMargin;
constexpr int kPanelRight = TalkingCalendar::kPanelWidth - kPanelMargin;
constexpr int kWordGap = 60;
constexpr int kArticleWidth = 690;
constexpr int kNumberWidth = 1110;
// The comma and the full stop are marks as tall as the sentence's words, drawn in the middle of
// their picture with blank room at each side; a mark's foot stands on the year's line.
constexpr int kStopWidth = TalkingCalendar::kStopSize.width();
constexpr int kStopSide = 60;
constexpr int kStopFoot = 720;
constexpr int kYearFoot = 667;
constexpr int kYearWidth = 2475;
constexpr int stopTopBy(int yearTop)
{
    return yearTop + kYearFoot - kStopFoot;
}
// English: the weekday, the month word below it, and below that the day number, the comma and
// the year, the full stop at the inner right edge; the year is drawn smaller where it would
// reach the stop.
constexpr int kEnglishYearTop = 2655;
constexpr SentenceLayout kEnglishSentence{{kPanelMargin, 2640},
                                          {345, 1800},
                                          {kPanelRight - kStopWidth, stopTopBy(kEnglishYearTop)},
                                          {kPanelMargin + kNumberWidth + kStopWidth - 2 * kStopSide, kEnglishYearTop},
                                          360,
                                          0};
// The comma stands between the number and the year, its blank sides over theirs.
constexpr Spot kEnglishComma{kPanelMargin + kNumberWidth - kStopSide, stopTopBy(kEnglishYearTop)};
// French: "Demain", "le" and the day number at the inner left edge, the weekday and month words
// after them, drawn smaller where the rest of the panel is narrower than they are; the full stop
// right after the year.
constexpr int kFrenchYearTop = 2760;
constexpr SentenceLayout kFrenchSentence{{kPanelMargin, 1680},
                                         {kPanelMargin + kNumberWidth + kWordGap, 1850},
                                         {720 + kYearWidth - kStopSide, stopTopBy(kFrenchYearTop)},
                                         {720, kFrenchYearTop},
                                         kPanelMargin + kArticleWidth + kWordGap,
                                         kPanelMargin};
// The English verbs end at the inner right edge; "Hier" follows the article, "c'est" stands
// further in.
constexpr int kFrenchYesterdayLeft = 720;
constexpr int kFrenchTomorrowIsLeft = 3000;

} // namespace

// ======================================================================== The file and the switch

void TalkingCalendar::LoadLanguage()
{
    // No language file yet means English, as the first switch will write; so does a file naming
    // neither language, which would otherwise leave the window half dressed.
    if (FindPath(kLanguageFile))
        LoadListValue(kLanguageFile, LanguageLBL);
    if (LanguageLBL.text() != kFrench)
        LanguageLBL.setText(kEnglish);
    CheckLanguage();
}

// Any code but "EN" or "FR" applies nothing: the window keeps its design dressing.
void TalkingCalendar::CheckLanguage()
{
    if (LanguageLBL.text() == kEnglish) {
        FR.setVisible(false);
        EN.setVisible(true);
        LoadEnglishButtons();
        dressSidebar(false);
        MoveCalendarForENWeekDays();
    }
    if (LanguageLBL.text() == kFrench) {
        FR.setVisible(true);
        EN.setVisible(false);
        LoadFRENCHButtons();
        dressSidebar(true);
        MoveCalendarForFRWeekDays();
    }
}

// The side bar's buttons in the calendar's language: a French class reads its own words.
void TalkingCalendar::dressSidebar(bool french)
{
    const QString end = french ? QStringLiteral("FR") : QString();
    for (forms::Image* button : {&WhatWasYesterdayButton, &WhatIsTomorrowButton, &WhatIsTodayButton, &ShowAllButton,
                                 &ExitButton})
        button->setPicture(design(button->name() + end));
}

void TalkingCalendar::SaveLanguageChoice()
{
    SaveListFile(kLanguageFile, {LanguageLBL.text()});
}

void TalkingCalendar::EN_Click()
{
    switchLanguage(kFrench, kToFrenchSound);
}

void TalkingCalendar::FR_Click()
{
    switchLanguage(kEnglish, kToEnglishSound);
}

void TalkingCalendar::switchLanguage(const QString& code, const QString& sound)
{
    PlaySoundFile(sound);
    EN.setVisible(code == kEnglish);
    FR.setVisible(code == kFrench);
    LanguageLBL.setText(code);
    for (Panel panel : {Panel::Today, Panel::Tomorrow, Panel::Yesterday}) {
        if (!sentence(panel).back.visible())
            continue;
        dressPanelForLanguage(panel);
        LoadCorrectMonthForActivities();
    }
    CheckLanguage();
    ConvertMonthandWeekdays();
}

// The panel's fixed words, its article and weekday word for the language, then the places of
// its sentence pictures. Today's panel shows today's weekday; the others the weekday picked
// in them, once one has been picked.
void TalkingCalendar::dressPanelForLanguage(Panel panel)
{
    const QString& code = LanguageLBL.text();
    if (code != kEnglish && code != kFrench)
        return;
    const bool french = code == kFrench;
    const QString end = ending(french);
    Sentence& s = sentence(panel);
    switch (panel) {
    case Panel::Today:
        TodayBanner.setPicture(LoadPictureFile(art(QStringLiteral("TodayBanner") + end + QStringLiteral(".bmp"))));
        IsBanner.setPicture(LoadPictureFile(art(QStringLiteral("IsBanner") + end + QStringLiteral(".bmp"))));
        break;
    case Panel::Yesterday:
        YesterdayBanner.setPicture(LoadPictureFile(art(QStringLiteral("YesterdayBanner") + end + QStringLiteral(".bmp"))));
        WasBanner.setVisible(!french);
        break;
    case Panel::Tomorrow:
        TomorrowBanner.setPicture(LoadPictureFile(art(QStringLiteral("TomorrowBanner") + end + QStringLiteral(".bmp"))));
        TomorrowIsBanner.setPicture(LoadPictureFile(art(QStringLiteral("isbanner") + end + QStringLiteral(".bmp"))));
        break;
    }
    placeFixedWords(panel, french);
    const bool showsPick = panel != Panel::Today && s.pickedWeekday >= 0;
    const QString weekday = showsPick ? calendar::EnglishWeekdayName(s.pickedWeekday) : WeekDaylbl.text();
    s.weekday.setPicture(LoadPictureFile(art(QStringLiteral("Weekday\\") + weekday + end + QStringLiteral(".bmp"))));
    s.article.setVisible(french);
    if (french)
        ChangePositionForActivitiesFRENCH();
    else
        ChangePositionForActivitiesENGLISH();
}

// ======================================================================== Titles and headers

void TalkingCalendar::LoadMonthPic()
{
    MonthNamesBanner.setPicture(LoadPictureFile(art(MonthNames.text() + QStringLiteral(".bmp"))));
}

void TalkingCalendar::LoadYearPic()
{
    const QString file = art(QStringLiteral("Years\\") + Yearlbl.text() + QStringLiteral(".bmp"));
    YearBanner.setPicture(FindPath(file) ? LoadPictureFile(file, Decoding::Now) : drawnYearTitle(Yearlbl.text()));
}

void TalkingCalendar::ConvertMonthandWeekdays()
{
    const QString& code = LanguageLBL.text();
    if (code != kEnglish && code != kFrench)
        return;
    const bool french = code == kFrench;
    if (const int month = ExactNumberUpTo(MonthNames.text(), 12)) {
        const QString name = french ? calendar::FrenchMonthName(month) : calendar::EnglishMonthName(month);
        // The month's name and the weekdays over the grid show at once: each file read once.
        MonthNamesBanner.setPicture(LoadPictureFile(art(name + QStringLiteral(".bmp")), Decoding::Now));
    }
    forms::Image* headers[] = {&Sun, &Mon, &Tues, &Wed, &Thurs, &Fri, &Sat};
    for (int weekday = 0; weekday < calendar::kDaysInWeek; ++weekday) {
        const QString file = QStringLiteral("CalendarWeekdays\\") + calendar::EnglishWeekdayName(weekday) + ending(french);
        headers[weekday]->setPicture(LoadPictureFile(art(file + QStringLiteral(".bmp")), Decoding::Now));
    }
}

// ======================================================================== Dressing

void TalkingCalendar::LoadEnglishButtons()
{
    dressQuestionBanners(false);
}

void TalkingCalendar::LoadFRENCHButtons()
{
    dressQuestionBanners(true);
}

void TalkingCalendar::dressQuestionBanners(bool french)
{
    const auto picture = [french](const char* english, const char* inFrench) {
        return LoadPictureFile(art(QString::fromLatin1(french ? inFrench : english)));
    };
    STARTBANNER.setPicture(picture("Please_Choose_An ActivityEN.bmp", "Please_Choose_An ActivityFR.bmp"));
    const struct {
        forms::Image* banner;
        const char* english;
        const char* french;
    } banners[] = {
        {&WhatIsYESTERDAYBanner, "WhatNumberWasYesterdayEN.bmp", "WhatNumberWasYesterdayFr.bmp"},
        {&WhatWeekDayWasYesterday, "whatdayoftheweekwasYESTERDAYEN.bmp", "whatdayoftheweekwasYESTERDAYFR.bmp"},
        {&WhatMonthBanner, "WhatmonthisitEN.bmp", "WhatmonthisitFR.bmp"},
        {&WhatdayofweekBanner, "WhatdayoftheweekisitEN.bmp", "WhatdayoftheweekisitFR.bmp"},
        {&WhatIsTodayBanner, "WhatnumberistodayEN.bmp", "WhatnumberistodayFR.bmp"},
        {&WhatIsTOMORROWBanner, "WhatNumberIsTOMORROWEN.bmp", "WhatNumberIsTOMORROWFR.bmp"},
        {&WhatWeekDayWasTOMORROW, "WhatdayofweekisTOMORROWEN.bmp", "WhatdayofweekisTOMORROWFR.bmp"},
    };
    for (const auto& b : banners)
        b.banner->setPicture(picture(b.english, b.french));
}

void TalkingCalendar::MoveCalendarForENWeekDays()
{
    layOutGrid(false);
}

void TalkingCalendar::MoveCalendarForFRWeekDays()
{
    layOutGrid(true);
}

void TalkingCalendar::layOutGrid(bool french)
{
    const GridLayout& layout = french ? kFrenchGrid : kEnglishGrid;
    MonthNamesBanner.setTop(layout.titleTop);
    YearBanner.setTop(layout.titleTop);
    CalendarBack.setTop(layout.backTop);
    CalendarBack.setHeight(kCalendarBackHeight);
    for (int i : Day.indexes())
        Day[i].setTop(layout.firstRowTop + layout.rowStep * (i / calendar::kDaysInWeek));
    forms::Image* headers[] = {&Sun, &Mon, &Tues, &Wed, &Thurs, &Fri, &Sat};
    for (int weekday = 0; weekday < calendar::kDaysInWeek; ++weekday)
        headers[weekday]->move(layout.headers[static_cast<std::size_t>(weekday)].left,
                               layout.headers[static_cast<std::size_t>(weekday)].top);
}

void TalkingCalendar::ChangePositionForActivitiesENGLISH()
{
    layOutOpenPanels(false);
}

void TalkingCalendar::ChangePositionForActivitiesFRENCH()
{
    layOutOpenPanels(true);
}

// Every open panel in the language's word order.
void TalkingCalendar::layOutOpenPanels(bool french)
{
    for (Panel panel : {Panel::Today, Panel::Yesterday, Panel::Tomorrow}) {
        if (sentence(panel).back.visible())
            layOutPanel(sentence(panel), french);
    }
}

// French has no comma.
void TalkingCalendar::layOutPanel(Sentence& s, bool french)
{
    const SentenceLayout& layout = french ? kFrenchSentence : kEnglishSentence;
    s.number.move(layout.number.left, layout.number.top);
    placeWord(s.month, layout.month.left, layout.month.top, kMonthWordSize);
    s.period.move(layout.period.left, layout.period.top);
    placeWord(s.year, layout.year.left, layout.year.top, kYearSize, layout.period.left + kStopSide);
    if (french)
        s.comma.setVisible(false);
    else
        s.comma.move(kEnglishComma.left, kEnglishComma.top);
    placeWord(s.weekday, layout.weekdayLeft, kWeekdayWordTop, kWeekdayWordSize);
    s.article.setLeft(layout.articleLeft);
}

void TalkingCalendar::placeFixedWords(Panel panel, bool french)
{
    switch (panel) {
    case Panel::Today:
        break;
    case Panel::Yesterday:
        WasBanner.setLeft(kPanelRight - WasBanner.width());
        if (french)
            placeWord(YesterdayBanner, kFrenchYesterdayLeft, kFixedWordTop, kDayWordSize);
        else
            placeWord(YesterdayBanner, kPanelMargin, kFixedWordTop, kDayWordSize, WasBanner.left() - kWordGap);
        break;
    case Panel::Tomorrow:
        TomorrowBanner.setLeft(kPanelMargin);
        TomorrowIsBanner.setLeft(french ? kFrenchTomorrowIsLeft : kPanelRight - TomorrowIsBanner.width());
        break;
    }
}

void TalkingCalendar::placeWord(forms::Image& word, int left, int top, QSize design, int right)
{
    const int room = right - left;
    if (design.width() <= room) {
        word.setStretch(false);
        word.move(left, top, design.width(), design.height());
        return;
    }
    const int height = design.height() * room / design.width();
    word.setStretch(true);
    word.move(left, top + (design.height() - height) / 2, room, height);
}

// The month word of every open panel, for today's month in the calendar's language.
void TalkingCalendar::LoadCorrectMonthForActivities()
{
    const QString& code = LanguageLBL.text();
    const int month = ExactNumberUpTo(MonthNames.text(), 12);
    if (month == 0 || (code != kEnglish && code != kFrench))
        return;
    const QString file = art(QStringLiteral("MonthBanners\\") + calendar::EnglishMonthName(month) + QLatin1Char('_')
                             + code + QStringLiteral(".bmp"));
    for (Panel panel : {Panel::Today, Panel::Tomorrow, Panel::Yesterday}) {
        if (sentence(panel).back.visible())
            sentence(panel).month.setPicture(LoadPictureFile(file));
    }
}

} // namespace quillon
