/*
 * Turns weeks, options, days and label texts into slots of one flat table, and moves that table
 * between its columns and its files. Slots 0 to 9 are week 1 and 10 to 19 week 2, each with five
 * days of option 1 and then five of option 2; 20 to 23 are the everyday items. The lookups from
 * the editor's labels and from today's weekday both end in MenuSlot and give -1 where no slot
 * applies, so test the result before indexing with it.
 */
#include "hotlunch/MenuTable.h"

#include "common/ListFiles.h"
#include "common/Numbers.h"
#include "common/SaveBatch.h"

#include <QStringList>

namespace quillon {
namespace {

const std::array<QString, kSchoolDays> kSchoolDayNames{
    QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
    QStringLiteral("Thursday"), QStringLiteral("Friday")};

// Which week, option or day a text names exactly, by its list of names; -1 for none.
template <std::size_t N>
int indexOfName(const std::array<QString, N>& names, const QString& text)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text)
            return static_cast<int>(i);
    }
    return -1;
}

constexpr int kFirstWeek2Slot = 10;
constexpr int kSundayNumber = 1;
constexpr int kSaturdayNumber = 7;
constexpr int kWeekdayNumbers = 7;

} // namespace

QString DesignMeal(int slot)
{
    if (slot >= kFirstEverydaySlot)
        return QStringLiteral("Everyday Item Desc");
    static const std::array<QString, 4> kRows{
        QStringLiteral("Meal Option 1"), QStringLiteral("Meal Option 2"),
        QStringLiteral("Week 2 Meal Option 1"), QStringLiteral("Week 2 Meal Option 2")};
    // The everyday slots have returned above, so the division gives 0 to 3: slot 13 / 5 is 2, the
    // first option of week 2.
    return kRows[static_cast<std::size_t>(slot / kSchoolDays)];
}

QString DesignPrice(int slot)
{
    if (slot >= kFirstWeek2Slot)
        return QStringLiteral("Everyday Item Price");
    return slot < kSchoolDays ? QStringLiteral("Meal Option 1 Price") : QStringLiteral("Meal Option 2 Price");
}

void FillWithDesignTexts(MenuColumn& meals, MenuColumn& prices)
{
    for (int slot = 0; slot < kMenuSlots; ++slot) {
        meals[slot].setText(DesignMeal(slot));
        prices[slot].setText(DesignPrice(slot));
    }
}

void LoadMenuFile(const QString& file, MenuColumn& column)
{
    LoadListSlots(file, column);
}

void SaveMenu(const MenuColumn& meals, const MenuColumn& prices)
{
    SaveBatch({{kMealsFile, SlotTexts(meals)}, {kPricesFile, SlotTexts(prices)}});
}

void SaveMenuOf(const QString& meal, const QString& price)
{
    SaveBatch({{kMealsFile, QStringList(kMenuSlots, meal)}, {kPricesFile, QStringList(kMenuSlots, price)}});
}

QString SchoolDayName(int day)
{
    // A day outside 0 to 4 throws std::out_of_range; a negative one becomes a huge index in the
    // cast and throws too.
    return kSchoolDayNames.at(static_cast<std::size_t>(day));
}

QString WeekName(int week)
{
    return QStringLiteral("Week %1").arg(week);
}

QString OptionName(int option)
{
    return QStringLiteral("Option %1").arg(option);
}

int SlotOfEditLabels(const QString& week, const QString& day, const QString& option)
{
    const std::array<QString, 2> weeks{WeekName(1), WeekName(2)};
    const std::array<QString, 2> options{OptionName(1), OptionName(2)};
    const int w = indexOfName(weeks, week);
    const int d = indexOfName(kSchoolDayNames, day);
    const int o = indexOfName(options, option);
    if (w < 0 || d < 0 || o < 0)
        return -1;
    // The indexes count from 0 but MenuSlot's weeks and options from 1. "Week 2", "Friday",
    // "Option 1" give w 1, d 4, o 0, hence slot 10 + 0 + 4 = 14.
    return MenuSlot(w + 1, o + 1, d);
}

QString WeekdayNumberOf(const QDate& date)
{
    // Sunday is 1: the date's Monday-first number moved on one, Sunday wrapping round.
    return QString::number(date.dayOfWeek() % kWeekdayNumbers + 1);
}

int TodaysMealSlot(const QString& week, const QString& weekdayNumber)
{
    const int weekday = ExactNumberUpTo(weekdayNumber, kWeekdayNumbers);
    const int w = ExactNumberUpTo(week, 2);
    // The weekend must stop here: in week 1 Saturday would come out as day 5, which is slot 5,
    // Monday's option 2.
    if (w == 0 || weekday == 0 || weekday == kSundayNumber || weekday == kSaturdayNumber)
        return -1;
    // Monday is weekday 2 and day 0. In week 2 a Wednesday, weekday 4, gives slot 10 + 0 + 2 = 12.
    return MenuSlot(w, 1, weekday - 2);
}

double NameFontPoints(const QString& name, int longest)
{
    return name.size() > longest ? 14 : 18;
}

} // namespace quillon
