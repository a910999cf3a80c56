/*
 * A click on the grid only shows a preview and records a name in AvatarChosenTXT. Done turns that
 * name into the small picture's path, writes it to the roster's avatar file and then hands it to
 * the attendance screen if there is one. The choice goes to the student given by the last openFor,
 * whichever roster the screen shows by then.
 */
#include "attendance/AvatarChooser.h"

#include "attendance/AttendanceScreen.h"
#include "rosters/RosterFiles.h"

namespace quillon {
namespace {

// Must equal the starting text of AvatarChosenTXT: comparing the two is how Done tells that no
// avatar was clicked.
const QString kNothingChosen = QStringLiteral("Avatar Chosen");

const avatars::AvatarButton& entryAt(int place)
{
    return avatars::AvatarButtons()[static_cast<std::size_t>(place - 1)];
}

} // namespace

void OpenAvatarChooser(const AvatarStudent& student, const Picture& current)
{
    AvatarChooser& chooser = forms::the<AvatarChooser>();
    chooser.Show();
    chooser.openFor(student, current);
}

AvatarChooser::AvatarChooser() : forms::Form(QStringLiteral("ChooseAvatar"))
{
    setCaption(QStringLiteral("Choose An Avatar"));
    setTeacherName(QStringLiteral("the avatar chooser"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(13665, 7455);
    setPicture(design(QStringLiteral("Background")));

    OldAvatar.placeDesigned(*this, QStringLiteral("OldAvatar"), 1200, 360, 1050, 900);
    NewAvatar.placeDesigned(*this, QStringLiteral("NewAvatar"), 9240, 120, 2040, 2060);
    Image1.placeDesigned(*this, QStringLiteral("Image1"), 360, 2280, 10905, 5025);
    for (int place : AvatarButton.indexes()) {
        // Place 12 gives column 2 and row 1, so its left is 480 + 2400 = 2880 and its top 2400 +
        // 960 = 3360.
        const int column = (place - 1) % avatars::kColumns;
        const int row = (place - 1) / avatars::kColumns;
        forms::PictureBox& avatar = AvatarButton[place];
        avatar.placeDesigned(*this, entryAt(place).button, 480 + 1200 * column, 2400 + 960 * row, 1055, 900);
        avatar.onClick = [this, place] { Avatar_Click(place); };
    }
    DoneButton.placeDesigned(*this, QStringLiteral("DoneButton"), 11760, 6000, 1830, 1380);
    DoneButton.onClick = [this] { DoneButton_Click(); };
}

void AvatarChooser::openFor(const AvatarStudent& student, const Picture& current)
{
    student_ = student;
    OldAvatar.setPicture(current);
}

// Matches the design name, not the recorded one: "Turtle" is found, "TurtleAvatar" throws.
forms::PictureBox& AvatarChooser::button(const QString& name)
{
    for (int place : AvatarButton.indexes()) {
        if (entryAt(place).button == name)
            return AvatarButton[place];
    }
    throw std::out_of_range("no avatar button " + name.toStdString());
}

void AvatarChooser::Avatar_Click(int place)
{
    const avatars::AvatarButton& entry = entryAt(place);
    // The preview first: a missing one changes nothing.
    NewAvatar.setPicture(LoadPictureFile(entry.preview));
    AvatarChosenTXT.setText(entry.name);
}

void AvatarChooser::DoneButton_Click()
{
    AddNewAvatarForStudent();
    Close();
    if (AttendanceScreen* screen = forms::find<AttendanceScreen>())
        screen->SideBarMenu.setVisible(false);
}

void AvatarChooser::AddNewAvatarForStudent()
{
    // With nothing clicked, or with slot 0 as in a default AvatarStudent, nothing is stored, yet
    // DoneButton_Click still closes the chooser.
    if (AvatarChosenTXT.text() == kNothingChosen || student_.slot < 1 || student_.slot > rosters::kSlotCount)
        return;
    const QString path = avatars::SmallAvatarPath(AvatarChosenTXT.text());
    // A picture that cannot be shown is never stored; a write that fails leaves the chooser open.
    LoadPictureFile(path);
    // Written before the screen is told, because avatarChosen counts on the path being in the
    // roster's file already.
    rosters::SaveRosterSlot(rosters::stem::Avatars, student_.rosterNum, student_.slot, path);
    if (AttendanceScreen* screen = forms::find<AttendanceScreen>())
        screen->avatarChosen(student_.rosterNum, student_.slot, path);
}

} // namespace quillon
