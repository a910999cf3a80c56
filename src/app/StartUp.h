#pragma once
// Quillon's start, up to the event loop: the toolkit, sound and random set up, the tools linked,
// interrupted saves finished, the dock made and shown.
// Shared by main() and the start-up measurements, so both start alike.
namespace quillon {

// Before the application object: X11 where a display exists (the dock stays on top at the
// screen's edge), and the toolkit's own event loop, which wakes once for a window's hundreds of
// posted events where GLib's writes a wake-up for each.
void PrepareToolkit();
// Whether this copy may start on the program folder: false when another copy runs on it, or when
// its lock cannot be taken (a message says why, naming the folder). A copy that runs is asked to
// come to the front; when it cannot be, a message says Quillon is open already. A folder this
// copy takes but cannot save in is told in one message. Called before StartQuillon, so no save
// of the other copy's is finished under it.
bool TakeTheProgramFolder();
// False when the dock could not be made (a message says why).
bool StartQuillon();
// Once the last window has closed: the program ends, after the teacher has read what Exit
// could not save.
void EndWithTheLastWindow();
// Plans what waits until the dock is up: the temporaries a kill left removed, and the fonts
// and pointers a first opening needs made ready while the program waits for the teacher.
void WarmUpForTheDay();
// The end, while the toolkit still stands: sound stopped and its player let go (it cannot
// outlive the application object), every window discarded, the program folder let go of.
void EndQuillon();

} // namespace quillon
