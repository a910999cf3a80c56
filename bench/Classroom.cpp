/*
 * Builds a throwaway program folder holding a class of 31, and drives the program's windows on it
 * by running their buttons' click handlers. The base class lays out the folder and points the
 * program at it before any list file is saved, and the derived one adds points and literacy picks.
 * The openings table then names each window with the clicks that lead to it. A caller runs
 * OpenThrough, then ClickOpen on the opening's own button, then CloseAllButDock before the next
 * round. The windows live in the toolkit's shared registry, which is reset when the class goes.
 */
#include "Classroom.h"

#include "app/DockBar.h"
#include "bank/BankBoard.h"
#include "common/SaveBatch.h"
#include "forms/Toolkit.h"
#include "literacy/WeekdayChooser.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerOptions.h"
#include "literacy/TrackerFiles.h"
#include "rewards/RewardsMenu.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quillon::bench {
namespace {

// The build's resources in folders of the class's own: pictures linked, the data files among
// them (the language choices, the help texts) copied, since a data file must lie in the folder.
void mirrorResources(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        // The last suffix decides, in either case: "Help.TXT" is copied, "a.txt.png" is linked.
        // Folders are made afresh rather than linked, so that the copies inside them lie in the
        // class's own folder.
        if (entry.isDir())
            mirrorResources(entry.filePath(), target);
        else if (entry.suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
            QFile::copy(entry.filePath(), target);
        else
            QFile::link(entry.filePath(), target);
    }
}

} // namespace


ClassOf31Folder::ClassOf31Folder(bool initialiseToolkit)
{
    // Names are saved one per slot, so a change of the slot count must stop the build here rather
    // than leave a roster partly filled.
    static_assert(kStudents == rosters::kSlotCount);
    const QString built = QStringLiteral(QUILLON_BUILT_PROGRAM_DIR);
    for (const char* shared : {"SoundEffects", "design.rcc"})
        QFile::link(built + QLatin1Char('/') + QLatin1String(shared), dir_.path() + QLatin1Char('/') + QLatin1String(shared));
    mirrorResources(built + QStringLiteral("/ResourceFiles"), dir_.path() + QStringLiteral("/ResourceFiles"));
    // From here on list files are found by paths such as "\StudentRosters\...", which do not name
    // the folder themselves, so this must come before the first save.
    SetProgramFolder(dir_.path());
    if (initialiseToolkit)
        forms::InitialiseToolkit(dir_.path());
    for (int n = 1; n <= rosters::kRosterCount; ++n) {
        // The folders come first, so that the batch has somewhere to write; mkpath makes Roster1
        // along with the AbsentLists inside it.
        QDir(dir_.path()).mkpath(QStringLiteral("StudentRosters/Roster%1/AbsentLists").arg(n));
        SaveBatch(rosters::ClearedRosterBatch(QString::number(n)));
    }
    // Roster 1 is filled only after the loop has cleared all the rosters, or its class would be
    // wiped again.
    SaveListFile(rosters::RosterFile(rosters::stem::Names, 1), names());
    SaveListFile(rosters::RosterFile(rosters::stem::StudentNumber, 1), {QString::number(kStudents)});
    SaveListFile(rosters::RosterFile(rosters::stem::ClassName, 1), {QStringLiteral("Room 12")});
    SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("1")});
    SaveListFile(QStringLiteral("\\StudentRosters\\Roster1\\AbsentLists\\AttendanceDates.txt"), {});
}

ClassOf31Folder::~ClassOf31Folder()
{
    // This runs before dir_ is destroyed, so the registry is reset while the folder is still on
    // the disk.
    forms::Registry::instance().reset();
}

QStringList ClassOf31Folder::names()
{
    QStringList all;
    // Slots count from 1 but the list from 0: slot 31 is at index 30.
    for (int slot = 1; slot <= kStudents; ++slot)
        all << QStringLiteral("Student Number %1").arg(slot);
    return all;
}

Classroom::Classroom(bool initialiseToolkit) : ClassOf31Folder(initialiseToolkit)
{
    QStringList counts;
    // Spreads the points without chance, so every run measures the same class: slot 1 gets 17,
    // slot 7 gets 119, slot 8 gets 136 % 130 = 6. No two of the 31 are equal and none is 0.
    for (int slot = 1; slot <= kStudents; ++slot)
        counts << QString::number(slot * 17 % 130);
    SaveListFile(rosters::RosterFile(rosters::stem::BankAccount, 1), counts);
    SaveListFile(rosters::RosterFile(QStringLiteral("ShowPoints"), 1), {QStringLiteral("ON")});
    SaveListFile(rosters::RosterFile(QStringLiteral("PointMenuOnorOff"), 1), {QStringLiteral("ON")});
    const QString one = QStringLiteral("1");
    for (const literacy::StationChoice& station : literacy::kStations) {
        literacy::SaveStationStatus(one, station, literacy::kOn);
        literacy::SaveStationLimit(one, station, literacy::kDefaultLimit);
    }
    for (int slot = 1; slot <= kStudents; ++slot) {
        // Stations 1 to 6 in turn: slot 5 picks station 6, slot 6 station 1, slot 31 station 2. A
        // student keeps the same station all week.
        for (const QString& day : literacy::kWeekdaysSundayFirst)
            literacy::SavePicks(one, slot, day, {literacy::StationNumber(1 + slot % 6).pickText});
    }
}

