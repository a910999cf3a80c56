#pragma once
// LiteracyStation — the literacy pick board: the students of one class as name tiles and the six reading
// stations as columns. A student clicks his or her name, then a station's banner: the name
// joins the station's list, a popup names student and station, and the pick is written to
// the student's pick file of the day at once. A click on a name in a list takes it back.
#include "forms/ControlArray.h"
#include "forms/Forms.h"
#include "literacy/DayOfPicks.h"

#include <QStringList>
#include <optional>

namespace quillon {

class LiteracyBoard : public forms::Form {
public:
    static constexpr int kSlots = literacy::kSlotCount;

    // One station's column: banner, list and count, shown and hidden together. The list shows
    // the names of the station's picks in the class's day.
    struct StationColumn {
        forms::Image Banner;
        forms::ListBox List;
        forms::Label CountLBL;
    };

    LiteracyBoard();

    // ---- Name slots, by StudentIndex 0 to 30
    forms::ControlArray<forms::PictureBox, kSlots, 0> StudentNameBack;
    forms::ControlArray<forms::Label, kSlots, 0> StudentNameLBL;
    // ---- The stations, numbered 1 to 6 left to right
    forms::ControlArray<StationColumn, literacy::kStationCount> Station;

    forms::Image ResetButton;
    forms::Image ExitButton;
    forms::Image OptionsButton;
    forms::Image ResetListsButton;

    // The class's day: roster, size, weekday, picks, station statuses and limits.
    literacy::DayOfPicks dayOfPicks;
    // The selected student: the name (empty for nobody) and StudentSlot 1 to 31 (0 for none yet).
    QString StudentSelectedLBL;
    int StudentNumberChosenTXT = 0;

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

    // Hides the column of every station (Guided Reading aside) that student `slot` picked.
    void CheckChoiceListStudent(int slot);
    void setStationShown(int number, bool shown);
    bool stationShown(int number) const { return Station[number].Banner.visible(); }

private:
    // Tracker Options, the weekday chooser, the week chart and the saved message.
    static void closeWindowsActingOnBoard();
    void designNameSlots();
    void designStations();
    void designButtons();
    // The one selected name black on yellow, every other white on blue.
    void highlight(int index);
    void showCount(int number);
};

// The popup that names the student and the station of a pick.
class PickMadeMessage : public forms::Form {
public:
    PickMadeMessage();
    forms::Label StudentNameChoosen;
    forms::Label ChoicePicked;
    forms::Image OkButton;
    void OkButton_Click();
};

} // namespace quillon
