#pragma once
// One roster, one truth. Besides the roster editor, the attendance screen and the bank board
// hold a roster's per-student values while they are open, and write them back later. These
// two moments keep them and the roster files in step.
#include <QString>

namespace quillon::rosters {

// Before the roster editor loads roster n: a window holding roster n saves what it holds, so
// the editor reads, and its Save writes back, the latest values.
void BeforeEditorLoadsRoster(const QString& rosterNum);

// After the roster editor wrote roster n's files (Save, Clear): a window holding roster n sets
// itself up afresh on its next launch instead of showing, and later saving, its old slots.
void AfterEditorWroteRoster(const QString& rosterNum);

} // namespace quillon::rosters
