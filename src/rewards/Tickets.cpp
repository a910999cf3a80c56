/*
 * Turns points into tickets and draws a winner weighted by them. fill() stores a count per slot,
 * and drawWinner() picks a number below the total, which ownerOf() turns into a slot.
 */
#include "rewards/Tickets.h"

#include "common/Clock.h"
#include "common/Numbers.h"

#include <numeric>

namespace quillon::rewards {
std::int64_t TicketsOf(const QString& count)
{
    const std::optional<int> points = StoredWholeNumber(count);
    return points && *points > 0 ? *points : 0;
}

bool IsStudentName(const QString& name)
{
    return !name.isEmpty() && name != QStringLiteral("Student Name");
}

void TicketList::fill(int classSize, const QStringList& names, const QStringList& counts)
{
    tickets_.fill(0);
    for (int slot = 1; slot <= classSize && slot <= kSlots; ++slot) {
        // value() gives an empty string past a list's end, so a short list yields no tickets.
        if (IsStudentName(names.value(slot - 1)))
            tickets_[static_cast<std::size_t>(slot - 1)] = TicketsOf(counts.value(slot - 1));
    }
}

std::int64_t TicketList::total() const
{
    return std::accumulate(tickets_.begin(), tickets_.end(), std::int64_t{0});
}

int TicketList::ownerOf(std::int64_t ticket) const
{
    for (int slot = 1; slot <= kSlots; ++slot) {
        // With counts 3, 0, 2, ticket 3 goes to 0, 0, then -2: slot 3 owns it. An empty slot can
        // never win.
        ticket -= tickets_[static_cast<std::size_t>(slot - 1)];
        if (ticket < 0)
            return slot;
    }
    return 0;
}

std::optional<int> TicketList::drawWinner()
{
    const std::int64_t all = total();
    if (all <= 0)
        return std::nullopt;
    // The number drawn is below the total, so ownerOf() finds a slot and winner - 1 is a valid
    // index.
    const int winner = ownerOf(RandomBelow(all));
    tickets_[static_cast<std::size_t>(winner - 1)] = 0;
    return winner;
}

} // namespace quillon::rewards
