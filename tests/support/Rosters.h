#pragma once
// Rosters for tests, written as the roster editor leaves them: through the program's own saver
// (Windows-1252, CR LF), one line per slot.
#include <QString>
#include <QStringList>

namespace quillon::test {

// "Student 1" .. "Student n".
QStringList ClassOf(int size);
// Thirty-one first names for a full class, one with an accent.
QStringList SampleClassNames();

// What one slot of a roster holds.
struct SlotValues {
    QString name, points, birthday, avatar, nameBack;
    bool operator==(const SlotValues&) const = default;
};
void PrintTo(const SlotValues& slot, std::ostream* out);

// A student's own values, told apart by the name, so a test can follow a student as it moves.
SlotValues StudentValues(const QString& name);
// What slot `index` (0..30) holds without a student.
SlotValues EmptySlotValues(int index);

struct TestRoster {
    // Slot k (from 0) holds names[k]; an empty name leaves the slot empty.
    QStringList names{};
    QString className = QStringLiteral("Room 12");
    // The student count; the number of names unless given.
    QString count{};
    // Also the points, birthdays, avatars and name backs: each student's own (StudentValues),
    // the slot's defaults where there is none. Otherwise those files stay as they are.
    bool studentValues = false;
};

// Writes roster `number` (1..6) into the test's program folder:
//   WriteRoster(1, {.names = ClassOf(12), .className = "Room 7"});
void WriteRoster(int number, const TestRoster& roster);

} // namespace quillon::test
