// The sign-in prompts, the student side menu and the avatar chooser.
#include "attendance/AttendanceLaunch.h"
#include "attendance/ChooseAvatar.h"
#include "attendance/HotLunchAsk.h"
#include "attendance/Message2.h"
#include "attendance/MessageFR.h"
#include "attendance/Result.h"
#include "attendance_fixture.h"
#include "docshots/Shots.h"

namespace quillon::test {
namespace {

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
    static AttendanceV3& screen() { return forms::the<AttendanceV3>(); }
    static void shoot(forms::Form& form, const QString& name) { Shoot(form, QStringLiteral("attendance-%1.png").arg(name)); }
    // The bus half-way across.
    static void driveBus(BusNotesQuestion& question, int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick)
            question.GIFTIMER_Timer();
    }
};

TEST_F(AttendancePromptShots, TheBusNotesQuestionInBothLanguagesAndItsReminder)
{
    dragTile(screen(), 3, 5000, 4000);
    Message2& question = *forms::find<Message2>();
    driveBus(question, 12);
    shoot(question, QStringLiteral("bus-notes-en"));
    Click(question.YesButton);
    shoot(*forms::find<Result>(), QStringLiteral("notes-reminder"));

    screen().sheet().LanguageTXT = QStringLiteral("FR");
    dragTile(screen(), 5, 5000, 4000);
    MessageFR& french = *forms::find<MessageFR>();
    driveBus(french, 9);
    shoot(french, QStringLiteral("bus-notes-fr"));
}

TEST_F(AttendancePromptShots, TheHotLunchQuestion)
{
    screen().sheet().HotLunchTXT = QStringLiteral("ON");
    dragTile(screen(), 2, 5000, 4000);
    Click(forms::find<Message2>()->NoButton);
    shoot(*forms::find<HotLunchAsk>(), QStringLiteral("hot-lunch"));
}

TEST_F(AttendancePromptShots, TheSideMenuAndTheAvatarChooser)
{
    dragTile(screen(), 2, 5000, 4000);
    forms::find<Message2>()->Close();
    dragTile(screen(), 4, 5000, 4000);
    Click(forms::find<Message2>()->YesButton);
    forms::find<Result>()->Close();
    screen().SignInNameLBL_Click(6);
    shoot(screen(), QStringLiteral("side-menu"));

    screen().ChangeAvatarButton_Click();
    ChooseAvatar& chooser = *forms::find<ChooseAvatar>();
    chooser.Avatar_Click(24);
    shoot(chooser, QStringLiteral("avatar-chooser"));
}

} // namespace
} // namespace quillon::test
