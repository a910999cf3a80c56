/*
 * Gathers a roster's files and the sign-in pictures into one AttendanceOnFile value, and answers
 * questions about the class from it. Slots are numbered from 1 while the arrays start at 0, so
 * slot-based methods subtract one. Changing an avatar alters memory only; SaveStudentAvatarPaths
 * writes the paths out.
 */
#include "attendance/AttendanceClass.h"

#include "attendance/AttendanceDays.h"
#include "birthdays/BirthdayCalendar.h"
#include "common/ListFiles.h"
#include "common/Numbers.h"

#include <algorithm>

namespace quillon {

AttendanceClass::AttendanceClass()
{
    // Placeholder texts stand until a roster is read; neither can equal a numeric birthday key.
    StudentBdayLBL.fill(QStringLiteral("Student Birthdays"));
    StudentAvatarPathTXT.fill(QStringLiteral("Student Avatar Path"));
}

int AttendanceClass::namesCounted() const
{
    return static_cast<int>(std::count_if(names.begin(), names.end(), [](const QString& name) { return !name.isEmpty(); }));
}

bool AttendanceClass::hasBirthdayOn(int slot, const QDate& day) const
{
    // The range test comes first, so slot 0 or 32 gives false without touching the array. Slot 1
    // on 15 March compares entry 0 with "315".
    return slot >= 1 && slot <= rosters::kSlotCount &&
        StudentBdayLBL[static_cast<std::size_t>(slot - 1)] == birthdays::BirthdayKey(day.month(), day.day());
}

void AttendanceClass::setAvatar(int slot, const QString& path)
{
    // No range test here: the caller must pass a slot from 1 to 31. The path is kept even when its
    // picture cannot be loaded.
    StudentAvatarPathTXT[static_cast<std::size_t>(slot - 1)] = path;
    avatars[static_cast<std::size_t>(slot - 1)] = LoadStudentPicture(path);
}

void AttendanceClass::SaveStudentAvatarPaths(const QString& rosterNum) const
{
    SaveListFile(rosters::RosterFile(rosters::stem::Avatars, rosterNum),
                 QStringList(StudentAvatarPathTXT.begin(), StudentAvatarPathTXT.end()));
}

const Picture& SignInArt::badge(SignInStatus status) const
{
    switch (status) {
    case SignInStatus::Present:
        return presentBadge;
    case SignInStatus::BusNote:
        return busNoteBadge;
    case SignInStatus::Absent:
        break;
    }
    // Absent leaves the switch and lands here, as would a value outside the three cases.
    return absentBadge;
}

AttendanceOnFile ReadAttendanceClass(const QString& rosterNum)
{
    AttendanceOnFile onFile;
    AttendanceClass& theClass = onFile.theClass;
    const rosters::ClassRoster students = rosters::ReadClassRoster(rosterNum);
    theClass.countOnFile = students.count;
    theClass.StudentNum = NumberToText(students.count);
    theClass.names = students.names;
    // No birthday file yet means no birthdays entered.
    theClass.StudentBdayLBL = rosters::ReadRosterSlotsOrCleared(rosters::stem::Birthdays, rosterNum);
    theClass.StudentAvatarPathTXT = rosters::ReadRosterSlots(rosters::stem::Avatars, rosterNum);
    for (std::size_t i = 0; i < theClass.avatars.size(); ++i)
        theClass.avatars[i] = LoadStudentPicture(theClass.StudentAvatarPathTXT[i]);
    // The order must match the fields of SignInArt: absent, present, bus note, big box, small box.
    onFile.art = {LoadPictureFile(BadgePicture(SignInStatus::Absent)), LoadPictureFile(BadgePicture(SignInStatus::Present)),
                  LoadPictureFile(BadgePicture(SignInStatus::BusNote)),
                  LoadPictureFile(QStringLiteral("\\ResourceFiles\\BigSignInBox.bmp")),
                  LoadPictureFile(QStringLiteral("\\ResourceFiles\\SmallSignInBox.bmp"))};
    onFile.dates = LoadAttendanceDates(rosterNum);
    return onFile;
}

} // namespace quillon
