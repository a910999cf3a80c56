// The literacy pick board on a class: opening it by the dock and by a picker row, the
// stations' status, choosing a student, picks and take-backs written through to the pick
// files, clearing the lists, and the per-student station check.
#include "app/DockBar.h"
#include "support/attendance_fixture.h"
#include "literacy/LiteracyRosterPicker.h"
#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerFiles.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QTest>

namespace quillon::test {
namespace {

using literacy::PickFile;

// The fixture's clock stands on Sunday 2026-03-15.
const QString kToday = QStringLiteral("Sunday");
// These texts are what a pick file holds for a station, one line a pick, so the tests compare them
// with both the files and StudentChoices.
const QString kWriting = QStringLiteral("Writing");
const QString kWordWork = QStringLiteral("Word Work");
const QString kGuided = QStringLiteral("Guided Reading");
// Stations are numbered from 1, and the same number indexes board.Station and goes to
// literacy::StationNumber. Station 3 has no constant because no test here picks it alone; the
// reopening test reaches it by 1 + i % 6.
constexpr int kReadToSelf = 1, kReadToSomeone = 2, kWordWorkStation = 4, kWritingStation = 5, kGuidedStation = 6;

// The two roads load the same class, but only the picker's puts the class name into the board's
// caption.
enum class Road { Dock, Picker };

// Two ways of counting meet in these helpers: pick files go by slot from 1, while the board's
// arrays and pick() go by index from 0. Slot 7's file therefore belongs to StudentNameLBL[6] and
// StudentChoices[6].
class LiteracyBoardTest : public AttendanceFixture {
protected:
    // Roster n with a class of `size`, opened on the board by the road.
    LiteracyBoard& openOn(int n, Road road, const QString& className = QStringLiteral("Room 12"))
    {
        // The dock's road takes the roster number as text and no class name, so className matters
        // only on the other branch.
        if (road == Road::Dock)
            OpenLiteracyOnRosterInUse(QString::number(n));
        else
            OpenLiteracyFromPicker(n, className);
        // Closing the board destroys the form behind this reference. A test that closes it must
        // open again and use the new reference.
        return forms::the<LiteracyBoard>();
    }

    // Names that are given win over the size. Without them the class is the first `size` sample
    // names, so boardOn(3) has three students in slots 1 to 3.
    LiteracyBoard& boardOn(int size, const QStringList& names = {})
    {
        WriteRoster(1, {.names = names.isEmpty() ? SampleClassNames().mid(0, size) : names});
        return openOn(1, Road::Dock);
    }

    // Writes the file directly and tells an open board nothing. The board knows these picks only
    // after it is opened again, so call this before openOn.
    void writePicks(int slot, const QStringList& picks, const QString& day = kToday, const QString& roster = QStringLiteral("1"))
    {
        literacy::SavePicks(roster, slot, day, picks);
    }

    // Reads the disk, not the board's memory, so a pick that was only remembered and not written
    // through shows up as a missing line. Line order counts in the comparison.
    QStringList fileLines(int slot, const QString& day = kToday, const QString& roster = QStringLiteral("1"))
    {
        return CrLfLines(bytesOf(PickFile(roster, slot, day)));
    }

    // Takes raw bytes, so a test decides the letter case and the line ending the board has to
    // read.
    void writeStatus(const QString& roster, int station, const QByteArray& bytes)
    {
        writeBytes(literacy::StatusFile(roster, literacy::StationNumber(station)), bytes);
    }

    // A slot counts only when its background and its name are both visible; one without the other
    // counts as hidden.
    static int shownSlots(const LiteracyBoard& board)
    {
        int shown = 0;
        for (int i = 0; i < LiteracyBoard::kSlots; ++i)
            shown += board.StudentNameBack[i].visible() && board.StudentNameLBL[i].visible() ? 1 : 0;
        return shown;
    }

