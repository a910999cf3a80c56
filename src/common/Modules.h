#pragma once
// Parts of the program that one tool alone needs (the sound back end, printing, the workbook
// writer) are libraries beside the executable, loaded the first time they are used, so the
// start loads only what every window needs. Each module gives plain functions through an
// interface the program defines (Sound.h, Printing.h ...), each function declared once in the
// module's header under common/modules, for the module to define and the program to look up.
#include <QFunctionPointer>
#include <QString>

namespace quillon {

// Where the modules are looked for: beside the executable unless set (tests, measurements).
void SetModuleFolder(const QString& folder);

// The function `symbol` of the module `name` (libquillon_<name>.so), the module loaded at the
// first call and kept; null when it cannot be loaded (said once on stderr).
QFunctionPointer ModuleFunction(const char* name, const char* symbol);

// The function `symbol` of the module `name` as `Function`, the type of its declaration.
template <class Function>
Function* TypedModuleFunction(const char* name, const char* symbol)
{
    return reinterpret_cast<Function*>(ModuleFunction(name, symbol));
}

} // namespace quillon

// The module `name`'s function `function`, declared once in the module's header under
// common/modules (the module's definition must match it), looked up by that declaration's name
// and typed by it; null when it cannot be loaded.
#define QUILLON_MODULE_FUNCTION(name, function) ::quillon::TypedModuleFunction<decltype(function)>(name, #function)
