// The attendance screen in both tile layouts, in English and French, and the attendance
// roster picker.
#include "attendance/AttendanceRosterPicker.h"
#include "support/attendance_fixture.h"
#include "docshots/Shots.h"

namespace quillon::test {
namespace {

// Photographs the attendance screen for a smaller and a larger class in each language, then the
// roster picker with three classes to list. Each picture starts from files: the language choice,
// the roster and its avatars are written first, and only then is the window opened on them. These
// ten names are dealt out in turn to fill the avatar list.
const QStringList kAvatars{
    QStringLiteral("Fox"), QStringLiteral("Owl"), QStringLiteral("Lion"), QStringLiteral("Panda"), QStringLiteral("Frog"),
    QStringLiteral("Tiger"), QStringLiteral("Penguin"), QStringLiteral("Bear"), QStringLiteral("Rabbit"), QStringLiteral("Turtle")};

class AttendanceShots : public Shots<AttendanceFixture> {
protected:
    void writeClass(int roster, int size, const QString& className)
    {
        WriteRoster(roster, {.names = SampleClassNames().mid(0, size), .className = className});
        QStringList avatars;
        // Fills each slot, not just those with a name, going round the ten names again: index 10
        // is Fox once more and index 13 is Panda.
        for (int i = 0; i < rosters::kSlotCount; ++i)
            avatars.append(QStringLiteral("\\ResourceFiles\\Avatars\\%1Avatar.bmp").arg(kAvatars[i % kAvatars.size()]));
        SaveListFile(rosters::RosterFile(rosters::stem::Avatars, QString::number(roster)), avatars);
    }

    void shoot(forms::Form& form, const QString& name)
    {
        Shoot(form, QStringLiteral("attendance-%1.png").arg(name));
    }

    void shootClass(int size, const QByteArray& language, const QString& name)
    {
        // The language and the class are written before forms::the opens the screen, so that it
        // comes up with both.
        writeBytes(QStringLiteral("\\ResourceFiles\\AttendanceArt\\LanguageSelect.txt"), language);
        writeClass(1, size, QStringLiteral("Room 12"));
        AttendanceScreen& screen = forms::the<AttendanceScreen>();
        // The screen is opened directly and not through a roster choice, so its caption is given
        // here.
        screen.setCaption(QStringLiteral("Attendance For Room 12"));
        // Two have signed in; one is on the way to the box.
        dragTile(screen, 2, 5000, 4000);
        dragTile(screen, 4, 5000, 4000);
        const float boxLeft = static_cast<float>(screen.SignInBox.left());
        // Measured from the box's own left edge, so the tile stops 700 short of it in either
        // layout and stays unsigned.
        dragTile(screen, 1, boxLeft - 700, 3800);
        shoot(screen, name);
        // Clears the open windows, so the next call gets a new screen and not this one with its
        // tiles already moved.
        forms::Registry::instance().reset();
    }
};

TEST_F(AttendanceShots, BothLayoutsInBothLanguages)
{
    setNow(QDateTime(QDate(2026, 9, 23), QTime(8, 30)));
    // Eighteen and twenty-seven fall on either side of 21, where the tile layout changes.
    shootClass(18, "EN\r\n", QStringLiteral("default-en"));
    shootClass(18, "FR\r\n", QStringLiteral("default-fr"));
    shootClass(27, "EN\r\n", QStringLiteral("over21-en"));
    shootClass(27, "FR\r\n", QStringLiteral("over21-fr"));
}

TEST_F(AttendanceShots, TheRosterPicker)
{
    writeClass(1, 18, QStringLiteral("Room 12"));
    writeClass(2, 27, QStringLiteral("Mrs. Lee's Grade 2"));
    writeClass(3, 21, QStringLiteral("Reading Group"));
    // Makes roster 3 the saved choice before the picker opens.
    SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("3")});
    shoot(forms::the<AttendanceRosterPicker>(), QStringLiteral("picker"));
}

} // namespace
} // namespace quillon::test
