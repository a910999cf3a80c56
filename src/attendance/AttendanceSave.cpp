// The attendance screen's Save and Reset List: the day file and the index of saved days.
#include "attendance/AttendanceSaved.h"
#include "attendance/AttendanceV3.h"

#include "common/SaveBatch.h"

namespace quillon {

void AttendanceV3::SaveAttendanceButton_Click()
{
    // The day is the one the teacher saves on, so a screen left open overnight never
    // writes over yesterday's file.
    const QDate today = Today();
    const QString rosterNum = RosterNumTXT.text();
    QStringList dates = LoadAttendanceDates(rosterNum);
    // A day saved again replaces its file; listing it twice would show one file twice.
    if (!dates.contains(DayFileName(today)))
        dates.append(DayFileName(today));
    // The day file and the index change together; a missing folder stops both before either
    // is written.
    SaveBatch({
        {AbsentListsFile(rosterNum, DayFileName(today)),
         DayFileLines(ClassName.text(), DayFileStem(today), AbsentList.names(), PresentList.names())},
        {AttendanceDatesFile(rosterNum), dates},
    });
    DateList = dates;
    forms::the<AttendanceSaved>().Show();
}

void AttendanceV3::ResetListButton_Click()
{
    // A set-up empties both lists and puts every student back, absent; one that cannot read
    // the class changes nothing.
    SetupTheClass();
}

} // namespace quillon
