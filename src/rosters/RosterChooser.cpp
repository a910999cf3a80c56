#include "rosters/RosterChooser.h"

#include "rosters/EraseEverythingQuestion.h"
#include "rosters/DockLink.h"
#include "rosters/RosterEditor.h"
#include "rosters/RosterHolders.h"

#include "common/SaveBatch.h"

namespace quillon {
namespace {

// Left and top of the roster buttons: rosters 1 to 3 down the left, 4 to 6 down the right.
constexpr std::array<QPoint, rosters::kRosterCount> kRosterPlaces = {{
    {360, 2760}, {360, 4200}, {360, 5640}, {9120, 2760}, {9120, 4200}, {9120, 5640},
}};

const QString kReading = QStringLiteral("read a class roster for the class roster chooser");
const QString kOpenedWithout = QStringLiteral("The chooser opened without it, so that roster can still be cleared.");
const QString kShowingCount = QStringLiteral("show the number of class rosters");

QString rosterNumber(int n)
{
    return NumberToText(n);
}

} // namespace

RosterChooser::RosterChooser() : forms::Form(QStringLiteral("ChooseClassRoster"))
{
    setCaption(QStringLiteral("Choose Classroom Roster (If you have more than one)"));
    setTeacherName(QStringLiteral("the class roster chooser"));
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setClientSize(12390, 8820);
    setPicture(design(QStringLiteral("Background")));

    for (int n : Roster.indexes()) {
        const QPoint at = kRosterPlaces[static_cast<std::size_t>(n - 1)];
        Roster[n].placeDesigned(*this, QStringLiteral("Roster%1").arg(n), at.x(), at.y());
        Roster[n].onClick = [n] { Roster_Click(n); };

        forms::Label& label = RosterLBL[n];
        label.place(*this, QStringLiteral("Roster%1LBL").arg(n), at.x() + 120, at.y() + 600, 2655, 615);
        label.setCaption(rosters::kNewRosterName);
        label.setStyle(forms::WhiteBoldCentred(14.25));
        // A long class name takes smaller type, on two lines, rather than running off the button.
        label.setShrinkToFit();
        label.onClick = [this, n] { RosterLBL_Click(n); };
    }

    RosNum.place(*this, QStringLiteral("RosNum"), 7245, 1920);
    EraseAllRostersButton.placeDesigned(*this, QStringLiteral("EraseAllRostersButton"), 120, 7320);
    EraseAllRostersButton.onClick = [this] { EraseAllRostersButton_Click(); };
    GoBackButton.placeDesigned(*this, QStringLiteral("GoBackButton"), 9360, 7320);
    GoBackButton.onClick = [this] { GoBackButton_Click(); };
}

void RosterChooser::Form_Load()
{
    // A roster file that cannot be read is reported and the chooser opens with the rest, so
    // that the roster's Clear, which writes its files afresh, stays in reach.
    LoadRosterNumber();
    for (int n : Roster.indexes()) {
        bool named = false;
        rosters::ReportAndGoOn(kReading, kOpenedWithout, [this, n, &named] { named = LoadRosterName(n); });
        countKnown_ = countKnown_ && named;
    }
    for (int n : Roster.indexes()) {
        const QString& name = RosterNameTXT[n].text();
        RosterLBL[n].setCaption(name.isEmpty() ? rosters::kNewRosterName : name);
    }
    // The file gets the final count of the rosters in use, never a count that takes the
    // rosters not in use along; with a class name unread, the stored count stays as it is.
    if (!countKnown_) {
        CheckRosterNumbers();
        return;
    }
    AddRosterNamesToList();
    WriteRosterNumber();
}

void RosterChooser::LoadRosterNumber()
{
    RosNumTXT.setText(rosters::ReadRosterNumberFile().count);
}

bool RosterChooser::LoadRosterName(int n)
{
    const QStringList items = LoadListFile(rosters::RosterFile(rosters::stem::ClassName, n));
    if (!items.isEmpty())
        RosterNameTXT[n].setText(items.last());
    return !items.isEmpty();
}

void RosterChooser::CheckRosterNumbers()
{
    // A missing count picture is told, and the chooser stays usable without it.
    const QString path = QStringLiteral("\\ResourceFiles\\RosterNumbers\\") + RosNumTXT.text() + QStringLiteral(".bmp");
    if (!rosters::ReportAndGoOn(kShowingCount, QStringLiteral("The chooser shows it without its picture."),
                                [this, &path] { RosNum.setPicture(LoadPictureFile(path)); }))
        RosNum.setPicture({});
}

void RosterChooser::SAVENumberOfRosters()
{
    if (!countKnown_)
        return;
    SaveListFile(rosters::kRosterNumberFile, {RosNumTXT.text()});
}

void RosterChooser::AddRosterNamesToList()
{
    int inUse = 0;
    for (const forms::Label& label : RosterLBL) {
        if (rosters::IsRosterInUse(label.caption()))
            ++inUse;
    }
    RosNumTXT.setText(NumberToText(inUse));
    CheckRosterNumbers();
}

void RosterChooser::TakeCount(int count)
{
    // The count came with a batch that wrote it.
    countKnown_ = true;
    RosNumTXT.setText(NumberToText(count));
    CheckRosterNumbers();
    HandCountToDock();
}

void RosterChooser::HandCountToDock()
{
    Dock().rosterCountField().setText(RosNumTXT.text());
}

void RosterChooser::GoBackButton_Click()
{
    HandCountToDock();
    SAVENumberOfRosters();
    Close();
}

void RosterChooser::Roster_Click(int n)
{
    const QString rosterNum = rosterNumber(n);
    rosters::BeforeEditorLoadsRoster(rosterNum);
    RosterEditor& editor = forms::the<RosterEditor>();
    editor.Show();
    editor.RosterChosenTXT.setText(rosterNum);
    editor.ResetToClearedDefaults();
    // A file that cannot be read is told and the rest still loads, so the teacher can mend the
    // roster by saving or clearing it.
    const auto load = [&editor](void (RosterEditor::*step)()) {
        rosters::ReportAndGoOn(QStringLiteral("read the roster for the roster editor"),
                               QStringLiteral("The editor opened with the rest, so the roster can be mended by saving "
                                              "or clearing it."),
                               [&editor, step] { (editor.*step)(); });
    };
    load(&RosterEditor::LoadStudentNumber);
    load(&RosterEditor::LoadClassRoster);
    load(&RosterEditor::CheckToSeeIfThereIsAClassName);
    editor.HideAllStudentNames();
    editor.StudentNum_Change();
    load(&RosterEditor::LoadClassAvatarPathWays);
    load(&RosterEditor::LoadClassNameBackPathWays);
    load(&RosterEditor::LoadRosterBANKACC);
    load(&RosterEditor::LoadClassBIRTHDAYS);
}

void RosterChooser::EraseAllRostersButton_Click()
{
    forms::the<EraseEverythingQuestion>().Show();
}

void RosterChooser::ERASEEVERYTHINGV3()
{
    // The six rosters and the count are written as one unit: all old or all cleared.
    std::vector<FileLines> batch;
    for (int n = 1; n <= rosters::kRosterCount; ++n) {
        MakeFolders(rosters::RosterFolder(rosterNumber(n)));
        const std::vector<FileLines> cleared = rosters::ClearedRosterBatch(rosterNumber(n));
        batch.insert(batch.end(), cleared.begin(), cleared.end());
    }
    batch.push_back({rosters::kRosterNumberFile, {QStringLiteral("0")}});
    SaveBatch(batch);

    for (forms::Label& label : RosterLBL)
        label.setCaption(rosters::kNewRosterName);
    RosterEditor& editor = forms::the<RosterEditor>();
    for (int n = 1; n <= rosters::kRosterCount; ++n) {
        editor.RosterChosenTXT.setText(rosterNumber(n));
        editor.ShowCleared();
        rosters::AfterEditorWroteRoster(rosterNumber(n), rosters::kNewRosterName, rosters::StudentRows::none());
    }
    TakeCount(0);
}

} // namespace quillon
