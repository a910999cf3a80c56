#pragma once
// The ticket draw's tickets: every point of a student is one ticket bearing the student's slot,
// so students who share a name keep their own tickets. A student's tickets are kept as one
// count, so a class may hold any number of them without a list of single tickets.
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace quillon::rewards {

inline constexpr int kSlots = 31;

// The tickets a count gives: the count when it is a whole number above 0 (StoredWholeNumber),
// else none: a text that is no whole number ("2.5", "abc") gives no tickets. A class's total
// of 31 ints always fits.
std::int64_t TicketsOf(const QString& count);

// The names a slot may hold without holding a student.
bool IsStudentName(const QString& name);

class TicketList {
public:
    // Replaces every ticket: slots 1 to the class size that hold a student get their counts'
    // tickets; slots beyond the class size get none. `names` and `counts` are by slot from 1.
    void fill(int classSize, const QStringList& names, const QStringList& counts);
    std::int64_t total() const;
    std::int64_t ticketsOf(int slot) const { return tickets_.at(static_cast<std::size_t>(slot - 1)); }
    // The slot owning ticket `ticket` (0 to total - 1), the tickets counted slot after slot.
    int ownerOf(std::int64_t ticket) const;
    // Draws one ticket, each as likely, from the program's random source; nothing when no
    // ticket is left. The winner's tickets leave the list.
    std::optional<int> drawWinner();

private:
    std::array<std::int64_t, kSlots> tickets_{};
};

} // namespace quillon::rewards
