/*
 * Turns a calendar day into the texts the attendance screen keeps, and those texts into picture
 * paths for the date row. ShownDateOf fills the texts first; BannerFilesOf then reads the numbers
 * back out of them, so both must agree on numbering. The language code passed in becomes part of
 * the weekday and month file names, and is kept between runs in a small list file.
 */
#include "attendance/DateBanners.h"

#include "birthdays/BirthdayCalendar.h"
#include "common/ListFiles.h"
#include "common/Numbers.h"
#include "common/ProgramFolder.h"

#include <array>

namespace quillon {
namespace {

const QString kArt = QStringLiteral("\\ResourceFiles\\AttendanceArt\\");
const QString kLanguageFile = QStringLiteral("\\ResourceFiles\\AttendanceArt\\LanguageSelect.txt");
// The spelling goes straight into the file name, so Tuesday in English gives TUESDAY_EN.bmp.
const std::array<QString, 7> kWeekdayNames{
    QStringLiteral("Sunday"), QStringLiteral("Monday"), QStringLiteral("TUESDAY"), QStringLiteral("Wednesday"),
    QStringLiteral("Thursday"), QStringLiteral("Friday"), QStringLiteral("Saturday")};
const std::array<QString, 12> kMonthNames{
    QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"), QStringLiteral("April"),
    QStringLiteral("May"), QStringLiteral("June"), QStringLiteral("July"), QStringLiteral("August"),
    QStringLiteral("September"), QStringLiteral("October"), QStringLiteral("November"), QStringLiteral("December")};
// Year pictures exist from 2011 to 2049.
constexpr int kYearBannersAfter = 2010;
constexpr int kYearBannersBefore = 2050;

} // namespace

ShownDate ShownDateOf(const QDate& day)
{
    ShownDate date;
    date.day = day;
    // Qt counts Monday as 1 and Sunday as 7, so Sunday becomes 7 % 7 + 1 = 1 and Saturday 6 % 7 +
    // 1 = 7.
    date.WeekDaylbl = NumberToText(day.dayOfWeek() % 7 + 1);
    date.Yearlbl = NumberToText(day.year());
    date.DayNum = NumberToText(day.day());
    date.MonthNames = NumberToText(day.month());
    date.TXTFileName = date.MonthNames + QLatin1Char('-') + date.DayNum + QLatin1Char('-') + date.Yearlbl;
    date.StudentsBirthdayDAY = birthdays::BirthdayKey(day.month(), day.day());
    return date;
}

BannerFiles BannerFilesOf(const ShownDate& date, const QString& language)
{
    BannerFiles files;
    const bool known = language == kEnglishBanners || language == kFrenchBanners;
    const QString suffix = QLatin1Char('_') + language + QStringLiteral(".bmp");
    // A zero result leaves the path empty, which also keeps the index weekday - 1 from going below
    // 0.
    if (const int weekday = ExactNumberUpTo(date.WeekDaylbl, 7); known && weekday)
        files.weekday = kArt + kWeekdayNames[static_cast<std::size_t>(weekday - 1)] + suffix;
    if (const int month = ExactNumberUpTo(date.MonthNames, 12); known && month)
        files.month = kArt + kMonthNames[static_cast<std::size_t>(month - 1)] + suffix;
    // Day and year pictures have no language suffix, so an unknown language does not blank them.
    files.date = kArt + date.DayNum + QStringLiteral(".bmp");
    const double year = TextToNumber(date.Yearlbl);
    if (year > kYearBannersAfter && year < kYearBannersBefore)
        files.year = kArt + date.Yearlbl + QStringLiteral(".bmp");
    return files;
}

QString ReadBannerLanguage()
{
    if (!FindPath(kLanguageFile))
        return kEnglishBanners;
    // A file holding neither language speaks English.
    const QStringList items = LoadListFile(kLanguageFile);
    // Only the last item counts, and it must equal FR exactly; the empty check has to precede
    // last().
    return !items.isEmpty() && items.last() == kFrenchBanners ? kFrenchBanners : kEnglishBanners;
}

void SaveBannerLanguage(const QString& language)
{
    SaveListFile(kLanguageFile, {language});
}

} // namespace quillon
