#include "rosters/RosterPicker.h"

#include "rosters/RosterChooser.h"
#include "rosters/DockLink.h"

#include <algorithm>

namespace quillon {
namespace {

constexpr int kDesignWidth = 13830;
constexpr int kDesignHeight = 8400;
constexpr int kRowLeft = 240;
constexpr int kRowStep = 1200;
// Outer heights by the number of rows shown: the Go back button stands beside the last row.
constexpr std::array<int, RosterPicker::kRows> kHeightByRows{3045, 4065, 5250, 6450, 7650, 8865};

// The name's place is the middle of the row's name area, clear of the art's own words at its
// right, so a name centred there stands where the design centres it.
constexpr int kNameLeft = 2880 + 450;
constexpr int kNameWidth = 5655 - 900;
constexpr double kNamePoints = 24;
constexpr double kSmallestNamePoints = 9;
const QString kReading = QStringLiteral("read a class roster for the list of class rosters");
const QString kOpenedWithout = QStringLiteral("The list opened without it.");

const QString kChooseSound = QStringLiteral("\\SoundEffects\\Choose_Class_Roster.WAV");

} // namespace

RosterPicker::RosterPicker(const Design& design)
    : forms::Form(QString::fromLatin1(design.className)), copiesDockCount_(design.copiesDockCount)
{
    setCaption(QString::fromLatin1(design.caption));
    setTeacherName(QStringLiteral("the list of class rosters"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(kDesignWidth, kDesignHeight);
    setPicture(this->design(QStringLiteral("Background")));

    TitleBanner.placeDesigned(*this, QStringLiteral("TitleBanner"), 1080, 0, 11470, 1200);
    for (int n : Roster.indexes()) {
        const QString number = NumberToText(n);
        Roster[n].placeDesigned(*this, QStringLiteral("Roster") + number, kRowLeft, kRowStep * n, 10160, 1100);
        EditRoster[n].placeDesigned(Roster[n], QStringLiteral("EditRoster") + number, 120, 480, 2640, 525);
        RosterNameLBL[n].place(Roster[n], QStringLiteral("RosterNameLBL") + number, kNameLeft, 240, kNameWidth, 615);
        RosterNameLBL[n].setStyle(forms::WhiteBoldCentred(kNamePoints));
        // One line where one line holds the class name, else the lines the row holds.
        RosterNameLBL[n].setShrinkToFit(kSmallestNamePoints);
        RosterNameLBL[n].setWrapOnlyWhenCut();
        RosterNameLBL[n].setCaption(QStringLiteral("Student Roster Name ") + number);
        StudentNumberRosterLBL[n].place(Roster[n], QStringLiteral("StudentNumberRosterLBL") + number, 9000, 120, 1095, 735);
        StudentNumberRosterLBL[n].setCaption(QStringLiteral("Number Of Students"));

        Roster[n].onClick = [this, n] { Roster_Click(n); };
        RosterNameLBL[n].onClick = [this, n] { RosterNameLBL_Click(n); };
        EditRoster[n].onClick = [this, n] { EditRoster_Click(n); };
    }
    GoBackButton.placeDesigned(*this, QStringLiteral("GoBackButton"), design.goBackLeft, design.goBackTop, 2925, 1095);
    GoBackButton.onClick = [this] { GoBackButton_Click(); };
}

void RosterPicker::Form_Load()
{
    if (copiesDockCount_)
        RosNumTXT.setText(Dock().rosterCountField().text());
    for (forms::Label& count : StudentNumberRosterLBL)
        count.setVisible(false);
    LoadRosterNumber();
    // A roster file that cannot be read is told and the picker opens with the others.
    for (int n : Roster.indexes()) {
        if (!rosters::ReportAndGoOn(kReading, kOpenedWithout, [this, n] { LoadRosterName(n); }))
            RosterNameLBL[n].setCaption(rosters::kNewRosterName);
    }
    for (int n : Roster.indexes())
        rosters::ReportAndGoOn(kReading, kOpenedWithout, [this, n] { LoadStudentNum(n); });
    ShowRowsUpTo(RowsInUse());
    PlayChooseSound();
}

void RosterPicker::LoadRosterNumber()
{
    RosNumTXT.setText(rosters::ReadRosterNumberFile().count);
}

int RosterPicker::RowsInUse() const
{
    // Rosters in use need not be the first ones: the rows reach the highest roster in use,
    // and never fewer than the count names.
    std::array<QString, kRows> names;
    for (int n : RosterNameLBL.indexes())
        names[static_cast<std::size_t>(n - 1)] = RosterNameLBL[n].caption();
    return std::max(rosters::HighestInUse(names), RowsOfCount(RosNumTXT.text()));
}

void RosterPicker::ShowRowsUpTo(int rows)
{
    // No row in use and no count keeps the six-row design.
    if (rows == 0)
        return;
    for (int n : Roster.indexes())
        Roster[n].setVisible(n <= rows);
    setHeight(kHeightByRows[static_cast<std::size_t>(rows - 1)]);
    GoBackButton.setTop(kRowStep * rows);
}

void RosterPicker::LoadRosterName(int n)
{
    LoadListValue(rosters::RosterFile(rosters::stem::ClassName, n), RosterNameLBL[n]);
}

void RosterPicker::LoadStudentNum(int n)
{
    LoadListValue(rosters::RosterFile(rosters::stem::StudentNumber, n), StudentNumberRosterLBL[n]);
}

void RosterPicker::EditRoster_Click(int n)
{
    RosterChooser::Roster_Click(n);
    Close(forms::CloseReason::Program);
}

void RosterPicker::GoBackButton_Click()
{
    Close(forms::CloseReason::Program);
}

void RosterPicker::PlayChooseRosterSound()
{
    PlaySoundFile(kChooseSound);
}

int RosterPicker::RowsOfCount(const QString& count)
{
    return ExactNumberUpTo(count, kRows);
}

} // namespace quillon
