/*
 * Makes up class rosters and writes them as the list files the program reads. WriteRoster goes
 * through every slot, takes StudentValues for a slot with a name and EmptySlotValues for one
 * without, and saves one file per kind of value, so line i of each slot file belongs to the same
 * student. Both helpers depend on their arguments alone, so a test can call them again to get the
 * values it should find on file.
 */
#include "support/Rosters.h"

#include "common/ListFiles.h"
#include "common/Numbers.h"
#include "rosters/RosterFiles.h"

#include <ostream>

namespace quillon::test {

// Numbered from 1: ClassOf(3) ends with "Student 3", and a size of 0 gives an empty list.
QStringList ClassOf(int size)
{
    QStringList names;
    for (int slot = 1; slot <= size; ++slot)
        names.append(QStringLiteral("Student %1").arg(slot));
    return names;
}

QStringList SampleClassNames()
{
    return {QStringLiteral("Olivia"), QStringLiteral("Liam"),  QStringLiteral("Emma"),     QStringLiteral("Noah"),
            QStringLiteral("Amelia"), QStringLiteral("Omar"),  QStringLiteral("Ava"),      QStringLiteral("Elijah"),
            QStringLiteral("Sofia"),  QStringLiteral("Lucas"), QStringLiteral("Mia"),      QStringLiteral("Mateo"),
            QStringLiteral("Isla"),   QStringLiteral("Levi"),  QStringLiteral("Chloé"),    QStringLiteral("Ezra"),
            QStringLiteral("Harper"), QStringLiteral("Theo"),  QStringLiteral("Luna"),     QStringLiteral("Jack"),
            QStringLiteral("Evelyn"), QStringLiteral("Hugo"),  QStringLiteral("Nora"),     QStringLiteral("Kai"),
            QStringLiteral("Aria"),   QStringLiteral("Owen"),  QStringLiteral("Zoe"),      QStringLiteral("Miles"),
            QStringLiteral("Ivy"),    QStringLiteral("Leo"),   QStringLiteral("Ruby")};
}

// googletest finds this by argument-dependent lookup and uses it to print the values when a
// comparison fails.
void PrintTo(const SlotValues& s, std::ostream* out)
{
    *out << "{" << s.name.toStdString() << ", " << s.points.toStdString() << ", " << s.birthday.toStdString() << ", "
         << s.avatar.toStdString() << ", " << s.nameBack.toStdString() << "}";
}

// The name must not be empty, as its first letter is read. "Bo" gets 2 * 7 + 66 % 10 = 20 points
// and birthday "32". Names of equal length and first letter share both; the avatar and name back
// still differ.
SlotValues StudentValues(const QString& name)
{
    return SlotValues{name, QString::number(name.size() * 7 + name.front().unicode() % 10), QStringLiteral("3") + QString::number(name.size()),
                      QStringLiteral("\\ResourceFiles\\Avatars\\") + name + QStringLiteral(".bmp"),
                      QStringLiteral("\\ResourceFiles\\BankArtwork\\NameBack") + name + QStringLiteral(".bmp")};
}

SlotValues EmptySlotValues(int index)
{
    return SlotValues{QString(), rosters::kDefaultPoints, rosters::kDefaultBirthday, rosters::kDefaultAvatar,
                      rosters::DefaultNameBack(index)};
}

void WriteRoster(int number, const TestRoster& roster)
{
    const QString n = NumberToText(number);
    const auto file = [&](const QString& stem) { return rosters::RosterFile(stem, n); };
    QStringList names, points, birthdays, avatars, nameBacks;
    for (int i = 0; i < rosters::kSlotCount; ++i) {
        // value() gives an empty string past the end, so a short class is filled up with empty
        // slots to kSlotCount.
        const QString name = roster.names.value(i);
        const SlotValues slot = name.isEmpty() ? EmptySlotValues(i) : StudentValues(name);
        names << name;
        points << slot.points;
        birthdays << slot.birthday;
        avatars << slot.avatar;
        nameBacks << slot.nameBack;
    }
    SaveListFile(file(rosters::stem::Names), names);
    SaveListFile(file(rosters::stem::ClassName), {roster.className});
    // Only a null count is replaced by the number of names; an empty but non-null one is written
    // as it is.
    SaveListFile(file(rosters::stem::StudentNumber), {roster.count.isNull() ? QString::number(roster.names.size()) : roster.count});
    // Without student values the four files below stay as they were.
    if (!roster.studentValues)
        return;
    SaveListFile(file(rosters::stem::BankAccount), points);
    SaveListFile(file(rosters::stem::Birthdays), birthdays);
    SaveListFile(file(rosters::stem::Avatars), avatars);
    SaveListFile(file(rosters::stem::NameBacks), nameBacks);
}

} // namespace quillon::test
