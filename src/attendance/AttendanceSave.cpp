// The attendance screen's Save and Reset List: the day file and the index of saved days, and
// the new day a screen left open past midnight moves on to.
#include "attendance/AttendanceSaved.h"
#include "attendance/AttendanceV3.h"

#include <QLocale>

namespace quillon {
namespace {

// "Wednesday, March 1, 2028", whatever the system's language.
QString dayInWords(const QDate& day)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(day, QStringLiteral("dddd, MMMM d, yyyy"));
}

QString newDayMessage(const QDate& before, const QDate& now, bool savedBefore)
{
    const QString opening = savedBefore
        ? QStringLiteral("The sign-ins of %1 were saved for that day, and the").arg(dayInWords(before))
        : QStringLiteral("The");
    return QStringLiteral("A new day has begun. %1 attendance screen now shows %2, with every student absent until they "
                          "sign in.")
        .arg(opening, dayInWords(now));
}

} // namespace

void AttendanceV3::SaveAttendanceButton_Click()
{
    saveTheDay();
    forms::the<AttendanceSaved>().Show();
}

void AttendanceV3::saveTheDay()
{
    DateList = day().saveTheDay();
}

void AttendanceV3::ResetListButton_Click()
{
    // Every student back, absent, on a new day's lists: the one step that drops the day's
    // sign-ins. One that cannot read the class changes nothing.
    const AttendanceClass onFile = ReadAttendanceClass(RosterNumTXT.text());
    TheSignInBook().keep(ClassDay(RosterNumTXT.text(), Today(), ClassName.text(), onFile.names));
    SetupTheClass(onFile);
}

std::optional<AttendanceV3::EarlierDay> AttendanceV3::takeTodaysDay(const QString& rosterNum,
                                                                   const std::optional<QString>& className,
                                                                   const AttendanceClass& onFile)
{
    const QDate today = Today();
    ClassDay* kept = TheSignInBook().find(rosterNum);
    if (kept && kept->day() == today) {
        kept->takeRoster(onFile.names);
        if (className)
            kept->setClassName(*className);
        return std::nullopt;
    }
    std::optional<EarlierDay> earlier;
    if (kept) {
        // Saved under its own date before it goes, so nothing is recorded under another.
        const bool save = kept->unsaved();
        if (save)
            kept->saveTheDay();
        if (save || kept->day() == fieldsDate_)
            earlier = EarlierDay{kept->day(), save};
    }
    TheSignInBook().keep(ClassDay(rosterNum, today, className.value_or(ClassName.text()), onFile.names));
    return earlier;
}

void AttendanceV3::startTheNewDay(const AttendanceClass& onFile)
{
    SetupTheClass(onFile);
}

bool AttendanceV3::startTodayIfTheDayChanged()
{
    if (!holdsAnotherDay())
        return false;
    // Read whole first: a class that cannot be read changes nothing, and the step is not taken.
    startTheNewDay(ReadAttendanceClass(RosterNumTXT.text()));
    return true;
}

void AttendanceV3::tellTheNewDay(const EarlierDay& earlier)
{
    forms::ShowMessage(QStringLiteral("Quillon"), newDayMessage(earlier.day, fieldsDate_, earlier.saved));
}

} // namespace quillon
