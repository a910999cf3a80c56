/*
 * Builds the windows in which the teacher picks a class roster. A shared base lays out six rows,
 * then on load fills one count field and the rows' labels from the roster files and trims the
 * window to the count. Each derived window supplies its title, the design place of its Go back
 * button and its own answer to a row click; some also set when the choosing sound plays. The
 * labels double as the data store: what a row click hands on to a tool is read back from their
 * captions.
 */
#include "app/ChooseRosterQuick.h"

#include "app/DockBar.h"
#include "app/ToolLaunchRule.h"
#include "attendance/AttendanceLaunch.h"
#include "bank/BankV3.h"
#include "rosters/ChooseClassRoster.h"

namespace quillon {
namespace {

constexpr int kDesignWidth = 13830;
constexpr int kDesignHeight = 8400;
constexpr int kRowLeft = 240;
// Both the distance between rows and the top of the first one, since row n stands at kRowStep * n.
// Row 6 starts at 7200 and, 1100 high, ends at 8300, just inside the design height of 8400.
constexpr int kRowStep = 1200;
// Outer heights by the number of rows shown: the Go back button stands beside the last row.
constexpr std::array<int, RosterPicker::kRows> kHeightByRows{3045, 4065, 5250, 6450, 7650, 8865};

const QString kChooseSound = QStringLiteral("\\SoundEffects\\Choose_Class_Roster.WAV");

// The count of rows named by a text that is exactly "1" to "6"; 0 for any other text.
int RowsOfCount(const QString& count)
{
    return ExactNumberUpTo(count, RosterPicker::kRows);
}

} // namespace

RosterPicker::RosterPicker(const Design& design)
    : forms::Form(QString::fromLatin1(design.className)), copiesDockCount_(design.copiesDockCount)
{
    setCaption(QString::fromLatin1(design.caption));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(kDesignWidth, kDesignHeight);
    // The constructor's parameter hides the member function of the same name, so each picture
    // lookup here needs this->.
    setPicture(this->design(QStringLiteral("Background")));

    TitleBanner.place(*this, QStringLiteral("TitleBanner"), 1080, 0, 11470, 1200);
    TitleBanner.setPicture(this->design(QStringLiteral("TitleBanner")));
    for (int n = 1; n <= kRows; ++n) {
        const int i = n - 1;
        const QString number = QString::number(n);
        Roster[i].place(*this, QStringLiteral("Roster") + number, kRowLeft, kRowStep * n, 10160, 1100);
        Roster[i].setPicture(this->design(QStringLiteral("Roster") + number));
        // Placed inside the row's picture, so the positions of this button and the two labels
        // count from the row's corner.
        EditRoster[i].place(Roster[i], QStringLiteral("EditRoster") + number, 120, 480, 2640, 525);
        EditRoster[i].setPicture(this->design(QStringLiteral("EditRoster") + number));
        RosterNameLBL[i].place(Roster[i], QStringLiteral("RosterNameLBL") + number, 2880, 240, 5655, 615);
        RosterNameLBL[i].setFont(forms::DesignFont(QStringLiteral("Arial"), 24, true));
        RosterNameLBL[i].setForeColor(Qt::white);
        RosterNameLBL[i].setAlignment(forms::Alignment::Center);
        RosterNameLBL[i].setTransparent(true);
        RosterNameLBL[i].setWordWrap(false);
        RosterNameLBL[i].setCaption(QStringLiteral("Student Roster Name ") + number);
        StudentNumberRosterLBL[i].place(Roster[i], QStringLiteral("StudentNumberRosterLBL") + number, 9000, 120, 1095, 735);
        StudentNumberRosterLBL[i].setCaption(QStringLiteral("Number Of Students"));

        // The row number is captured by value: the loop variable is gone by the time of a click.
        // Handlers take 1 to 6, the arrays 0 to 5.
        Roster[i].onClick = [this, n] { Roster_Click(n); };
        RosterNameLBL[i].onClick = [this, n] { RosterNameLBL_Click(n); };
        EditRoster[i].onClick = [this, n] { EditRoster_Click(n); };
    }
    GoBackButton.place(*this, QStringLiteral("GoBackButton"), design.goBackLeft, design.goBackTop, 2925, 1095);
    GoBackButton.setPicture(this->design(QStringLiteral("GoBackButton")));
    GoBackButton.onClick = [this] { GoBackButton_Click(); };
}

void RosterPicker::Form_Load()
{
    // Copied first, because LoadRosterNumber then loads the file's count into the same field.
    if (copiesDockCount_)
        RosNumTXT.setText(forms::the<DockBar>().RosNumTXT.text());
    // The student numbers are kept out of sight but still loaded below, as the attendance picker
    // passes them on.
    for (forms::Label& count : StudentNumberRosterLBL)
        count.setVisible(false);
    LoadRosterNumber();
    for (int n = 1; n <= kRows; ++n)
        LoadRosterName(n);
    for (int n = 1; n <= kRows; ++n)
        LoadStudentNum(n);
    PlayChooseSound();
}

void RosterPicker::LoadRosterNumber()
{
    LoadListValue(rosters::kRosterNumberFile, RosNumTXT);
    // Any text but "1" to "6" keeps the six-row design.
    const int rows = RowsOfCount(RosNumTXT.text());
    // Leaving here also keeps the height lookup below from using index -1.
    if (rows == 0)
        return;
    // With "4", rows 5 and 6 are hidden, the height becomes 6450 and Go back moves to 4800, the
    // top of row 4.
    for (int n = 1; n <= kRows; ++n)
        Roster[n - 1].setVisible(n <= rows);
    setHeight(kHeightByRows[rows - 1]);
    GoBackButton.setTop(kRowStep * rows);
}

void RosterPicker::LoadRosterName(int n)
{
    LoadListValue(rosters::RosterFile(rosters::stem::ClassName, QString::number(n)), RosterNameLBL[n - 1]);
}

void RosterPicker::LoadStudentNum(int n)
{
    LoadListValue(rosters::RosterFile(rosters::stem::StudentNumber, QString::number(n)), StudentNumberRosterLBL[n - 1]);
}

void RosterPicker::EditRoster_Click(int n)
{
    // Closing comes last, so a failure thrown by this call leaves the picker open.
    ChooseClassRoster::Roster_Click(n);
    Close(forms::CloseReason::Program);
}

void RosterPicker::GoBackButton_Click()
{
    Close(forms::CloseReason::Program);
}

// ---- The attendance picker

ChooseRosterQuick::ChooseRosterQuick()
    : RosterPicker({"ChooseRosterQuick", "List Of Class Rosters", false, 10560, 1200})
{
}

void ChooseRosterQuick::Roster_Click(int n)
{
    // Name and student number come from the labels as loaded, with no second read of the files.
    const QString className = RosterNameLBL[n - 1].caption();
    OpenAttendanceOnRoster(QString::number(n), className, StudentNumberRosterLBL[n - 1].caption());
    Close(forms::CloseReason::Program);
}

void ChooseRosterQuick::GoBackButton_Click()
{
    Close(forms::CloseReason::Program);
    StopAllSound();
}

// ---- The other tools' pickers: their rows open their tools.

ChooseRosterQuickBANK::ChooseRosterQuickBANK()
    : RosterPicker({"ChooseRosterQuickBANK", "List Of Class Rosters For Student Bank", true, 10560, 1200})
{
}

void ChooseRosterQuickBANK::Roster_Click(int n)
{
    forms::the<BankV3>().OpenOnRoster(QString::number(n), RosterNameLBL[n - 1].caption());
    Close(forms::CloseReason::Program);
}

void ChooseRosterQuickBANK::PlayChooseSound()
{
    // Goes by the dock's field, not this window's own, which may hold the file's count by now. A
    // count of 1 is silent, 2 to 6 play, 7 is silent.
    const double count = TextToNumber(forms::the<DockBar>().RosNumTXT.text());
    if (count > 1 && count <= 6)
        PlaySoundFile(kChooseSound);
}

ChooseRosterQuickTRAFFIC::ChooseRosterQuickTRAFFIC()
    : RosterPicker({"ChooseRosterQuickTRAFFIC", "List Of Class Rosters For Time Out Strike Out", true, 10560, 1200})
{
}

void ChooseRosterQuickTRAFFIC::Roster_Click(int n)
{
    ShowNotInThisBuild(QStringLiteral("The traffic light"));
}

void ChooseRosterQuickTRAFFIC::PlayChooseSound()
{
    // Goes by this window's own field: "1" is silent, and so is a text such as "7", which counts
    // as 0 rows.
    if (RowsOfCount(RosNumTXT.text()) >= 2)
        PlaySoundFile(kChooseSound);
}

ChooseRosterLITERACY::ChooseRosterLITERACY()
    : RosterPicker({"ChooseRosterLITERACY", "List Of Class Rosters For Literacy Station Tracker", true, 10680, 2400})
{
}

void ChooseRosterLITERACY::Roster_Click(int n)
{
    ShowNotInThisBuild(QStringLiteral("The literacy station tracker"));
}

void ChooseRosterLITERACY::PlayChooseSound()
{
    // Plays whatever the count, even for a single roster.
    PlaySoundFile(kChooseSound);
}

} // namespace quillon
