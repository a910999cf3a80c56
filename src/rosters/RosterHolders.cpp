#include "rosters/RosterHolders.h"

#include <algorithm>
#include <vector>

namespace quillon::rosters {
namespace {

std::vector<RosterHolder>& holders()
{
    static std::vector<RosterHolder> signedUp;
    return signedUp;
}

} // namespace

void SignUpRosterHolder(RosterHolder holder)
{
    auto& all = holders();
    const auto same = std::find_if(all.begin(), all.end(), [&](const RosterHolder& h) { return h.name == holder.name; });
    if (same != all.end())
        *same = std::move(holder);
    else
        all.push_back(std::move(holder));
}

void BeforeEditorLoadsRoster(const QString& rosterNum)
{
    for (const RosterHolder& holder : holders())
        holder.saveIfHolding(rosterNum);
}

void AfterEditorWroteRoster(const QString& rosterNum)
{
    for (const RosterHolder& holder : holders())
        holder.forgetIfHolding(rosterNum);
}

} // namespace quillon::rosters
