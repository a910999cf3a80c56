#pragma once
// Links the windows below the dock to it: the dock's shared fields, and the windows that hold a
// roster signed up to the roster editor's moments. Done once at start, before any window opens.
namespace quillon {

void ConnectTools();

} // namespace quillon
