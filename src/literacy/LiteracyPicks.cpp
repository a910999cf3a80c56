// What the students do on the board: choose their name, pick a station, take a pick back;
// and what the teacher does: clear the lists.
#include "literacy/LiteracyStation.h"

#include "literacy/TrackerFiles.h"
#include "rosters/RosterFiles.h"

namespace quillon {
namespace {

const QString kPlainNameBack = QStringLiteral("\\ResourceFiles\\LiteracyStation\\StudentNameBackBLUE.bmp");
const QString kHighlightNameBack = QStringLiteral("\\ResourceFiles\\LiteracyStation\\HighlightStudentYELLOW.bmp");

// Removes the latest entry equal to `pick`; false when there is none.
bool removeLatest(QStringList& picks, const QString& pick)
{
    const qsizetype at = picks.lastIndexOf(pick);
    if (at < 0)
        return false;
    picks.removeAt(at);
    return true;
}

} // namespace

// ---- Choosing a student

void LiteracyStation::highlight(int index)
{
    const Picture plain = LoadPictureFile(kPlainNameBack);
    for (int i : StudentNameBack.indexes()) {
        StudentNameLBL[i].setForeColor(Qt::white);
        StudentNameBack[i].setPicture(plain);
    }
    StudentNameLBL[index].setForeColor(Qt::black);
    StudentNameBack[index].setPicture(LoadPictureFile(kHighlightNameBack));
}

void LiteracyStation::StudentNameLBL_Click(int index)
{
    highlight(index);
    // Every station the teacher has not switched off is offered again.
    for (const literacy::StationChoice& choice : literacy::kStations) {
        if (Station[choice.number].Status.text() != literacy::kOff)
            setStationShown(choice.number, true);
    }
    StudentSelectedLBL.setText(StudentNameLBL[index].caption());
    StudentNumberChosenTXT.setText(QString::number(index + 1));
}

// ---- Picks and take-backs

void LiteracyStation::recordPicks(int slot, const QStringList& picks)
{
    const QString roster = rosterOnBoard();
    if (!roster.isEmpty())
        literacy::SavePicks(roster, slot, WeekDay.text(), picks);
    picksOfSlot(slot) = picks;
}

void LiteracyStation::Banner_Click(int number)
{
    const literacy::StationChoice& choice = literacy::StationNumber(number);
    StationColumn& column = Station[number];
    const QString name = StudentSelectedLBL.text();
    if (!name.isEmpty()) {
        const int slot = ExactNumberUpTo(StudentNumberChosenTXT.text(), kSlots);
        // Written before it is shown: a pick the file refused is not on the board either.
        if (slot > 0)
            recordPicks(slot, picksOfSlot(slot) + QStringList{choice.pickText});
        column.List.addItem(name);
        column.pickedBy.append({RosChosenNumTXT.text(), slot, WeekDay.text()});
        showCount(number);
        ResultLiteracyStation& popup = forms::the<ResultLiteracyStation>();
        popup.Show();
        popup.StudentNameChoosen.setCaption(name);
        popup.ChoicePicked.setCaption(choice.pickText);
        if (!choice.sound.isEmpty())
            PlaySoundFile(choice.sound);
        StudentSelectedLBL.setText(QString());
    }
    StationHeight(number);
}

void LiteracyStation::takeBackRecord(const PickedBy& by, const QString& pickText)
{
    if (by.slot == 0)
        return;
    if (by.rosterNum == RosChosenNumTXT.text() && by.weekDay == WeekDay.text()) {
        QStringList picks = picksOfSlot(by.slot);
        if (removeLatest(picks, pickText))
            recordPicks(by.slot, picks);
        return;
    }
    // A pick made for another class or day than the board holds now: mend that file alone.
    if (ExactNumberUpTo(by.rosterNum, rosters::kRosterCount) == 0)
        return;
    QStringList picks = literacy::ReadPicks(by.rosterNum, by.slot, by.weekDay);
    if (removeLatest(picks, pickText))
        literacy::SavePicks(by.rosterNum, by.slot, by.weekDay, picks);
}

void LiteracyStation::List_Click(int number, int item)
{
    StationColumn& column = Station[number];
    if (item < 0 || item >= column.List.listCount())
        return;
    const QString name = column.List.list(item);
    const PickedBy by = column.pickedBy.value(item);
    takeBackRecord(by, literacy::StationNumber(number).pickText);
    // Nothing current, so removing the item raises no further click.
    column.List.setListIndex(-1);
    column.List.removeItem(item);
    column.pickedBy.removeAt(item);
    showCount(number);
    // The student whose pick came back is selected again, so the next station is his or hers.
    const bool onBoard = by.slot > 0 && by.rosterNum == RosChosenNumTXT.text();
    StudentSelectedLBL.setText(onBoard ? name : QString());
    if (onBoard) {
        StudentNumberChosenTXT.setText(QString::number(by.slot));
        highlight(by.slot - 1);
    }
    StationHeight(number);
}

// ---- Clearing

void LiteracyStation::ResetButton_Click()
{
    for (const literacy::StationChoice& choice : literacy::kStations) {
        Station[choice.number].List.clear();
        Station[choice.number].pickedBy.clear();
    }
    for (const literacy::StationChoice& choice : literacy::kStations) {
        showCount(choice.number);
        StationHeight(choice.number);
    }
}

void LiteracyStation::ResetListsButton_Click()
{
    ResetButton_Click();
    FINDSTUDENTNUMBER();
    for (forms::Label& name : StudentNameLBL)
        name.setForeColor(Qt::white);
    EmptyStudentChoices();
    if (rosterOnBoard().isEmpty())
        return;
    // The board goes on with today's picks, also when a write fails half way.
    struct BackToToday {
        forms::Field& weekDay;
        ~BackToToday() { weekDay.setText(literacy::EnglishWeekdayName(Today())); }
    } backToToday{WeekDay};
    for (const QString& day : literacy::kWeekdaysSundayFirst) {
        WeekDay.setText(day);
        SaveRosterStuff();
    }
}

void LiteracyStation::SaveRosterStuff()
{
    const QString roster = rosterOnBoard();
    if (roster.isEmpty())
        return;
    for (const literacy::StationChoice& choice : literacy::kStations)
        literacy::SaveStationLimit(roster, choice, Station[choice.number].Limit.text());
    for (int slot = 1; slot <= kSlots; ++slot)
        SaveStudentPreviousPICKS(slot);
}

void LiteracyStation::SaveStudentPreviousPICKS(int slot)
{
    const QString roster = rosterOnBoard();
    if (!roster.isEmpty())
        literacy::SavePicks(roster, slot, WeekDay.text(), picksOfSlot(slot));
}

// ---- The per-student station check

void LiteracyStation::CheckChoiceListStudent(int slot)
{
    for (const literacy::StationChoice& choice : literacy::kStations) {
        // Guided Reading is the teacher's group and is never taken off the board.
        if (choice.number == literacy::kGuidedReading)
            continue;
        for (const QString& entry : picksOfSlot(slot)) {
            if (literacy::EntryNamesStation(entry, choice))
                setStationShown(choice.number, false);
        }
    }
}

} // namespace quillon
