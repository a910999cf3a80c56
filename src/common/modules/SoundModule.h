#pragma once
// The sound module's function, as the module defines it and the program looks it up
// (QUILLON_MODULE_FUNCTION, common/Modules.h).
#include "common/Sound.h"

// A new output for the program's sounds, the caller's to delete.
extern "C" Q_DECL_EXPORT quillon::SoundOutput* quillon_make_sound_output();
