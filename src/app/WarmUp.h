#pragma once
// While the program waits for the teacher after start-up: loads the font database and the
// designs' font at the sizes captions take, which the first caption drawn or fitted in each
// would otherwise wait for, a size per turn of the event loop, and the mouse pointers windows
// show. Pictures are not decoded ahead: unpacking a window's pictures when it opens costs less
// than holding them all.
namespace quillon {

void WarmUpWhenIdle();
// The same, at once (measurements).
void WarmUpNow();

} // namespace quillon
