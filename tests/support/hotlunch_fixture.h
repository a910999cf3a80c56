/*
 * Fixes the clock and writes the menu files in the constructor, so a test body starts with them in
 * place and can then change the week or read back what was saved and played.
 */
#pragma once
// A menu of two weeks with a price for every meal, on a Thursday.
#include "hotlunch/HotLunchMenuEditor.h"
#include "hotlunch/HotLunchOrders.h"
#include "support/TestProgram.h"

namespace quillon::test {

inline const QDate kThursday(2026, 12, 17);
inline const QDate kSaturday(2026, 12, 19);

class HotLunchFixture : public ProgramFixture {
protected:
    HotLunchFixture()
    {
        setNow(QDateTime(kThursday, QTime(8, 30)));
        QStringList meals, prices;
        for (int slot = 0; slot < kMenuSlots; ++slot) {
            meals << mealOf(slot);
            prices << priceOf(slot);
        }
        SaveListFile(kMealsFile, meals);
        SaveListFile(kPricesFile, prices);
        writeWeek(QStringLiteral("1"));
    }

    static QString mealOf(int slot) { return QStringLiteral("Meal %1").arg(slot); }
    // The slot number makes each price distinct: slot 0 costs $0.25 and slot 12 costs $12.25.
    static QString priceOf(int slot) { return QStringLiteral("$%1.25").arg(slot); }

    void writeWeek(const QString& week) { SaveListFile(kWeekFile, {week}); }
    QStringList fileLines(const QString& file) const { return CrLfLines(bytesOf(file)); }
    // Joins the sounds with spaces in the order they are held; empty when none played.
    QString soundsPlayed() const
    {
        QStringList sounds;
        for (const PlayedSound& sound : played)
            sounds << sound.relative;
        return sounds.join(QLatin1Char(' '));
    }
};

} // namespace quillon::test