    // The name must be clicked first, because the banner files the pick for whoever is selected at
    // that moment. A pick clears the selection, so each further pick needs its own name click.
    static void pick(LiteracyBoard& board, int index, int station)
    {
        board.StudentNameLBL[index].onClick();
        board.Station[station].Banner.onClick();
    }
};

TEST_F(LiteracyBoardTest, OpensOnAClassByTheDockAndByAPickerRowWithTheDaysPicksOnce)
{
    for (const Road road : {Road::Dock, Road::Picker}) {
        // The sizes are the edges: an empty class, a single student and a class that fills slot
        // 31.
        for (const int size : {0, 1, 31}) {
            SCOPED_TRACE(testing::Message() << (road == Road::Dock ? "dock" : "picker") << ", class of " << size);
            WriteRoster(1, {.names = SampleClassNames().mid(0, size), .className = QStringLiteral("Room 12")});
            // Slot 31 gets a pick even when the class has 0 or 1 students, which shows later that
            // loading picks does not stop at the class size.
            writePicks(1, {kWriting, kGuided});
            writePicks(31, {kWordWork});

            openOn(1, road);
            // If the second opening added to the lists instead of replacing them,
            // StudentChoices[0] would hold four entries and not the two expected below.
            LiteracyBoard& board = openOn(1, road); // a second opening loads nothing twice

            EXPECT_TRUE(board.visible());
            EXPECT_EQ(shownSlots(board), size);
            // An empty class has no last student, and size - 1 would index before the first label.
            if (size > 0) {
                EXPECT_EQ(board.StudentNameLBL[size - 1].caption(), SampleClassNames()[size - 1]);
            }
            EXPECT_EQ(board.dayOfPicks.StudentChoices[0], (QStringList{kWriting, kGuided}));
            EXPECT_EQ(board.dayOfPicks.StudentChoices[30], QStringList{kWordWork});
            EXPECT_EQ(board.dayOfPicks.WeekDay, kToday);
            // The picker's caption is the dock's with " -  " and the class name added, two spaces
            // after the hyphen.
            EXPECT_EQ(board.caption(), road == Road::Dock
                                           ? QStringLiteral("Literacy Station Tracker - Please Click On Your Name. Then Click On Your Choice")
                                           : QStringLiteral("Literacy Station Tracker - Please Click On Your Name. Then Click On Your Choice -  Room 12"));
            expectPaints(board);
            // The board is closed and the close allowed to finish, so the next round starts on a
            // new board and not on one that still holds this round's picks.
            board.Close();
            settle();
        }
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracyBoardTest, TheDocksButtonShowsThePickerWhoseRowOpensTheBoardAndCloses)
{
    WriteRoster(2, {.names = SampleClassNames().mid(0, 22), .className = QStringLiteral("Room 7")});
    DockBar& dock = forms::the<DockBar>();
    // The dock's field says 3 while row 2 is clicked. The board must follow the row:
    // RosChosenNumTXT is expected to be 2.
    dock.RosNumTXT.setText(QStringLiteral("3"));

    dock.LiteracyStations.onClick();
    LiteracyRosterPicker* picker = forms::find<LiteracyRosterPicker>();
    // An assertion that stops the test, because the lines after it use the pointer.
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->visible());
    EXPECT_EQ(picker->RosterNameLBL[2].caption(), QStringLiteral("Room 7"));
    picker->RosterNameLBL[2].onClick();
    // The picker closes from within its own click, so it is looked for only after pending events
    // have run.
    settle();

    EXPECT_EQ(forms::find<LiteracyRosterPicker>(), nullptr);
    LiteracyBoard& board = forms::the<LiteracyBoard>();
    EXPECT_TRUE(board.visible());
    EXPECT_EQ(board.dayOfPicks.RosChosenNumTXT, 2);
    EXPECT_EQ(board.dayOfPicks.StudentNum, 22);
    EXPECT_EQ(shownSlots(board), 22);
    EXPECT_TRUE(board.caption().endsWith(QStringLiteral("Choice -  Room 7")));
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracyBoardTest, ThePickersServicesLeaveThePickerClosed)
{
    LiteracyBoard& board = boardOn(3);
    // A French day name is put in place by hand so that the change to English has something to do:
    // "mardi" has to become "Tuesday", and loading the roster afterwards must not turn it back to
    // the clock's Sunday.
    board.dayOfPicks.WeekDay = QStringLiteral("mardi");
    // Forgets what the opening may have played, so the last expectation is about the two calls
    // alone.
    played.clear();

    LiteracyRosterPicker::ChangeFrWeekDayToEn();
    LiteracyRosterPicker::LOADSTUDENTROSTERBANK(1);

    EXPECT_EQ(board.dayOfPicks.WeekDay, QStringLiteral("Tuesday"));
    EXPECT_EQ(board.StudentNameLBL[2].caption(), SampleClassNames()[2]);
    // Both services are static and work on the open board; a form made along the way would be
    // found here.
    EXPECT_EQ(forms::find<LiteracyRosterPicker>(), nullptr);
    EXPECT_TRUE(played.empty());
}

TEST_F(LiteracyBoardTest, TheClassSizeShowsExactlyThatManySlots)
{
    // A count that is no count ("32", "") fails the opening: see the roster files' tests.
    const std::pair<QString, int> cases[] = {
        {QStringLiteral("1"), 1}, {QStringLiteral("31"), 31}, {QStringLiteral("0"), 0}, {QStringLiteral("05"), 5},
    };
    // The same board is opened again for each count without being closed, so the slots go from 1
    // to 31, to none and to 5. Slots must be hidden again as well as shown.
    for (const auto& [count, shown] : cases) {
        SCOPED_TRACE(qPrintable(count));
        // There are 8 names whatever the count says, so a count of 31 shows that the number of
        // slots follows the count and not the names. "05" is read as 5.
        WriteRoster(1, {.names = SampleClassNames().mid(0, 8), .className = QStringLiteral("Room 12"), .count = count});
        EXPECT_EQ(shownSlots(openOn(1, Road::Dock)), shown);
    }
}

TEST_F(LiteracyBoardTest, StationsFollowTheirStatusAndANameClickKeepsClosedStationsClosed)
{
    // The status files must be in place before boardOn, since the board reads them when it opens.
    writeStatus(QStringLiteral("1"), kReadToSomeone, "OFF\r\n");
    writeStatus(QStringLiteral("1"), kWordWorkStation, "on\r\n");
    // Both files of the Writing station go, so its status falls back to "ON" and its limit to 10.
    removeFile(literacy::StatusFile(QStringLiteral("1"), literacy::StationNumber(kWritingStation)));
    removeFile(literacy::LimitFile(QStringLiteral("1"), literacy::StationNumber(kWritingStation)));
    LiteracyBoard& board = boardOn(5);

    // Closing a station hides its list and its count together with the station itself.
    EXPECT_FALSE(board.stationShown(kReadToSomeone));
    EXPECT_FALSE(board.Station[kReadToSomeone].List.visible());
    EXPECT_FALSE(board.Station[kReadToSomeone].CountLBL.visible());
    EXPECT_TRUE(board.stationShown(kWordWorkStation)); // "on" changes nothing
    EXPECT_EQ(board.dayOfPicks.Station(kWordWorkStation).Status, QStringLiteral("on"));
    EXPECT_TRUE(board.stationShown(kWritingStation)); // a missing status file is "ON"
    EXPECT_EQ(board.dayOfPicks.Station(kWritingStation).Limit, 10);

    // Writing is hidden by hand although its status is "ON". The name click brings it back, while
    // station 2 stays hidden because its status is "OFF": the click goes by the status, not by
    // what was visible before.
    board.setStationShown(kWritingStation, false);
    board.StudentNameLBL[2].onClick();
    EXPECT_FALSE(board.stationShown(kReadToSomeone));
    EXPECT_TRUE(board.stationShown(kWritingStation));

    // A status changed on disk takes effect at the next opening, in this case on the same board.
    writeStatus(QStringLiteral("1"), kReadToSomeone, "ON\r\n");
    openOn(1, Road::Dock);
    EXPECT_TRUE(board.stationShown(kReadToSomeone));
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracyBoardTest, APickListsTheNameShowsThePopupPlaysThePhraseAndWritesTheStudentsFile)
{
    LiteracyBoard& board = boardOn(12);
    // The name is read from the label before the pick, to be compared with what the list and the
    // popup show.
    const QString name = board.StudentNameLBL[3].caption();
    // Drops any sound of the opening, so played[0] is the phrase of the pick.
    played.clear();

    pick(board, 3, kWritingStation);

    EXPECT_EQ(board.Station[kWritingStation].List.items(), QStringList{name});
    EXPECT_EQ(board.Station[kWritingStation].CountLBL.caption(), QStringLiteral("1"));
    PickMadeMessage* popup = forms::find<PickMadeMessage>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->visible());
    EXPECT_EQ(popup->StudentNameChoosen.caption(), name);
    EXPECT_EQ(popup->ChoicePicked.caption(), kWriting);
    // The size is asserted first because played[0] is read on the next line.
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].relative, QStringLiteral("\\SoundEffects\\You_have_chosen_WritingEN.WAV"));
    EXPECT_EQ(board.dayOfPicks.StudentChoices[3], QStringList{kWriting});
    EXPECT_EQ(fileLines(4), QStringList{kWriting});
    // A pick clears the selected name but leaves the number at 4. Whether someone is selected is
    // told by StudentSelectedLBL, not by StudentNumberChosenTXT.
    EXPECT_TRUE(board.StudentSelectedLBL.isEmpty());
    EXPECT_EQ(board.StudentNumberChosenTXT, 4);

    // Nobody is selected now: a second click adds nothing and plays nothing.
    board.Station[kWritingStation].CountLBL.onClick();
    // The click fell on the station's count label, which acts for the station as its banner does.
    EXPECT_EQ(board.Station[kWritingStation].List.listCount(), 1);
    EXPECT_EQ(played.size(), 1u);

    // Guided Reading plays no phrase; the popup names it.
    pick(board, 3, kGuidedStation);
    // Still the one phrase of the Writing pick. The popup pointer stays good too, as the same form
    // is given the new caption.
    EXPECT_EQ(played.size(), 1u);
    EXPECT_EQ(popup->ChoicePicked.caption(), kGuided);
    EXPECT_EQ(fileLines(4), (QStringList{kWriting, kGuided}));

    // The OK button stops the sound that is playing; the fixture counts such stops.
    popup->OkButton.onClick();
    EXPECT_GT(stops, 0);
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracyBoardTest, PickTakeBackAndPickAgainKeepTheRightStudentsFileLineByLine)
{
    LiteracyBoard& board = boardOn(12);
    writePicks(7, {QStringLiteral("Read On Your Own")});
    // The file was written behind the open board's back, so the board is opened again to load it.
    // This earlier line must outlive the picks and the take-back below.
    openOn(1, Road::Dock);

    pick(board, 6, kWordWorkStation);
    // With slot 3 picking last, a take-back that went by the latest picker instead of the clicked
    // line would change the wrong file.
    pick(board, 2, kWordWorkStation); // another student picks after
    EXPECT_EQ(fileLines(7), (QStringList{QStringLiteral("Read On Your Own"), kWordWork}));

    // Slot 7 takes the pick back: the latest Word Work of slot 7 goes, and slot 7 is selected.
    board.Station[kWordWorkStation].List.setListIndex(0);
    EXPECT_EQ(board.Station[kWordWorkStation].List.items(), QStringList{board.StudentNameLBL[2].caption()});
    EXPECT_EQ(board.Station[kWordWorkStation].CountLBL.caption(), QStringLiteral("1"));
    // Only the last line equal to "Word Work" leaves the file; the line that was there before
    // stays.
    EXPECT_EQ(fileLines(7), QStringList{QStringLiteral("Read On Your Own")});
    EXPECT_EQ(fileLines(3), QStringList{kWordWork});
    EXPECT_EQ(board.StudentSelectedLBL, board.StudentNameLBL[6].caption());
    EXPECT_EQ(board.StudentNumberChosenTXT, 7);
    // Black marks the selected name and white the others.
    EXPECT_EQ(board.StudentNameLBL[6].foreColor(), QColor(Qt::black));
    EXPECT_EQ(board.StudentNameLBL[2].foreColor(), QColor(Qt::white));

    // The next station is the taken-back student's.
    board.Station[kWritingStation].Banner.onClick();
    // No name was clicked in between: the take-back selected slot 7, so the banner files this pick
    // for that student.
    EXPECT_EQ(fileLines(7), (QStringList{QStringLiteral("Read On Your Own"), kWriting}));
    EXPECT_EQ(fileLines(3), QStringList{kWordWork});
    EXPECT_EQ(board.dayOfPicks.StudentChoices[6], (QStringList{QStringLiteral("Read On Your Own"), kWriting}));
    EXPECT_TRUE(failures.empty());
}

