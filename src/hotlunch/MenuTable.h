#pragma once
// The two-week hot-lunch menu: 24 slots, each a meal text and a price text, kept in two files
// of one line per slot, and the current menu week in a third file. The order screen and the
// menu editor each hold their own copy of the table; these rules are shared by both.
#include "forms/ControlArray.h"
#include "forms/Controls.h"

#include <QDate>
#include <QString>

namespace quillon {

inline constexpr int kMenuSlots = 24;
inline constexpr int kSchoolDays = 5;
inline constexpr int kEverydayItems = 4;
inline constexpr int kFirstEverydaySlot = 20;

// The texts of an empty slot, spelled as the shipped files spell them.
inline const QString kNoMeal = QStringLiteral("No meal avaliable.");
inline const QString kNoPrice = QStringLiteral("No price.");

inline const QString kMealsFile = QStringLiteral("\\ResourceFiles\\HotLunch\\Meals1.txt");
inline const QString kPricesFile = QStringLiteral("\\ResourceFiles\\HotLunch\\Prices1.txt");
inline const QString kWeekFile = QStringLiteral("\\ResourceFiles\\HotLunch\\WeekNumber1.txt");

// One column of the table (all meal texts, or all price texts), indexed by slot from 0.
using MenuColumn = forms::ControlArray<forms::Field, kMenuSlots, 0>;

// The slot of a school-day meal: week 1 or 2, option 1 or 2, day 0 (Monday) to 4 (Friday).
constexpr int MenuSlot(int week, int option, int day)
{
    return (week - 1) * 10 + (option - 1) * 5 + day;
}

// What a slot holds before any file is read.
QString DesignMeal(int slot);
QString DesignPrice(int slot);
void FillWithDesignTexts(MenuColumn& meals, MenuColumn& prices);

// Line k+1 of the file into slot k; slots past the last line keep their texts and lines past
// the 24th are ignored. Throws Failure when the file is missing.
void LoadMenuFile(const QString& file, MenuColumn& column);
// The meals and the prices, 24 texts each, one line per slot; a line break inside a text is
// written as a blank. The two files are saved as one unit: after a kill both are old or both new,
// so no meal is ever beside another menu's price.
void SaveMenu(const MenuColumn& meals, const MenuColumn& prices);
// Both files with one text on all 24 lines: `meal` in the meal file, `price` in the price file.
void SaveMenuOf(const QString& meal, const QString& price);

// The names the editor's panel shows: "Monday" to "Friday", "Week 1", "Option 2".
QString SchoolDayName(int day);
QString WeekName(int week);
QString OptionName(int option);
// The slot the editor's three panel labels name exactly; -1 when they name none.
int SlotOfEditLabels(const QString& week, const QString& day, const QString& option);

// Today's weekday number as the order screen keeps it: "1" Sunday to "7" Saturday.
QString WeekdayNumberOf(const QDate& date);
// Today's option-1 slot for the week text ("1" or "2") and the weekday number text; -1 when
// no meal is offered today (a weekend, or a week that is neither "1" nor "2"). Option 2 is
// five slots on.
int TodaysMealSlot(const QString& week, const QString& weekdayNumber);

// A long name shows smaller: 14 points above `longest` characters, 18 otherwise.
double NameFontPoints(const QString& name, int longest);

} // namespace quillon
