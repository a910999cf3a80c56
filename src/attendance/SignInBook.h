#pragma once
// The day's sign-ins of every class, kept for as long as the program runs: a child's sign-in is
// the class's work, so it outlives the attendance screen however the screen is closed, follows
// its student through a roster edit, and goes only by Reset List, a new day, or the student
// leaving the roster. The screen shows one class's day and changes it; nothing here is a window.
#include "attendance/SignInStatus.h"
#include "attendance/StudentList.h"
#include "rosters/RosterFiles.h"
#include "rosters/RosterHolders.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <map>
#include <vector>

namespace quillon {

// One class's day: the students by slot (1 to 31), who is absent and who signed in, in the
// order the lists keep, each student's badge, and whether the lists changed since the last save.
class ClassDay {
public:
    ClassDay() = default;
    // A day with every student of `names` absent, in slot order.
    ClassDay(QString rosterNum, QDate day, QString className, const rosters::Slots& names);

    const QString& rosterNum() const { return rosterNum_; }
    const QDate& day() const { return day_; }
    const QString& className() const { return className_; }
    const StudentList& absent() const { return absent_; }
    const StudentList& present() const { return present_; }
    SignInStatus status(int slot) const;
    // The lists changed since the day began or was last saved.
    bool unsaved() const { return unsaved_; }

    // The student of the slot signs in: onto the present list's end, off the absent list,
    // present without a bus note.
    void signIn(int slot);
    // The slot's student leaves the present list for the absent list's end; false when the
    // student was not signed in (nothing changes).
    bool signOut(int slot);
    // A signed-in student's badge (present or bus note); anyone else's stays absent.
    void setStatus(int slot, SignInStatus status);

    // The roster as it reads now. A slot holding the name it held keeps its student's sign-in;
    // a slot whose name changed holds another student, absent.
    void takeRoster(const rosters::Slots& names);
    // The class name the day file is saved under.
    void setClassName(const QString& className) { className_ = className; }
    // The roster editor wrote the roster: each signed-in student stays signed in at the slot
    // he or she moved to, under the name as written; a student no longer on it goes.
    void studentsWritten(const QString& className, const rosters::StudentRows& rows);

    // Writes the day file and the index of saved days as the Save button does, the index
    // listing the day once, and returns the index as written. Throws Failure, having written
    // nothing and left the day unsaved.
    QStringList saveTheDay();

private:
    // The students of `names`, each slot's student being the old slot's `cameFrom` says (-1: a
    // student new to the day, absent).
    void moveStudents(const rosters::Slots& names, const std::array<int, rosters::kSlotCount>& cameFrom);

    QString rosterNum_;
    QDate day_;
    QString className_;
    rosters::Slots names_;
    StudentList absent_;
    StudentList present_;
    std::array<SignInStatus, rosters::kSlotCount> status_{};
    bool unsaved_ = false;
};

// Every class's day, by roster, for the program's run.
class SignInBook {
public:
    // The day held for roster n; none before the screen first showed the roster.
    ClassDay* find(const QString& rosterNum);
    // Roster n's day becomes `day`, whatever it held.
    ClassDay& keep(ClassDay day);
    // The days whose sign-ins are not saved, by roster number.
    std::vector<ClassDay*> unsavedDays();
    // Roster n's students were written by the roster editor: its day follows them.
    void studentsWritten(const QString& rosterNum, const QString& className, const rosters::StudentRows& rows);

private:
    std::map<QString, ClassDay> days_;
};

// The program's one book.
SignInBook& TheSignInBook();

// Saves every day whose sign-ins are not saved, as the Save button does; each day that cannot
// be saved is reported on its own and the others are saved all the same.
void SaveUnsavedSignIns();

} // namespace quillon