// A child's hand on a station's list: a press that slips a pixel takes back the name it fell on
// and no other, a drag down the list takes back none, and a double-click takes back one name
// (not also the one that slid up under the second press). The pick files keep every other pick.
TEST_F(LiteracyBoardTest, ASlipADragAndADoubleClickOnAStationListTakeBackOneNameAtMost)
{
    LiteracyBoard& board = boardOn(10);
    for (int index : {0, 1, 2, 3})
        pick(board, index, kReadToSomeone);
    // Lets pending events run before the list's lines are measured for the mouse.
    settle();
    const forms::ListBox& list = board.Station[kReadToSomeone].List;
    const QStringList picked = list.items();
    ASSERT_EQ(picked.size(), 4);
    // Mouse events of a Qt item view go to its viewport, so the test needs the QListWidget itself,
    // both for that and for the rectangles of its lines.
    auto& view = *static_cast<QListWidget*>(list.widget());
    QWidget* viewport = view.viewport();
    const auto lineAt = [&](int row) { return view.visualItemRect(view.item(row)).center(); };
    const auto dragTo = [&](QPoint at) {
        // The event is built by hand so that it says the left button is held during the move,
        // which is what makes it a drag.
        QMouseEvent drag(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &drag);
    };

    // The point is kept before the press, because the line under it changes as soon as the name is
    // taken back.
    const QPoint first = lineAt(0);
    QTest::mousePress(viewport, Qt::LeftButton, {}, first);
    dragTo(first + QPoint(1, 1));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, first + QPoint(1, 1));
    EXPECT_EQ(list.items(), picked.mid(1));

    QTest::mousePress(viewport, Qt::LeftButton, {}, lineAt(0));
    // Three names are left, in rows 0 to 2, and the drag passes over each before the button is
    // released on the last.
    for (int row = 0; row < 3; ++row)
        dragTo(lineAt(row));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, lineAt(2));
    EXPECT_EQ(list.items(), picked.mid(1));

    DoubleClickAt(viewport, lineAt(0));
    // One more name has gone, not two: of the four picked, the last two remain.
    EXPECT_EQ(list.items(), picked.mid(2));

    const QString classmate = literacy::StationNumber(kReadToSomeone).pickText;
    // The files agree with the list: slots 1 and 2 lost their pick to the slip and the
    // double-click, slots 3 and 4 kept theirs.
    EXPECT_EQ(fileLines(1), QStringList{});
    EXPECT_EQ(fileLines(2), QStringList{});
    EXPECT_EQ(fileLines(3), QStringList{classmate});
    EXPECT_EQ(fileLines(4), QStringList{classmate});
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracyBoardTest, TwoStudentsWithOneNameKeepTheirOwnPicks)
{
    QStringList names = SampleClassNames().mid(0, 6);
    // Slot 5 gets the name of slot 2, so the list will show two equal lines.
    names[4] = names[1];
    LiteracyBoard& board = boardOn(6, names);

    pick(board, 1, kWritingStation);
    pick(board, 4, kWritingStation);
    EXPECT_EQ(board.Station[kWritingStation].List.items(), (QStringList{names[1], names[1]}));

    // The text of the line cannot tell the two apart, so the list has to remember which slot each
    // line came from.
    board.Station[kWritingStation].List.setListIndex(1); // the second, slot 5's
    EXPECT_EQ(fileLines(2), QStringList{kWriting});
    EXPECT_EQ(fileLines(5), QStringList());
    EXPECT_EQ(board.StudentNumberChosenTXT, 5);
}

