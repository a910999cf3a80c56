#pragma once
// The literacy pick board: the students of one class as name tiles and the six reading
// stations as columns. A student clicks his or her name, then a station's banner: the name
// joins the station's list, a popup names student and station, and the pick is written to
// the student's pick file of the day at once. A click on a name in a list takes it back.
#include "forms/ControlArray.h"
#include "forms/Forms.h"
#include "literacy/Stations.h"
#include "literacy/TrackerFiles.h"

#include <QStringList>
#include <optional>

namespace quillon {

class LiteracyStation : public forms::Form {
public:
    static constexpr int kSlots = literacy::kSlotCount;

    // Who a name in a station list stands for, so a take-back finds the right student's picks
    // even when two students share a name or the board has since opened on another class.
    struct PickedBy {
        QString rosterNum;
        int slot = 0; // 1 to 31; 0 when no slot was chosen
        QString weekDay;
    };

    // One station's column: banner, list and count, shown and hidden together; its status
    // and limit as read from the class's tracker settings; who each name in the list is.
    struct StationColumn {
        forms::Image Banner;
        forms::ListBox List;
        forms::Label CountLBL;
        forms::Field Status;
        forms::Field Limit{QStringLiteral("10")};
        QList<PickedBy> pickedBy;
    };

    LiteracyStation();

    // ---- Name slots, by StudentIndex 0 to 30
    forms::ControlArray<forms::PictureBox, kSlots, 0> StudentNameBack;
    forms::ControlArray<forms::Label, kSlots, 0> StudentNameLBL;
    // ---- The stations, numbered 1 to 6 left to right
    forms::ControlArray<StationColumn, literacy::kStationCount> Station;

    forms::Image ResetButton;
    forms::Image ExitButton;
    forms::Image OptionsButton;
    forms::Image ResetListsButton;

    // ---- Fields
    // The picks of StudentIndex i for the day in WeekDay, one pick text each, oldest first.
    forms::ControlArray<QStringList, kSlots, 0> StudentChoices;
    forms::Field StudentNumberChosenTXT{QStringLiteral("Student Number")};
    forms::Field StudentSelectedLBL; // empty: nobody selected
    forms::Field WeekDay{QStringLiteral("DAY OF WEEK")};
    forms::Field RosChosenNumTXT{QStringLiteral("Roster Num Chosen")};
    forms::Field StudentNum{QStringLiteral("Number Of Students")};

    // ---- Creation
    void Form_Load() override;
    // Sizes a station's list by its number of names.
    void StationHeight(int number);
    void ExitButton_Click();
    void OptionsButton_Click();
    // Closing the board closes the windows acting on it, so none acts on a board that is gone.
    void Form_QueryUnload(forms::CloseReason reason) override;

    // ---- Opening on a class
    // The board on a class read whole (literacy::ReadTrackerClass): its roster and weekday,
    // the class size and name slots, the stations' status and limits, the day's picks in
    // emptied lists, and the names. The windows acting on the board close first. Nothing here
    // reads a file, so a set-up never stops half way.
    void SetUpForClass(const literacy::TrackerClass& onFile);
    // The caption with the class name, or the design caption for none.
    void setClassTitle(const std::optional<QString>& className);
    // Shows the first StudentNum name slots and hides the others.
    void FINDSTUDENTNUMBER();
    // "ON" shows a station's column, "OFF" hides it; any other text changes nothing.
    void CheckChoiceStatus();
    // The board on another weekday: the class's saved picks of that day, all 31 files read
    // before the lists are emptied and filled, so a file that cannot be read changes nothing.
    void LoadPicksOfDay(const QString& weekDay);
    void EmptyStudentChoices();
    // The names of the roster into the name slots, line by line.
    void LOADSTUDENTROSTERBANK(const QString& rosterNum);

    // ---- The roster editor's two moments, for the board when it holds roster n
    // Before the editor loads the roster: every pick is in its file already, so nothing is due.
    static void SaveIfHoldingRoster(const QString& rosterNum);
    // After the editor wrote the roster: the board sets itself up afresh from the saved files
    // on today, or, when they cannot be read, closes and says why. A board hidden behind its
    // options shows again, since the set-up closes them.
    static void SetUpAfreshIfHolding(const QString& rosterNum);

    // ---- Choosing, picking, taking back
    void StudentNameLBL_Click(int index);
    void Banner_Click(int number);
    // A click on the name at `item` of a station's list.
    void List_Click(int number, int item);

    // ---- Clearing
    void ResetButton_Click();
    void ResetListsButton_Click();
    // The class's limit files and the 31 pick files of the day in WeekDay.
    void SaveRosterStuff();
    void SaveStudentPreviousPICKS(int slot);

    // Hides the column of every station (Guided Reading aside) that student `slot` picked.
    void CheckChoiceListStudent(int slot);
    void setStationShown(int number, bool shown);
    bool stationShown(int number) const { return Station[number].Banner.visible(); }
    // The roster on the board when RosChosenNumTXT names one ("1" to "6"); empty otherwise.
    QString rosterOnBoard() const;

private:
    // Tracker Options, the weekday chooser, the week chart and the saved message.
    static void closeWindowsActingOnBoard();
    void designNameSlots();
    void designStations();
    void designButtons();
    // The one selected name black on yellow, every other white on blue.
    void highlight(int index);
    void showCount(int number);
    // The picks of StudentSlot 1 to 31.
    QStringList& picksOfSlot(int slot) { return StudentChoices[slot - 1]; }
    // Writes slot's picks through before the board shows them.
    void recordPicks(int slot, const QStringList& picks);
    void takeBackRecord(const PickedBy& by, const QString& pickText);
};

// The popup that names the student and the station of a pick.
class ResultLiteracyStation : public forms::Form {
public:
    ResultLiteracyStation();
    forms::Label StudentNameChoosen;
    forms::Label ChoicePicked;
    forms::Image OkButton;
    void OkButton_Click();
};

} // namespace quillon
