/*
 * Keeps each class's sign-ins in memory and moves students between an absent and a present list. A
 * ClassDay holds both lists, the slot names and the badges, which have to change together; slots
 * count from 1 and the arrays from 0, hence the slot - 1 throughout. Both ways of taking a new
 * roster end in moveStudents, which rebuilds the lists from a table of where each student came
 * from. SignInBook owns the days, and SaveUnsavedSignIns writes those whose unsaved flag is set.
 */
#include "attendance/SignInBook.h"

#include "attendance/AttendanceDays.h"
#include "common/Failure.h"
#include "common/SaveBatch.h"

#include <algorithm>

namespace quillon {
namespace {

bool isSlot(int slot)
{
    return slot >= 1 && slot <= rosters::kSlotCount;
}

} // namespace

ClassDay::ClassDay(QString rosterNum, QDate day, QString className, const rosters::Slots& names)
    : rosterNum_(std::move(rosterNum)), day_(day), className_(std::move(className)), names_(names)
{
    status_.fill(SignInStatus::Absent);
    for (int slot = 1; slot <= rosters::kSlotCount; ++slot) {
        const QString& name = names_[static_cast<std::size_t>(slot - 1)];
        // An empty name marks a slot without a student, which is left off the absent list.
        if (!name.isEmpty())
            absent_.add(slot, name);
    }
}

SignInStatus ClassDay::status(int slot) const
{
    return isSlot(slot) ? status_[static_cast<std::size_t>(slot - 1)] : SignInStatus::Absent;
}

void ClassDay::signIn(int slot)
{
    if (!isSlot(slot))
        return;
    present_.add(slot, names_[static_cast<std::size_t>(slot - 1)]);
    absent_.remove(slot);
    status_[static_cast<std::size_t>(slot - 1)] = SignInStatus::Present;
    unsaved_ = true;
}

bool ClassDay::signOut(int slot)
{
    // This test also turns away slots outside 1 to 31, because signIn refuses to add them.
    if (!present_.contains(slot))
        return false;
    present_.remove(slot);
    absent_.add(slot, names_[static_cast<std::size_t>(slot - 1)]);
    status_[static_cast<std::size_t>(slot - 1)] = SignInStatus::Absent;
    unsaved_ = true;
    return true;
}

void ClassDay::setStatus(int slot, SignInStatus status)
{
    if (present_.contains(slot) && status != SignInStatus::Absent)
        status_[static_cast<std::size_t>(slot - 1)] = status;
}

void ClassDay::takeRoster(const rosters::Slots& names)
{
    if (names == names_)
        return;
    // Names are compared slot by slot, not searched for: if slots 1 and 2 swap names, both get -1
    // and both students start absent.
    std::array<int, rosters::kSlotCount> cameFrom{};
    for (int i = 0; i < rosters::kSlotCount; ++i)
        cameFrom[static_cast<std::size_t>(i)] = names[static_cast<std::size_t>(i)] == names_[static_cast<std::size_t>(i)] ? i : -1;
    moveStudents(names, cameFrom);
}

void ClassDay::studentsWritten(const QString& className, const rosters::StudentRows& rows)
{
    className_ = className;
    moveStudents(rows.names, rows.cameFrom);
}

void ClassDay::moveStudents(const rosters::Slots& names, const std::array<int, rosters::kSlotCount>& cameFrom)
{
    // Where each old slot's student is now (0: gone).
    std::array<int, rosters::kSlotCount> nowAt{};
    // Turns cameFrom round. If new slot 2 holds the student of old slot 3, cameFrom[1] is 2, so
    // nowAt[2] becomes 2. Should two rows claim one old slot, the later row gets the student and
    // the earlier counts as new.
    for (int i = 0; i < rosters::kSlotCount; ++i) {
        const int from = cameFrom[static_cast<std::size_t>(i)];
        if (!names[static_cast<std::size_t>(i)].isEmpty() && from >= 0 && from < rosters::kSlotCount)
            nowAt[static_cast<std::size_t>(from)] = i + 1;
    }
    // Walks the old list in its own order, so the order of sign-in survives the move, while the
    // name comes from the new roster.
    const auto movedList = [&](const StudentList& before, std::array<bool, rosters::kSlotCount>& listed) {
        StudentList after;
        for (const ListedStudent& student : before.entries()) {
            const int slot = nowAt[static_cast<std::size_t>(student.slot - 1)];
            if (slot == 0)
                continue;
            after.add(slot, names[static_cast<std::size_t>(slot - 1)]);
            listed[static_cast<std::size_t>(slot - 1)] = true;
        }
        return after;
    };
    // Both passes mark this one array, so the loop after them adds only students found on neither
    // old list.
    std::array<bool, rosters::kSlotCount> listed{};
    StudentList present = movedList(present_, listed);
    // The absent keep their order; a student new to the roster joins them in slot order.
    StudentList absent = movedList(absent_, listed);
    for (int slot = 1; slot <= rosters::kSlotCount; ++slot) {
        if (!listed[static_cast<std::size_t>(slot - 1)] && !names[static_cast<std::size_t>(slot - 1)].isEmpty())
            absent.add(slot, names[static_cast<std::size_t>(slot - 1)]);
    }
    std::array<SignInStatus, rosters::kSlotCount> status{};
    status.fill(SignInStatus::Absent);
    for (const ListedStudent& student : present_.entries()) {
        if (const int slot = nowAt[static_cast<std::size_t>(student.slot - 1)])
            status[static_cast<std::size_t>(slot - 1)] = status_[static_cast<std::size_t>(student.slot - 1)];
    }
    // The members are replaced only now, because the steps above still read the old lists and
    // badges.
    names_ = names;
    present_ = std::move(present);
    absent_ = std::move(absent);
    status_ = status;
}

QStringList ClassDay::saveTheDay()
{
    // The day the students signed in on, even when saved after midnight.
    const QString day = DayFileName(day_);
    QStringList dates = LoadAttendanceDates(rosterNum_);
    // A day saved again replaces its file; listing it twice would show one file twice.
    if (!dates.contains(day))
        dates.append(day);
    // The day file and the index change together; a missing folder stops both before either
    // is written.
    SaveBatch({
        {AbsentListsFile(rosterNum_, day), DayFileLines(className_, DayFileStem(day_), absent_.names(), present_.names())},
        {AttendanceDatesFile(rosterNum_), dates},
    });
    // Reached only when SaveBatch returns; after a throw the flag stays as it was, so an unsaved
    // day is tried again next time.
    unsaved_ = false;
    return dates;
}

ClassDay* SignInBook::find(const QString& rosterNum)
{
    const auto day = days_.find(rosterNum);
    return day == days_.end() ? nullptr : &day->second;
}

ClassDay& SignInBook::keep(ClassDay day)
{
    // Copied before day is moved from. Assigning into an existing map entry keeps pointers from
    // find valid, but they then show the new day.
    const QString rosterNum = day.rosterNum();
    ClassDay& kept = days_[rosterNum];
    kept = std::move(day);
    return kept;
}

std::vector<ClassDay*> SignInBook::unsavedDays()
{
    // The keys sort as text, so roster 10 comes before roster 2. The pointers lead into the map,
    // not to copies, so saving through them clears the real flags.
    std::vector<ClassDay*> unsaved;
    for (auto& [rosterNum, day] : days_) {
        if (day.unsaved())
            unsaved.push_back(&day);
    }
    return unsaved;
}

void SignInBook::studentsWritten(const QString& rosterNum, const QString& className, const rosters::StudentRows& rows)
{
    if (ClassDay* day = find(rosterNum))
        day->studentsWritten(className, rows);
}

SignInBook& TheSignInBook()
{
    static SignInBook book;
    return book;
}

void SaveUnsavedSignIns()
{
    for (ClassDay* day : TheSignInBook().unsavedDays()) {
        try {
            day->saveTheDay();
        } catch (const Failure& failure) {
            ReportFailure(failure, QStringLiteral("save the attendance of %1").arg(day->className().trimmed()),
                          QStringLiteral("Those sign-ins were not saved."));
        }
    }
}

} // namespace quillon
