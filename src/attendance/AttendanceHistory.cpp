/*
 * Shows one roster's saved days and erases them after a question. Opening reads the index, ties
 * the window to the roster and fills the list; a click on an entry then loads that day's file
 * through the roster number and the file name field. The erase goes from the button to the
 * question, and from its Yes to EraseAttendanceHistory, which deletes the files, refreshes a
 * matching open window and reports what stayed.
 */
#include "attendance/AttendanceHistory.h"

#include "attendance/AttendanceDays.h"

namespace quillon {
namespace {

const QString kTeacherName = QStringLiteral("the attendance history");
const QString kCaption = QStringLiteral("Attendance History - ");
// The opening cuts the window to this outer size, leaving TXTFileName below its edge.
constexpr int kOuterWidth = 10920;
constexpr int kOuterHeight = 8310;

void showList(forms::ListBox& list, const QStringList& entries)
{
    list.clear();
    for (const QString& entry : entries)
        list.addItem(entry);
}

// Silent when every day file went. Both texts go into one arg call, which fills %1 and %2 in a
// single pass, so a percent sign in a file name or reason is not taken for a placeholder.
void tellNotErased(const ErasedDays& erased)
{
    if (erased.notErased.isEmpty())
        return;
    forms::ShowMessage(kCaption.trimmed(),
                       QStringLiteral("Quillon could not erase %1 (%2). It stays in the history; every other saved "
                                      "day was erased.")
                           .arg(erased.notErased.join(QStringLiteral(", ")), erased.firstReason),
                       forms::MessageKind::Warning);
}

} // namespace

void OpenAttendanceHistory(const QString& rosterNum)
{
    AttendanceHistory* open = forms::find<AttendanceHistory>();
    // The same roster's window is only shown again: its list is not reread and the chosen day
    // stays on view.
    if (open && open->rosterNum() == rosterNum) {
        open->Show();
        return;
    }
    // The index is read before any window changes: one that cannot be read leaves things as
    // they were.
    const QStringList dates = LoadAttendanceDates(rosterNum);
    if (open)
        open->Close();
    AttendanceHistory& report = forms::the<AttendanceHistory>();
    // The roster is set before the list is filled, because a click on an entry builds its path
    // from the roster number.
    report.openOn(rosterNum);
    showList(report.DateList, dates);
    report.Show();
}

void EraseAttendanceHistory(const QString& rosterNum)
{
    const NamedStep erasing(QStringLiteral("erase the saved attendance days"));
    const ErasedDays erased = EraseSavedDays(rosterNum);
    // Looked up only after the erase, and left alone if it belongs to another roster. The list
    // takes the entries the erase kept, so the index need not be read again.
    if (AttendanceHistory* report = forms::find<AttendanceHistory>(); report && report->rosterNum() == rosterNum)
        showList(report->DateList, erased.remaining);
    // Comes last, so the list already shows the remaining days when the warning appears.
    tellNotErased(erased);
}

// ======================================================================== The history

AttendanceHistory::AttendanceHistory() : forms::Form(QStringLiteral("AbsentReport"))
{
    setCaption(kCaption);
    setTeacherName(kTeacherName);
    setBorderStyle(forms::BorderStyle::FixedSingle);
    setStartUpPosition(forms::StartUpPosition::CenterScreen);
    setClientSize(10875, 9810);
    setPicture(design(QStringLiteral("Background")));

    Image1.placeDesigned(*this, QStringLiteral("Image1"), 600, 120, 7335, 1035);
    Image2.placeDesigned(*this, QStringLiteral("Image2"), 240, 1200, 8220, 1035);
    ResultTXT.place(*this, QStringLiteral("ResultTXT"), 240, 2280, 8175, 5415);
    ResultTXT.setFont(forms::DesignFont(QStringLiteral("Arial"), 11.25, true));
    ResultTXT.setAlignment(forms::Alignment::Center);
    // A day is shown, never edited: nothing typed here would be kept.
    ResultTXT.setLocked(true);
    // The buttons are placed in the sidebar's coordinates, the list in the window's. The sidebar
    // starts at top 0, so the list's span of 1920 to 6300 fits between Erase, ending at 1800, and
    // Exit, starting at 6600; its left of 8730 is 90 inside the sidebar's 8640.
    Sidebar.placeDesigned(*this, QStringLiteral("Sidebar"), 8640, 0, 2240, 7900);
    EraseButton.placeDesigned(Sidebar, QStringLiteral("EraseButton"), 50, 120, 2160, 1680);
    ExitButton.placeDesigned(Sidebar, QStringLiteral("ExitButton"), 360, 6600, 1425, 1200);
    // The list lies on the side bar, between its two buttons.
    DateList.place(*this, QStringLiteral("DateList"), 8730, 1920, 2055, 4380);
    DateList.setFont(forms::DesignFont(QStringLiteral("Arial"), 11.25, true));

    DateList.onClick = [this] { DateList_Click(); };
    EraseButton.onClick = [this] { EraseButton_Click(); };
    ExitButton.onClick = [this] { ExitButton_Click(); };
}

void AttendanceHistory::Form_Load()
{
    setWidth(kOuterWidth);
    setHeight(kOuterHeight);
}

// Only records the roster; OpenAttendanceHistory fills the list itself. Day loading and the erase
// question both take the roster from here.
void AttendanceHistory::openOn(const QString& rosterNum)
{
    rosterNum_ = rosterNum;
}

void AttendanceHistory::DateList_Click()
{
    // The field must be set first, since LoadAttendanceForDay takes the file name from it. The old
    // text is cleared before the load, so a load that throws does not leave another day's record
    // under the new choice.
    TXTFileName.setText(DateList.text());
    ResultTXT.setText(QString());
    LoadAttendanceForDay();
}

void AttendanceHistory::LoadAttendanceForDay()
{
    ResultTXT.setText(LoadWholeTextFile(AbsentListsFile(rosterNum_, TXTFileName.text())));
}

void AttendanceHistory::EraseButton_Click()
{
    EraseHistoryQuestion& confirm = forms::the<EraseHistoryQuestion>();
    // The question gets its own copy of the number before it is shown, so its Yes does not depend
    // on this window still being open.
    confirm.rosterNum = rosterNum_;
    confirm.Show();
}

void AttendanceHistory::ExitButton_Click()
{
    Close();
}

void AttendanceHistory::DeleteAllAttendance()
{
    EraseAttendanceHistory(rosterNum_);
}

// ======================================================================== The confirmation

EraseHistoryQuestion::EraseHistoryQuestion()
    : forms::YesNoPrompt({"ResetSavedAttendanceConfirm", "Are you sure?", forms::BorderStyle::FixedSingle,
                          QSize(10575, 6825), QPoint(1080, 4920), QPoint(7080, 4920), QSize(2325, 900), ""})
{
    setTeacherName(QStringLiteral("the question before erasing the saved attendance days"));
}

void EraseHistoryQuestion::Form_Load()
{
    // Unlike the spoken prompts, this question is read, not heard.
    setWidth(10665);
    setHeight(7260);
}

void EraseHistoryQuestion::yes()
{
    // Uses the roster stored when the question was asked, not whichever history is open now.
    EraseAttendanceHistory(rosterNum);
}

} // namespace quillon
