#pragma once
// Toolkit set-up shared by the program and its tests.
#include <QString>

namespace forms {

// Maps the designs' fonts to the installed ones and registers the design pictures found in
// `programFolder` (design.rcc). Returns false when the design pictures are missing.
bool InitialiseToolkit(const QString& programFolder);

} // namespace forms