TEST_F(LiteracyBoardTest, ATakeBackAfterOpeningAnotherClassMendsThePickersOwnFile)
{
    LiteracyBoard& board = boardOn(6);
    WriteRoster(2, {.names = SampleClassNames().mid(10, 6), .className = QStringLiteral("Room 7")});
    pick(board, 2, kWritingStation);
    openOn(2, Road::Picker, QStringLiteral("Room 7"));
    pick(board, 2, kWritingStation);

    board.Station[kWritingStation].List.setListIndex(0); // roster 1's student

    // Each line carries its roster as well as its slot: roster 1's file loses the pick, while
    // roster 2's file and the choices in memory for the same slot stay as they were.
    EXPECT_EQ(fileLines(3), QStringList());
    EXPECT_EQ(fileLines(3, kToday, QStringLiteral("2")), QStringList{kWriting});
    EXPECT_EQ(board.dayOfPicks.StudentChoices[2], QStringList{kWriting});
    // The student taken back is not in the class now open, so nobody is selected.
    EXPECT_TRUE(board.StudentSelectedLBL.isEmpty());
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracyBoardTest, ClosingAndReopeningShowsThePicksFromTheFiles)
{
    LiteracyBoard& board = boardOn(31);
    // Spreads 31 students over the six stations: index 0 goes to station 1, index 5 to station 6,
    // and index 6 to station 1 again.
    for (int i = 0; i < 31; ++i)
        pick(board, i, 1 + i % 6);
    board.ExitButton.onClick();
    settle();
    EXPECT_EQ(forms::find<LiteracyBoard>(), nullptr);

    // A new board: the one behind the first reference is gone after the exit button.
    LiteracyBoard& again = openOn(1, Road::Dock);
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(again.dayOfPicks.StudentChoices[i], QStringList{literacy::StationNumber(1 + i % 6).pickText}) << i;
    // Only StudentChoices comes back from the files. The station lists start empty, at the height
    // of an empty list, 345.
    EXPECT_EQ(again.Station[1].List.listCount(), 0);
    EXPECT_EQ(again.Station[1].List.height(), 345);
}

