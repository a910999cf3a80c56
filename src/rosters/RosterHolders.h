#pragma once
// One roster, one truth. Besides the roster editor, windows such as the attendance screen and
// the bank board hold a roster's per-student values while they are open, and write them back
// later. They sign up here, and the editor's two moments keep them and the files in step.
#include <QString>

#include <functional>

namespace quillon::rosters {

struct RosterHolder {
    QString name; // a window signs up once; signing up again replaces its entry
    // Saves what the window holds of roster n, when it holds a current set-up of it.
    std::function<void(const QString& rosterNum)> saveIfHolding;
    // Roster n was rewritten: a window holding it sets itself up afresh from the files at once,
    // or, when that fails, closes and tells the teacher why. Windows acting on one of its
    // students close, so no click is taken that would not be saved.
    std::function<void(const QString& rosterNum)> setUpAfreshIfHolding;
};

void SignUpRosterHolder(RosterHolder holder);

// Before the roster editor loads roster n: every window holding roster n saves what it holds,
// so the editor reads, and its Save writes back, the latest values.
void BeforeEditorLoadsRoster(const QString& rosterNum);

// After the roster editor wrote roster n's files (Save, Clear, the A to Z sort): the windows
// holding roster n set themselves up afresh. The windows that closed on the way (a store or a
// give-points window on the old class) are named to the teacher in one message.
void AfterEditorWroteRoster(const QString& rosterNum, const QString& className);

} // namespace quillon::rosters
