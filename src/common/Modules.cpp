/*
 * Looks up functions in libraries opened on demand, through a table keyed by name whose entries
 * are built from the folder in force at the first request.
 */
#include "common/Modules.h"

#include <QCoreApplication>
#include <QLibrary>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace quillon {
namespace {

QString& moduleFolder()
{
    static QString folder;
    return folder;
}

// Modules stay loaded for the life of the process: what they made may still be in use.
std::map<std::string, std::unique_ptr<QLibrary>>& loaded()
{
    static std::map<std::string, std::unique_ptr<QLibrary>> modules;
    return modules;
}

QLibrary* module(const char* name)
{
    std::unique_ptr<QLibrary>& library = loaded()[name];
    // A library that failed to load keeps its entry too, so later calls neither try it again nor
    // repeat the message.
    if (!library) {
        const QString folder = moduleFolder().isEmpty() ? QCoreApplication::applicationDirPath() : moduleFolder();
        library = std::make_unique<QLibrary>(folder + QStringLiteral("/libquillon_") + QLatin1String(name));
        if (!library->load())
            std::fprintf(stderr, "quillon: %s\n", qPrintable(library->errorString()));
    }
    return library->isLoaded() ? library.get() : nullptr;
}

} // namespace

void SetModuleFolder(const QString& folder)
{
    // Reaches only names not yet asked for; an existing entry keeps its path.
    moduleFolder() = folder;
}

QFunctionPointer ModuleFunction(const char* name, const char* symbol)
{
    QLibrary* library = module(name);
    // Null also when the library loaded but lacks the symbol.
    return library ? library->resolve(symbol) : nullptr;
}

} // namespace quillon
