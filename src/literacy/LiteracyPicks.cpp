// What the students do on the board: choose their name, pick a station, take a pick back;
// and what the teacher does: clear the lists.
#include "literacy/LiteracyBoard.h"

namespace quillon {
namespace {

const QString kPlainNameBack = QStringLiteral("\\ResourceFiles\\LiteracyStation\\StudentNameBackBLUE.bmp");
const QString kHighlightNameBack = QStringLiteral("\\ResourceFiles\\LiteracyStation\\HighlightStudentYELLOW.bmp");

} // namespace

// ---- Choosing a student

void LiteracyBoard::highlight(int index)
{
    const Picture plain = LoadPictureFile(kPlainNameBack);
    for (int i : StudentNameBack.indexes()) {
        StudentNameLBL[i].setForeColor(Qt::white);
        StudentNameBack[i].setPicture(plain);
    }
    StudentNameLBL[index].setForeColor(Qt::black);
    StudentNameBack[index].setPicture(LoadPictureFile(kHighlightNameBack));
}

void LiteracyBoard::StudentNameLBL_Click(int index)
{
    highlight(index);
    // Every station the teacher has not switched off is offered again.
    for (const literacy::StationChoice& choice : literacy::kStations) {
        if (dayOfPicks.Station(choice.number).Status != literacy::kOff)
            setStationShown(choice.number, true);
    }
    StudentSelectedLBL = StudentNameLBL[index].caption();
    StudentNumberChosenTXT = index + 1;
}

// ---- Picks and take-backs

void LiteracyBoard::Banner_Click(int number)
{
    const literacy::StationChoice& choice = literacy::StationNumber(number);
    if (!StudentSelectedLBL.isEmpty()) {
        const QString name = StudentSelectedLBL;
        // Written before it is shown: a pick the file refused is not on the board either.
        dayOfPicks.PickStation(number, name, StudentNumberChosenTXT);
        Station[number].List.addItem(name);
        showCount(number);
        PickMadeMessage& popup = forms::the<PickMadeMessage>();
        popup.Show();
        popup.StudentNameChoosen.setCaption(name);
        popup.ChoicePicked.setCaption(choice.pickText);
        if (!choice.sound.isEmpty())
            PlaySoundFile(choice.sound);
        StudentSelectedLBL.clear();
    }
    StationHeight(number);
}

void LiteracyBoard::List_Click(int number, int item)
{
    StationColumn& column = Station[number];
    if (item < 0 || item >= column.List.listCount())
        return;
    const literacy::Pick by = dayOfPicks.TakeBack(number, item);
    // Nothing current, so removing the item raises no further click.
    column.List.setListIndex(-1);
    column.List.removeItem(item);
    showCount(number);
    // The student whose pick came back is selected again, so the next station is his or hers.
    const bool onBoard = by.slot > 0 && by.rosterNum == dayOfPicks.RosChosenNumTXT;
    StudentSelectedLBL = onBoard ? by.name : QString();
    if (onBoard) {
        StudentNumberChosenTXT = by.slot;
        highlight(by.slot - 1);
    }
    StationHeight(number);
}

// ---- Clearing

void LiteracyBoard::ResetButton_Click()
{
    dayOfPicks.ClearStationLists();
    for (const literacy::StationChoice& choice : literacy::kStations)
        Station[choice.number].List.clear();
    for (const literacy::StationChoice& choice : literacy::kStations) {
        showCount(choice.number);
        StationHeight(choice.number);
    }
}

void LiteracyBoard::ResetListsButton_Click()
{
    ResetButton_Click();
    FINDSTUDENTNUMBER();
    for (forms::Label& name : StudentNameLBL)
        name.setForeColor(Qt::white);
    dayOfPicks.EmptyPicksOfWeek();
}

// ---- The per-student station check

void LiteracyBoard::CheckChoiceListStudent(int slot)
{
    for (const literacy::StationChoice& choice : literacy::kStations) {
        // Guided Reading is the teacher's group and is never taken off the board.
        if (choice.number == literacy::kGuidedReading)
            continue;
        if (dayOfPicks.SlotPicked(slot, choice.number))
            setStationShown(choice.number, false);
    }
}

} // namespace quillon
