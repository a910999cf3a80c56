#pragma once
// Today's date as the attendance screen holds and shows it: the texts of its date, the banner
// pictures of the date row in English or French, and the language setting's file.
#include <QDate>
#include <QString>

namespace quillon {

inline const QString kEnglishBanners = QStringLiteral("EN");
inline const QString kFrenchBanners = QStringLiteral("FR");

// The day of a set-up in the texts the screen keeps: month, day and year numbers without
// leading zeros, the weekday from Sunday (1) to Saturday (7), the day file's name "M-D-YYYY"
// and the birthday key ("315" = 15 March), whatever the system's language.
struct ShownDate {
    QDate day;
    QString MonthNames = QStringLiteral("Month");
    QString DayNum = QStringLiteral("Day");
    QString Yearlbl = QStringLiteral("Year");
    QString WeekDaylbl = QStringLiteral("Week Day");
    QString TXTFileName = QStringLiteral("Attendance File Name");
    QString StudentsBirthdayDAY = QStringLiteral("Student Birthday");
};
ShownDate ShownDateOf(const QDate& day);

// The banner pictures of a date's texts in a language; empty where none is shown (a language
// that is neither, a year without a picture).
struct BannerFiles {
    QString weekday, month, date, year;
};
BannerFiles BannerFilesOf(const ShownDate& date, const QString& language);

// The language of the date row: French when the setting's file says so, else English (no file
// yet means English, as the first switch will write).
QString ReadBannerLanguage();
void SaveBannerLanguage(const QString& language);

} // namespace quillon
