#pragma once
// Toolkit set-up shared by the program and its tests.
#include <QString>

namespace forms {

// Maps the designs' fonts to the installed ones, sends failures to the teacher as messages and
// registers the design pictures of `programFolder` (design.rcc). False when they are missing.
bool InitialiseToolkit(const QString& programFolder);

// While the program waits for the teacher after start-up: loads the font database and the
// designs' font at the sizes captions take, which the first caption drawn or fitted in each
// would otherwise wait for, a size per turn of the event loop, and the mouse pointers windows
// show. Pictures are not decoded ahead: unpacking a window's pictures when it opens costs less
// than holding them all.
void WarmUpWhenIdle();
// The same, at once (measurements).
void WarmUpNow();

// Gives screen readers the controls' roles and words.
void InstallAccessibility();

} // namespace forms
