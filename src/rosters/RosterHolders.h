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
    // The window's set-up of roster n is no longer current: it saves nothing more of it and
    // sets itself up afresh on its next launch.
    std::function<void(const QString& rosterNum)> forgetIfHolding;
};

void SignUpRosterHolder(RosterHolder holder);

// Before the roster editor loads roster n: every window holding roster n saves what it holds,
// so the editor reads, and its Save writes back, the latest values.
void BeforeEditorLoadsRoster(const QString& rosterNum);

// After the roster editor wrote roster n's files (Save, Clear): the windows holding roster n
// forget their set-up.
void AfterEditorWroteRoster(const QString& rosterNum);

} // namespace quillon::rosters