TEST_F(LiteracyBoardTest, ResetEmptiesOnlyTheStationLists)
{
    LiteracyBoard& board = boardOn(12);
    for (int i = 0; i < 5; ++i)
        pick(board, i, kWritingStation);
    // The list has grown with its five names, and the reset must bring it back to 345.
    EXPECT_EQ(board.Station[kWritingStation].List.height(), 1485);

    board.ResetButton.onClick();

    EXPECT_EQ(board.Station[kWritingStation].List.listCount(), 0);
    EXPECT_EQ(board.Station[kWritingStation].CountLBL.caption(), QStringLiteral("0"));
    EXPECT_EQ(board.Station[kWritingStation].List.height(), 345);
    // Neither the picks in memory nor the files are touched by this button; ResetListsButton is
    // the one that empties them.
    EXPECT_EQ(board.dayOfPicks.StudentChoices[0], QStringList{kWriting});
    EXPECT_EQ(fileLines(1), QStringList{kWriting});
}

TEST_F(LiteracyBoardTest, ResetListsEmptiesTheWeekOfTheClassAndGoesOnWithToday)
{
    LiteracyBoard& board = boardOn(31);
    // A pick on another day and in the last slot, so the reset has to reach the whole week and the
    // whole class.
    writePicks(31, {kWordWork}, QStringLiteral("Wednesday"));
    // Set in memory only. The limit file is expected to hold it afterwards, which shows that the
    // reset writes the station settings out too.
    board.dayOfPicks.Station(kReadToSelf).Limit = 7;
    for (int i = 0; i < 5; ++i)
        pick(board, i, kWritingStation);
    board.StudentNameLBL[9].onClick();

    board.ResetListsButton.onClick();

    // The reset goes through all seven days but must end on today, or the next pick would land in
    // another day's file.
    EXPECT_EQ(board.dayOfPicks.WeekDay, kToday);
    EXPECT_EQ(board.Station[kWritingStation].List.listCount(), 0);
    EXPECT_EQ(board.Station[kWritingStation].List.height(), 345);
    // The name loses its highlight while StudentSelectedLBL keeps it: the reset restores the
    // colour, not the selection.
    EXPECT_EQ(board.StudentNameLBL[9].foreColor(), QColor(Qt::white));
    EXPECT_EQ(board.StudentSelectedLBL, board.StudentNameLBL[9].caption());
    for (const QStringList& picks : board.dayOfPicks.StudentChoices)
        EXPECT_TRUE(picks.isEmpty());
    int files = 0;
    for (const QString& day : literacy::kWeekdaysSundayFirst) {
        for (int slot = 1; slot <= 31; ++slot) {
            EXPECT_EQ(bytesOf(PickFile(QStringLiteral("1"), slot, day)), QByteArray()) << day.toStdString() << slot;
            ++files;
        }
    }
    // Seven days of 31 slots make 217. The count keeps the loops above from passing on a shortened
    // list of days.
    EXPECT_EQ(files, 217);
    EXPECT_EQ(bytesOf(literacy::LimitFile(QStringLiteral("1"), literacy::StationNumber(kReadToSelf))), QByteArray("7\r\n"));

    // The board goes on: a pick after the reset is today's.
    pick(board, 0, kWordWorkStation);
    EXPECT_EQ(fileLines(1), QStringList{kWordWork});
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracyBoardTest, WithoutAClassResetListsWritesNothing)
{
    // The board is made without opening a roster, so there is no class whose files a reset could
    // write.
    LiteracyBoard& board = forms::the<LiteracyBoard>();
    board.dayOfPicks.StudentChoices[0] = QStringList{kWriting};
    // The folder is removed first, so finding it again after the reset would mean that something
    // was written.
    QDir(pathOf(literacy::TrackerFolder(QStringLiteral("1")))).removeRecursively();

    board.ResetListsButton_Click();

    EXPECT_TRUE(board.dayOfPicks.StudentChoices[0].isEmpty());
    EXPECT_FALSE(FindPath(literacy::TrackerFolder(QStringLiteral("1"))));
    EXPECT_EQ(board.dayOfPicks.WeekDay, kToday);
}