namespace {

DockBar& dock()
{
    return forms::the<DockBar>();
}

template <class Window>
Button on(forms::Image Window::*button)
{
    // Only the member pointer is kept, so one Button serves round after round although its window
    // is destroyed in between.
    return [button]() -> forms::Control& { return forms::the<Window>().*button; };
}

forms::Control& firstRoster()
{
    // A member pointer can name the whole of Roster but not one element of it, so on() cannot make
    // this one.
    return forms::the<RosterChooser>().Roster[1];
}

// Every student picked every station on every school day: the week chart's every cell marked.
void everyStationPickedAllWeek()
{
    QStringList all;
    for (const literacy::StationChoice& station : literacy::kStations)
        all << station.pickText;
    for (int slot = 1; slot <= ClassOf31Folder::kStudents; ++slot) {
        for (const QString& day : literacy::kWeekdaysSundayFirst)
            literacy::SavePicks(QStringLiteral("1"), slot, day, all);
    }
}

} // namespace

const std::vector<Opening>& Openings()
{
    const Button bank = on(&DockBar::BankButton);
    const Button rewards = on<BankBoard>(&BankBoard::TicketDrawButton);
    const std::vector<Button> toWeekdays{on(&DockBar::LiteracyStations), on(&LiteracyBoard::OptionsButton),
                                         on(&TrackerOptions::ViewTrackerChartButton)};
    // Built at the first call and kept to the end of the program, so pointers from FindOpening
    // stay good. Building it opens no window, as the buttons are not called yet.
    static const std::vector<Opening> openings{
        {"Attendance", {}, on(&DockBar::TakeAttendanceButton)},
        {"BankBoard", {}, bank},
        {"LiteracyBoard", {}, on(&DockBar::LiteracyStations)},
        {"TrackerOptions", {on(&DockBar::LiteracyStations)}, on(&LiteracyBoard::OptionsButton)},
        {"WeekChart", toWeekdays, on(&WeekdayChooser::ChooseAllWeek)},
        {"WeekChartFull", toWeekdays, on(&WeekdayChooser::ChooseAllWeek), everyStationPickedAllWeek},
        {"TrafficLight", {}, on(&DockBar::TrafficLightsButton)},
        {"RosterPicker", {}, on(&DockBar::EditRosterButton)},
        {"RosterEditor", {on(&DockBar::EditRosterButton)}, firstRoster},
        {"Calendar", {}, on(&DockBar::CalendarButton)},
        {"HotLunch", {}, on(&DockBar::HotLunchBuyerButton)},
        {"Countdown", {}, on(&DockBar::TimerButton)},
        {"Weather", {}, on(&DockBar::WeatherButton)},
        {"Help", {}, on(&DockBar::WhiteBoardButton)},
        {"RewardsMenu", {bank}, rewards},
        {"TicketDraw", {bank, rewards}, on(&RewardsMenu::TicketDrawButton)},
        {"PointLeaders", {bank, rewards}, on(&RewardsMenu::PointLeadersButton)},
        {"Store", {bank, rewards}, on(&RewardsMenu::TheStoreButton)},
    };
    return openings;
}

const Opening* FindOpening(const QString& name)
{
    const auto& all = Openings();
    // The name must match exactly, capitals included; "bankboard" finds nothing and gives null.
    const auto at = std::find_if(all.begin(), all.end(), [&](const Opening& o) { return name == QLatin1String(o.name); });
    return at == all.end() ? nullptr : &*at;
}

forms::Form* ClickOpen(forms::Control& button)
{
    // Only visible windows are noted, so one that was open but hidden counts as shown if the click
    // brings it up. A window already visible is not returned, even if the click used it.
    std::vector<forms::Form*> shownBefore;
    for (forms::Form* form : forms::Registry::instance().openForms()) {
        if (form->visible())
            shownBefore.push_back(form);
    }
    if (button.onClick)
        forms::Dispatch(forms::EventSource{button.form(), &button.name(), "click"}, button.onClick);
    forms::Form* shown = nullptr;
    for (forms::Form* form : forms::Registry::instance().openForms()) {
        if (form->visible() && std::find(shownBefore.begin(), shownBefore.end(), form) == shownBefore.end())
            shown = form;
    }
    return shown;
}

void OpenThrough(const Opening& opening)
{
    // The files change before the first click, so windows opened on the way read the new ones.
    // Nothing here puts them back afterwards.
    if (opening.prepare)
        opening.prepare();
    // For TicketDraw this clicks the dock's bank button, then the bank's ticket button; the last
    // click, on the opening's own button, is left to the caller.
    for (const Button& button : opening.through)
        ClickOpen(button());
}

void CloseAllButDock()
{
    std::vector<forms::Form*> open = forms::Registry::instance().openForms();
    // Newest first, as they stand on the screen.
    for (auto form = open.rbegin(); form != open.rend(); ++form) {
        if (*form != &dock())
            (*form)->Close();
    }
    // Destroying waits until the loop is done, since its list still points to the closed windows.
    // The next opening then creates its windows anew.
    forms::Registry::instance().destroyClosed();
}

} // namespace quillon::bench
