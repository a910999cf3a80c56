#pragma once
// Toolkit set-up shared by the program and its tests.
#include <QString>
#include <QStringList>

namespace forms {

// Maps the designs' fonts to the installed ones, sends failures to the teacher as messages and
// registers the design pictures of `programFolder` (design.rcc). False when they are missing.
bool InitialiseToolkit(const QString& programFolder);

// While the program waits for the teacher after start-up: loads the fonts the designs use and
// decodes the design pictures of `windows` into the picture cache, one picture per turn of the
// event loop, so the first opening of those windows finds them ready and no click waits long.
// The windows go in the order given (put the first used first), each background first, until
// the warm-up's memory budget is used.
void WarmUpWhenIdle(const QStringList& windows);
// The same, all at once (measurements).
void WarmUpNow(const QStringList& windows);

} // namespace forms