TEST_F(LiteracyBoardTest, AClassWithoutTrackerFilesOpensAndItsFirstPickMakesThem)
{
    WriteRoster(2, {.names = SampleClassNames().mid(0, 4), .className = QStringLiteral("Room 7")});
    // With the tracker folder gone there are no status files, and a missing status counts as "ON",
    // so the loop below expects each station to be shown.
    QDir(pathOf(literacy::TrackerFolder(QStringLiteral("2")))).removeRecursively();

    LiteracyBoard& board = openOn(2, Road::Picker, QStringLiteral("Room 7"));
    EXPECT_EQ(shownSlots(board), 4);
    for (const literacy::StationChoice& station : literacy::kStations)
        EXPECT_TRUE(board.stationShown(station.number));

    pick(board, 3, kGuidedStation);
    // The write made the missing folder as well as the file.
    EXPECT_EQ(fileLines(4, kToday, QStringLiteral("2")), QStringList{kGuided});
    EXPECT_TRUE(failures.empty());
}

TEST_F(LiteracyBoardTest, TheCheckOfAStudentHidesThePickedStationsButGuidedReading)
{
    LiteracyBoard& board = boardOn(12);
    // Index 11 is student 12. The three entries cover the match: "word work" counts in spite of
    // its small letters, "Guided Reading" is exempt from hiding, and "Read" alone is not enough to
    // match station 1.
    board.dayOfPicks.StudentChoices[11] = {QStringLiteral("word work"), QStringLiteral("Guided Reading"), QStringLiteral("Read")};

    board.CheckChoiceListStudent(12);

    EXPECT_FALSE(board.stationShown(kWordWorkStation));
    for (const int shown : {1, 2, 3, 5, 6})
        EXPECT_TRUE(board.stationShown(shown)) << shown;
}

// Showing the board gives the focus to a control; a station list taking it would make its
// first name current, which is a take-back.
TEST_F(LiteracyBoardTest, ComingToTheFrontTakesNothingBack)
{
    WriteRoster(1, {.names = SampleClassNames(), .className = QStringLiteral("Room 12")});
    LiteracyBoard& board = openOn(1, Road::Picker);
    pick(board, 0, kReadToSelf);
    // The popup is closed so that it does not stand between the board and the focus.
    forms::close<PickMadeMessage>();
    board.StudentNameLBL[20].onClick();
    board.Show();
    // Several rounds, because focus and show events can themselves post further events.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(board.Station[kReadToSelf].List.listCount(), 1);
}

} // namespace
} // namespace quillon::test
