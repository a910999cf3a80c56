#pragma once
// One roster, one truth. Besides the roster editor, windows such as the attendance screen and
// the bank board hold a roster's per-student values while they are open, and write them back
// later. They sign up here, and the editor's two moments keep them and the files in step.
#include "rosters/RosterFiles.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace quillon::rosters {

// The students of a roster as the editor wrote it: each slot's name, and the slot (0 to 30) the
// student had in the roster as it stood on file before, or -1 for a slot no student of it holds.
// A fixed spelling keeps its slot; a delete or the A to Z sort moves students to others.
struct StudentRows {
    Slots names;
    std::array<int, kSlotCount> cameFrom;
    // A cleared roster: no student is left.
    static StudentRows none();
};

struct RosterHolder {
    QString name; // a window signs up once; signing up again replaces its entry
    // Saves what the window holds of roster n, when it holds a current set-up of it.
    std::function<void(const QString& rosterNum)> saveIfHolding;
    // Roster n was rewritten: a window holding it sets itself up afresh from the files at once,
    // or, when that fails, closes and tells the teacher why. Windows acting on one of its
    // students close, so no click is taken that would not be saved.
    std::function<void(const QString& rosterNum)> setUpAfreshIfHolding;
    // Roster n's students were written (they moved, changed or went), with its class name: what
    // is kept of them outside a window follows them, before any window sets up afresh. None: the
    // holder keeps nothing of its own.
    std::function<void(const QString& rosterNum, const QString& className, const StudentRows& rows)> studentsWritten;
};

void SignUpRosterHolder(RosterHolder holder);

// Before the roster editor loads roster n: every window holding roster n saves what it holds,
// so the editor reads, and its Save writes back, the latest values.
void BeforeEditorLoadsRoster(const QString& rosterNum);

// After the roster editor wrote roster n's files (Save, Clear, the A to Z sort): the windows
// holding roster n set themselves up afresh. The windows that closed on the way (a store or a
// give-points window on the old class) are named to the teacher in one message. `rows` tells
// where the students went when the names were written; none when the names on file stayed.
void AfterEditorWroteRoster(const QString& rosterNum, const QString& className,
                            const std::optional<StudentRows>& rows = std::nullopt);

} // namespace quillon::rosters
