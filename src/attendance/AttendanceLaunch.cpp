#include "attendance/AttendanceLaunch.h"

#include "attendance/AttendanceDays.h"
#include "attendance/AttendanceScreen.h"
#include "attendance/AvatarChooser.h"
#include "attendance/AttendanceRosterPicker.h"
#include "birthdays/BirthdayPicker.h"
#include "rosters/DockLink.h"
#include "rosters/RosterFiles.h"

namespace quillon {
namespace {

// Closes a window acting on one student of roster n.
template <class Window>
void closeIfOnRoster(const QString& rosterNum)
{
    if (Window* window = forms::find<Window>(); window && window->student().rosterNum == rosterNum)
        window->Close(forms::CloseReason::Program);
}

// The screen, when it holds a current set-up of roster n.
AttendanceScreen* screenHolding(const QString& rosterNum)
{
    AttendanceScreen* screen = forms::find<AttendanceScreen>();
    return screen && screen->sheet().holdsCurrentSetUpOf(rosterNum) ? screen : nullptr;
}

} // namespace

void OpenAttendanceOnRoster(const QString& rosterNum)
{
    const QString className = rosters::ReadClassName(rosterNum);
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    const bool sameClass = screen.sheet().lastSetUp.sameClass(rosterNum, className);
    if (sameClass && !screen.holdsAnotherDay()) {
        QStringList dates = LoadAttendanceDates(rosterNum);
        screen.Show();
        screen.setCaption(kAttendanceTitle + className);
        screen.sheet().ClassName = className;
        screen.sheet().DateList = std::move(dates);
        return;
    }
    // Everything is read before the screen changes: a class that cannot be read leaves the
    // screen, its record and every file as they were, and the next choice tries again.
    const AttendanceOnFile onFile = ReadAttendanceClass(rosterNum);
    screen.Show();
    // A screen hidden overnight starts the day afresh, so it never saves over the day before.
    if (sameClass)
        screen.startTheNewDay(onFile);
    else
        screen.SetUpOnRoster(rosterNum, className, onFile);
}

void SaveAttendanceIfHolding(const QString& rosterNum)
{
    if (AttendanceScreen* screen = screenHolding(rosterNum))
        screen->theClass().SaveStudentAvatarPaths(rosterNum);
}

void SetUpAttendanceAfreshIfHolding(const QString& rosterNum)
{
    AttendanceScreen* screen = screenHolding(rosterNum);
    if (!screen)
        return;
    closeIfOnRoster<AvatarChooser>(rosterNum);
    closeIfOnRoster<BirthdayPicker>(rosterNum);
    try {
        const QString className = rosters::ReadClassName(rosterNum);
        screen->SetUpOnRoster(rosterNum, className, ReadAttendanceClass(rosterNum));
    } catch (const Failure&) {
        // The old set-up is never saved over the new files.
        screen->sheet().lastSetUp.forget();
        screen->Close(forms::CloseReason::Program);
        throw;
    }
}

void ShowAttendancePicker()
{
    AttendanceRosterPicker& picker = forms::the<AttendanceRosterPicker>();
    picker.Show();
    picker.RosNumTXT.setText(Dock().rosterCountField().text());
}

void TitleAttendanceScreen()
{
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    screen.setCaption(kAttendanceTitle + screen.sheet().ClassName);
}

} // namespace quillon
