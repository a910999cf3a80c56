#pragma once
// Toolkit set-up shared by the program and its tests.
#include <QString>

namespace forms {

// Maps the designs' fonts to the installed ones, sends failures to the teacher as messages and
// registers the design pictures of `programFolder` (design.rcc). False when they are missing.
bool InitialiseToolkit(const QString& programFolder);

// Gives screen readers the controls' roles and words.
void InstallAccessibility();

} // namespace forms
