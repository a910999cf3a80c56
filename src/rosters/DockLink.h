#pragma once
// The dock's fields that the roster windows read and write: the count of rosters in use and
// the screen height read at start-up. The dock defines them; the windows below it reach them
// through this link, so no roster tool depends on the dock itself.
#include "forms/Controls.h"

namespace quillon {

class DockLink {
public:
    virtual ~DockLink() = default;
    // The dock's RosNumTXT.
    virtual forms::Field& rosterCountField() = 0;
    // The dock's ResolutionTXT.
    virtual forms::Field& resolutionField() = 0;
};

// The dock, created when it does not exist yet.
DockLink& Dock();
// Set once by the program (and the tests) before any window opens.
void SetDockProvider(DockLink& (*provider)());

} // namespace quillon
