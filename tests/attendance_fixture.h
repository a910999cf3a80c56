#pragma once
// What the attendance tests share: rosters written as a teacher's editor would leave them, and
// a way to drag a tile as a student does.
#include "attendance/AttendanceV3.h"
#include "rosters/RosterFiles.h"
#include "support/TestProgram.h"

namespace quillon::test {

// "Student 1" .. "Student n".
inline QStringList ClassOf(int size)
{
    QStringList names;
    for (int slot = 1; slot <= size; ++slot)
        names.append(QStringLiteral("Student %1").arg(slot));
    return names;
}

class AttendanceFixture : public ProgramFixture {
protected:
    // Writes roster `roster`: the names in slots 1 onward (31 lines), the class name and the
    // count file (the number of names unless given).
    void writeRoster(const QString& roster, const QStringList& names, const QString& className = QStringLiteral("Room 12"),
                     const QString& count = QString())
    {
        QStringList lines = names;
        while (lines.size() < rosters::kSlotCount)
            lines.append(QString());
        SaveListFile(rosters::RosterFile(rosters::stem::Names, roster), lines);
        SaveListFile(rosters::RosterFile(rosters::stem::ClassName, roster), {className});
        SaveListFile(rosters::RosterFile(rosters::stem::StudentNumber, roster),
                     {count.isNull() ? QString::number(names.size()) : count});
    }

    // The screen, created (and so set up for roster 1) on a class of `size`.
    AttendanceV3& screenWithClassOf(int size)
    {
        writeRoster(QStringLiteral("1"), ClassOf(size));
        return forms::the<AttendanceV3>();
    }

    // Grabs tile `slot` by its picture's top-left corner, drags it so its corner is at
    // (left, top) and lets go with `button`.
    static void dragTile(AttendanceV3& screen, int slot, float left, float top, int button = forms::LeftButton)
    {
        forms::Image& surface = screen.Studentimg[slot];
        surface.onMouseDown(forms::MouseEvent{forms::LeftButton, 0, 0, 0});
        const int dx = static_cast<int>(left - screen.tileLeft(slot));
        const int dy = static_cast<int>(top - screen.tileTop(slot));
        surface.onMouseMove(forms::MouseEvent{forms::LeftButton, 0, dx, dy});
        surface.onMouseUp(forms::MouseEvent{button, 0, dx, dy});
    }

    // The tiles shown, by slot.
    static QList<int> shownTiles(const AttendanceV3& screen)
    {
        QList<int> shown;
        for (int slot = 1; slot <= AttendanceV3::kSlots; ++slot) {
            if (screen.Container[slot].visible())
                shown.append(slot);
        }
        return shown;
    }

    static QList<int> slotsOf(const StudentList& list)
    {
        QList<int> slots;
        for (const ListedStudent& student : list.entries())
            slots.append(student.slot);
        return slots;
    }
};

// Slots first to last.
inline QList<int> Slots(int first, int last)
{
    QList<int> slots;
    for (int slot = first; slot <= last; ++slot)
        slots.append(slot);
    return slots;
}

} // namespace quillon::test
