// The sign-in prompts, the student side menu and the avatar chooser.
#include "attendance/AttendanceLaunch.h"
#include "attendance/AvatarChooser.h"
#include "attendance/HotLunchQuestion.h"
#include "attendance/BusNotesQuestion.h"
#include "attendance/BusNotesQuestionFR.h"
#include "attendance/NotesReminder.h"
#include "support/attendance_fixture.h"
#include "docshots/Shots.h"

namespace quillon::test {
namespace {

// Walks the sign-in as a child would and photographs the windows it raises. Dropping a tile at
// 5000, 4000 signs that student in and brings up the bus notes question; Yes leads on to the
// reminder, and No to the hot lunch question when that is switched on. SetUp fixes the clock and
// saves a class of eighteen with avatars before the screen opens on it.
class AttendancePromptShots : public Shots<AttendanceFixture> {
protected:
    void SetUp() override
    {
        setNow(QDateTime(QDate(2026, 9, 23), QTime(8, 30)));
        WriteRoster(1, {.names = SampleClassNames().mid(0, 18), .className = QStringLiteral("Room 12")});
        QStringList avatars;
        for (const avatars::AvatarButton& entry : avatars::AvatarButtons())
            avatars.append(avatars::SmallAvatarPath(entry.name));
        SaveListFile(rosters::RosterFile(rosters::stem::Avatars, 1), avatars.mid(0, rosters::kSlotCount));
        OpenAttendanceOnRoster(QStringLiteral("1"));
    }
    static AttendanceScreen& screen() { return forms::the<AttendanceScreen>(); }
    static void shoot(forms::Form& form, const QString& name) { Shoot(form, QStringLiteral("attendance-%1.png").arg(name)); }
    // The bus half-way across.
    static void driveBus(BusNotesPrompt& question, int ticks)
    {
        // Calling the timer's handler directly ties the bus's place to the number of ticks, not to
        // the time the test takes.
        for (int tick = 0; tick < ticks; ++tick)
            question.GIFTIMER_Timer();
    }
};

TEST_F(AttendancePromptShots, TheBusNotesQuestionInBothLanguagesAndItsReminder)
{
    dragTile(screen(), 3, 5000, 4000);
    BusNotesQuestion& question = *forms::find<BusNotesQuestion>();
    driveBus(question, 12);
    shoot(question, QStringLiteral("bus-notes-en"));
    Click(question.YesButton);
    shoot(*forms::find<NotesReminder>(), QStringLiteral("notes-reminder"));

    // Set before the next tile is dropped, because that sign-in decides which language's question
    // opens.
    screen().sheet().LanguageTXT = QStringLiteral("FR");
    dragTile(screen(), 5, 5000, 4000);
    BusNotesQuestionFR& french = *forms::find<BusNotesQuestionFR>();
    driveBus(french, 9);
    shoot(french, QStringLiteral("bus-notes-fr"));
}

TEST_F(AttendancePromptShots, TheHotLunchQuestion)
{
    // Has to be on before the bus question is answered, since the hot lunch question follows from
    // that answer.
    screen().sheet().HotLunchTXT = QStringLiteral("ON");
    dragTile(screen(), 2, 5000, 4000);
    Click(forms::find<BusNotesQuestion>()->NoButton);
    shoot(*forms::find<HotLunchQuestion>(), QStringLiteral("hot-lunch"));
}

TEST_F(AttendancePromptShots, TheSideMenuAndTheAvatarChooser)
{
    dragTile(screen(), 2, 5000, 4000);
    // Closed without an answer, so the next student can be signed in.
    forms::find<BusNotesQuestion>()->Close();
    dragTile(screen(), 4, 5000, 4000);
    Click(forms::find<BusNotesQuestion>()->YesButton);
    forms::find<NotesReminder>()->Close();
    screen().SignInNameLBL_Click(6);
    shoot(screen(), QStringLiteral("side-menu"));

    // The chooser is opened from the side menu that the click on a name has just brought up.
    screen().ChangeAvatarButton_Click();
    AvatarChooser& chooser = *forms::find<AvatarChooser>();
    chooser.Avatar_Click(24);
    shoot(chooser, QStringLiteral("avatar-chooser"));
}

} // namespace
} // namespace quillon::test
