#pragma once
// What the attendance tests share: a screen on a class, and a way to drag a tile as a student does.
#include "attendance/AttendanceLaunch.h"
#include "attendance/AttendanceScreen.h"
#include "rosters/RosterFiles.h"
#include "support/Rosters.h"
#include "support/TestProgram.h"

namespace quillon::test {

class AttendanceFixture : public ProgramFixture {
protected:
    // The screen, created (and so set up for roster 1) on a class of `size`.
    AttendanceScreen& screenWithClassOf(int size)
    {
        WriteRoster(1, {.names = ClassOf(size)});
        return forms::the<AttendanceScreen>();
    }

    // Roster 1 ("Room 12") on a class of `size`, opened and shown as the dock opens it, so the
    // screen holds a current set-up.
    AttendanceScreen& launchedClassOf(int size)
    {
        WriteRoster(1, {.names = ClassOf(size), .className = QStringLiteral("Room 12")});
        OpenAttendanceOnRoster(QStringLiteral("1"));
        AttendanceScreen& screen = forms::the<AttendanceScreen>();
        screen.Show();
        return screen;
    }

    // Grabs tile `slot` by its picture's top-left corner, drags it so its corner is at
    // (left, top) and lets go with `button`.
    static void dragTile(AttendanceScreen& screen, int slot, float left, float top, int button = forms::LeftButton)
    {
        forms::Image& surface = screen.Studentimg[slot];
        surface.onMouseDown(forms::MouseEvent{forms::LeftButton, 0, 0, 0});
        const int dx = static_cast<int>(left - screen.tileLeft(slot));
        const int dy = static_cast<int>(top - screen.tileTop(slot));
        surface.onMouseMove(forms::MouseEvent{forms::LeftButton, 0, dx, dy});
        surface.onMouseUp(forms::MouseEvent{button, 0, dx, dy});
    }

    // The tiles shown, by slot.
    static QList<int> shownTiles(const AttendanceScreen& screen)
    {
        QList<int> shown;
        for (int slot = 1; slot <= AttendanceScreen::kSlots; ++slot) {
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
