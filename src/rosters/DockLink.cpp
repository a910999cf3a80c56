/*
 * Holds the function that supplies the dock; until SetDockProvider() has set it, Dock() throws a
 * Failure and calls nothing.
 */
#include "rosters/DockLink.h"

#include "common/Failure.h"

namespace quillon {
namespace {
DockLink& (*dockProvider)() = nullptr;
} // namespace

DockLink& Dock()
{
    if (!dockProvider)
        throw Failure(Failure::Action::Internal, QString(), QStringLiteral("the dock is not connected"));
    return dockProvider();
}

void SetDockProvider(DockLink& (*provider)())
{
    dockProvider = provider;
}

} // namespace quillon
