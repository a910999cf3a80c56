#pragma once

#include <QString>

namespace quillon {

// The faces the windows are drawn in travel in the program folder's fonts/ and are loaded from
// those files, so a machine whose own fonts lack them, or match their names to another face,
// draws the same letters. False when a face could not be loaded (its file missing or unreadable).
bool LoadProgramFonts(const QString& programFolder);

} // namespace quillon
