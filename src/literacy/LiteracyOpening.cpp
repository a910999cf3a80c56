// Opening the board on a class: its size and name slots, the stations' status and limits,
// the names, and the picks already made today; and setting it up afresh after the roster
// editor rewrote its roster.
#include "literacy/LiteracyBoard.h"

#include "literacy/WeekdayChooser.h"
#include "literacy/TrackerOptions.h"
#include "literacy/WeekChartWindow.h"
#include "rosters/RosterFiles.h"

namespace quillon {
namespace {

const QString kDesignCaption =
    QStringLiteral("Literacy Station Tracker - Please Click On Your Name. Then Click On Your Choice");
const QString kClassTitle = kDesignCaption + QStringLiteral(" -  ");

} // namespace

void LiteracyBoard::SetUpForClass(const literacy::TrackerClass& onFile)
{
    closeWindowsActingOnBoard();
    // Each opening holds the day's picks once, in place of any held.
    dayOfPicks.SetUpForClass(onFile);
    CheckChoiceStatus();
    FINDSTUDENTNUMBER();
    for (int i : StudentNameLBL.indexes())
        StudentNameLBL[i].setCaption(onFile.names[static_cast<std::size_t>(i)]);
}

void LiteracyBoard::setClassTitle(const std::optional<QString>& className)
{
    setCaption(className ? kClassTitle + *className : kDesignCaption);
}

void LiteracyBoard::CheckChoiceStatus()
{
    for (const literacy::StationChoice& choice : literacy::kStations) {
        const QString& status = dayOfPicks.Station(choice.number).Status;
        if (status == literacy::kOn)
            setStationShown(choice.number, true);
        else if (status == literacy::kOff)
            setStationShown(choice.number, false);
    }
}

void LiteracyBoard::FINDSTUDENTNUMBER()
{
    const int shown = dayOfPicks.StudentNum;
    for (int i : StudentNameBack.indexes()) {
        StudentNameBack[i].setVisible(i < shown);
        StudentNameLBL[i].setVisible(i < shown);
    }
}

void LiteracyBoard::LOADSTUDENTROSTERBANK(const QString& rosterNum)
{
    // One line is one name, so a name with a comma stays whole and no later name moves.
    LoadListSlots(rosters::RosterFile(rosters::stem::Names, rosterNum), StudentNameLBL);
}

// ---- The windows acting on the board

void LiteracyBoard::closeWindowsActingOnBoard()
{
    forms::close<TrackerOptionsSaved>();
    forms::close<WeekChartWindow>();
    forms::close<WeekdayChooser>();
    forms::close<TrackerOptions>();
}

void LiteracyBoard::Form_QueryUnload(forms::CloseReason)
{
    closeWindowsActingOnBoard();
}

// ---- The roster editor's two moments

void LiteracyBoard::SaveIfHoldingRoster(const QString&)
{
    // Picks are written when they are made and taken back, and the board holds nothing of the
    // files the editor reads.
}

void LiteracyBoard::SetUpAfreshIfHolding(const QString& rosterNum)
{
    LiteracyBoard* board = forms::find<LiteracyBoard>();
    if (!board || board->dayOfPicks.RosChosenNumTXT == 0 || board->dayOfPicks.rosterOnBoard() != rosterNum)
        return;
    try {
        const literacy::TrackerClass onFile =
            literacy::ReadTrackerClass(rosterNum, literacy::EnglishWeekdayName(Today()));
        // A caption naming the class names it as saved.
        std::optional<QString> className;
        if (board->caption().startsWith(kClassTitle))
            className = rosters::ReadClassName(rosterNum);
        const bool behindItsOptions = !board->visible();
        board->SetUpForClass(onFile);
        if (className)
            board->setClassTitle(className);
        if (behindItsOptions)
            board->Show();
    } catch (const Failure& failure) {
        board->Close();
        ReportFailure(failure, QStringLiteral("keep the literacy board open on the saved class"),
                      QStringLiteral("The class roster was saved; the literacy board closed without saving over "
                                     "it."));
    }
}

} // namespace quillon
