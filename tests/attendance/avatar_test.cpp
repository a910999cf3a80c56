// The avatar chooser: its table of 45 avatars, and Done storing the last avatar clicked for the
// student the side menu opened it on, in the roster's file and on that student's tile.
#include "attendance/AvatarChooser.h"
#include "support/attendance_fixture.h"

#include <QSet>

namespace quillon::test {
namespace {

const QString kAvatars = QStringLiteral("\\ResourceFiles\\Avatars\\");

class AvatarChooserTest : public AttendanceFixture {
protected:
    // The side menu on `slot`, and its Change Avatar.
    static AvatarChooser& chooserFor(AttendanceScreen& screen, int slot)
    {
        // Slots count from 1 but SignInNameLBL from 0, so slot 3 is label 2. The Avatar array used
        // in the tests below is indexed by the slot itself.
        Click(screen.SignInNameLBL[slot - 1]);
        Click(screen.ChangeAvatarButton);
        // The result is dereferenced at once, so the click before it must have opened the chooser.
        return *forms::find<AvatarChooser>();
    }
    // Lines count from 0: the avatar of the student in slot 3 is at index 2.
    QStringList avatarFile(int roster) const { return CrLfLines(bytesOf(rosters::RosterFile(rosters::stem::Avatars, roster))); }
};

TEST_F(AvatarChooserTest, EveryButtonRecordsAnAvatarWhosePicturesExist)
{
    // Button and recorded name can differ. BullDogAvatar records DogAvatar, while the button
    // called DogAvatar records DogAvatar2, so neither can be derived from the other by rule.
    const struct {
        const char* button;
        const char* name;
        const char* preview;
    } rules[] = {
        {"CatAvatar", "CatAvatar", "BigCatAvatar.bmp"},
        {"BlankAvatar", "BlankAvatar", "BIGBlankAvatar.bmp"},
        {"BullDogAvatar", "DogAvatar", "BigBullDogAvatar.bmp"},
        {"DogAvatar", "DogAvatar2", "BigDogAvatar2.bmp"},
        {"Turtle", "TurtleAvatar", "BigTurtleAvatar.bmp"},
    };
    // The chooser is used here without the attendance screen, since recording a click needs no
    // student.
    AvatarChooser& chooser = forms::the<AvatarChooser>();
    for (const auto& rule : rules) {
        Click(chooser.button(QString::fromLatin1(rule.button)));
        EXPECT_EQ(chooser.AvatarChosenTXT.text(), QLatin1String(rule.name));
        EXPECT_EQ(chooser.NewAvatar.picture().path, kAvatars + QStringLiteral("BigAvatars\\") + QLatin1String(rule.preview));
    }
    QSet<QString> names;
    for (const avatars::AvatarButton& entry : avatars::AvatarButtons()) {
        names.insert(entry.name);
        EXPECT_FALSE(LoadPictureFile(entry.preview).isNull()) << entry.button.toStdString();
        EXPECT_FALSE(LoadPictureFile(avatars::SmallAvatarPath(entry.name)).isNull()) << entry.button.toStdString();
    }
    // The set drops duplicates, so two buttons sharing a name would leave it smaller than the
    // count.
    EXPECT_EQ(names.size(), avatars::kCount);
    // The grid: 5 rows of 9 from the ant to the blank one.
    EXPECT_EQ(chooser.button(QStringLiteral("AntAvatar")).left(), 480);
    // Columns are 1200 apart and rows 960. The blank avatar is in the ninth column and fifth row,
    // at 480 + 9600 = 10080 and 2400 + 3840 = 6240.
    EXPECT_EQ(chooser.button(QStringLiteral("BlankAvatar")).left(), 480 + 1200 * 8);
    EXPECT_EQ(chooser.button(QStringLiteral("BlankAvatar")).top(), 2400 + 960 * 4);
}

TEST_F(AvatarChooserTest, TheChoiceLandsOnTheStudentTheMenuOpenedOnThoughAnotherTileWasDropped)
{
    AttendanceScreen& screen = launchedClassOf(10);
    const QStringList before = avatarFile(1);
    AvatarChooser& chooser = chooserFor(screen, 3);
    EXPECT_EQ(chooser.OldAvatar.picture().path, screen.Avatar[3].picture().path);
    // Dropping another tile makes 5 the screen's chosen student while the chooser is still open
    // for 3. A chooser that looked up the chosen student at Done would write to the wrong line.
    dragTile(screen, 5, 5000, 4000); // meanwhile
    // Confirms that the drag did change the choice; without that the test would prove nothing.
    ASSERT_EQ(screen.sheet().StudentChosenTXT, QStringLiteral("5"));

    // Three clicks in a row, of which the last alone may be stored.
    Click(chooser.button(QStringLiteral("CatAvatar")));
    Click(chooser.button(QStringLiteral("OwlAvatar")));
    Click(chooser.button(QStringLiteral("WolfAvatar")));
    Click(chooser.DoneButton);

    const QString wolf = kAvatars + QStringLiteral("WolfAvatar.bmp");
    QStringList expected = before;
    // Index 2 is the student in slot 3; the other lines stay as they were read before.
    expected[2] = wolf;
    EXPECT_EQ(avatarFile(1), expected); // written at Done, only the student's line
    EXPECT_EQ(screen.theClass().StudentAvatarPathTXT[2], wolf);
    EXPECT_EQ(screen.Avatar[3].picture().path, wolf);
    EXPECT_EQ(screen.Avatar[5].picture().path, before[4]);
    EXPECT_TRUE(chooser.isClosed());
    EXPECT_FALSE(screen.SideBarMenu.visible());

    // Go back writes the same paths again.
    screen.GoBackButton_Click();
    EXPECT_EQ(avatarFile(1), expected);
}

TEST_F(AvatarChooserTest, DoneWithoutAClickOrTheCloseBoxStoresNothing)
{
    AttendanceScreen& screen = launchedClassOf(10);
    const QByteArray before = bytesOf(rosters::RosterFile(rosters::stem::Avatars, 1));

    // A pointer, because the chooser is opened a second time below and the variable must then
    // refer to that one.
    AvatarChooser* chooser = &chooserFor(screen, 2);
    Click(chooser->DoneButton);
    EXPECT_TRUE(chooser->isClosed());
    // Done puts the side menu away even when nothing was chosen, whereas closing by the user
    // leaves it open, as checked below.
    EXPECT_FALSE(screen.SideBarMenu.visible());
    settle();

    chooser = &chooserFor(screen, 2);
    // An avatar is clicked first, so the close has a real choice to throw away.
    Click(chooser->button(QStringLiteral("FoxAvatar")));
    chooser->Close(forms::CloseReason::User);
    EXPECT_TRUE(screen.SideBarMenu.visible());
    EXPECT_EQ(bytesOf(rosters::RosterFile(rosters::stem::Avatars, 1)), before);
    EXPECT_EQ(screen.theClass().StudentAvatarPathTXT[1], rosters::kDefaultAvatar);
}

TEST_F(AvatarChooserTest, AChoiceMadeAfterTheScreenTookAnotherClassGoesToTheFirstClassOnly)
{
    AttendanceScreen& screen = launchedClassOf(10);
    WriteRoster(2, {.names = ClassOf(6), .className = QStringLiteral("Room 2")});
    const QStringList roster2 = avatarFile(2);
    AvatarChooser& chooser = chooserFor(screen, 3);
    // The same screen moves to roster 2 while the chooser, opened for slot 3 of roster 1, stays
    // open. The choice has to follow the roster it was opened on.
    OpenAttendanceOnRoster(QStringLiteral("2"));

    Click(chooser.button(QStringLiteral("BullDogAvatar")));
    Click(chooser.DoneButton);
    // value(2) gives an empty string if the file is too short, so the check fails cleanly. The
    // BullDogAvatar button stores DogAvatar.bmp.
    EXPECT_EQ(avatarFile(1).value(2), kAvatars + QStringLiteral("DogAvatar.bmp"));
    EXPECT_EQ(avatarFile(2), roster2);
    // The class now on screen also has a slot 3, which must keep its own avatar in memory as well
    // as in its file.
    EXPECT_EQ(screen.theClass().StudentAvatarPathTXT[2], roster2[2]);
}

TEST_F(AvatarChooserTest, AMissingPreviewKeepsTheEarlierChoice)
{
    AvatarChooser& chooser = forms::the<AvatarChooser>();
    Click(chooser.button(QStringLiteral("CatAvatar")));
    // The preview is removed after the first choice, so the second click meets a missing picture
    // with a valid choice already in place.
    removeFile(kAvatars + QStringLiteral("BigAvatars\\BigOwlAvatar.bmp"));
    Click(chooser.button(QStringLiteral("OwlAvatar")));
    ASSERT_EQ(failures.size(), 1u);
    // Name and preview must stay together: if the name changed before the picture was loaded, Done
    // would store an owl while the cat was showing.
    EXPECT_EQ(chooser.AvatarChosenTXT.text(), QStringLiteral("CatAvatar"));
    EXPECT_TRUE(chooser.NewAvatar.picture().path.endsWith(QLatin1String("BigCatAvatar.bmp")));
}

} // namespace
} // namespace quillon::test
