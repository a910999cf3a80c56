// The roster pickers: one row per roster in use with its class name, the layout by the count,
// each picker's sound, Go back, the edit buttons and the attendance picker's rows.
#include "attendance/AttendanceRosterPicker.h"
#include "bank/BankRosterPicker.h"
#include "literacy/LiteracyRosterPicker.h"
#include "classroom/TrafficLightRosterPicker.h"
#include "app/DockBar.h"
#include "support/attendance_fixture.h"
#include "rosters/RosterChooser.h"
#include "rosters/RosterEditor.h"

#include <QFontInfo>

#include <functional>

namespace quillon::test {
namespace {

// Compared whole with the relative path recorded for each played sound, so a path that differs in
// a single letter counts as silence.
const QString kChooseSound = QStringLiteral("\\SoundEffects\\Choose_Class_Roster.WAV");

class RosterPickers : public AttendanceFixture {
protected:
    // Takes text, not a number, so a test can also put an empty, zero-padded or wordy count on
    // file.
    void writeCount(const QString& count) { SaveListFile(rosters::kRosterNumberFile, {count}); }

    // How often picker P asks the teacher to choose when it is created with these counts.
    template <class P>
    int soundsWhenCreated(const QString& dockCount, const QString& fileCount)
    {
        // Both counts must be in place before forms::the creates the picker, and the list of
        // sounds is emptied last, so that only sounds from the creation are counted. Callers give
        // the two counts different values to show which one a picker goes by.
        writeCount(fileCount);
        forms::the<DockBar>().RosNumTXT.setText(dockCount);
        played.clear();
        // Closed and settled so that the next call for the same picker creates it anew; a picker
        // still open would not go through its creation again.
        forms::the<P>().Close();
        settle();
        return static_cast<int>(std::count_if(played.begin(), played.end(),
                                               [](const PlayedSound& s) { return s.relative == kChooseSound; }));
    }
};

TEST_F(RosterPickers, TheCountDecidesTheRowsTheHeightAndGoBack)
{
    // The heights are listed because they don't grow evenly: 3045 to 4065 is 1020, 4065 to 5250 is
    // 1185. The Go back button does follow a rule, 1200 for each row, so three rows put it at
    // 3600. A count of 0 mixes the two: six rows and their height, 8400 + 465 = 8865, but Go back
    // at 1200, where one row has it.
    const struct {
        QString count;
        int rows;
        int height; // outer
        int goBackTop;
    } cases[] = {
        {QStringLiteral("1"), 1, 3045, 1200}, {QStringLiteral("2"), 2, 4065, 2400}, {QStringLiteral("3"), 3, 5250, 3600},
        {QStringLiteral("4"), 4, 6450, 4800}, {QStringLiteral("5"), 5, 7650, 6000}, {QStringLiteral("6"), 6, 8865, 7200},
        // No roster in use and no count of rows keeps the six-row design.
        {QStringLiteral("0"), 6, 8400 + 465, 1200},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(qPrintable(c.count));
        writeCount(c.count);
        AttendanceRosterPicker& picker = forms::the<AttendanceRosterPicker>();
        // The rows are numbered from 1. With a count of 3, rows 1 to 3 must show and rows 4 to 6
        // must be hidden.
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(picker.Roster[n].visible(), n <= c.rows) << "row " << n;
        EXPECT_EQ(picker.height(), c.height);
        EXPECT_EQ(picker.GoBackButton.top(), c.goBackTop);
        EXPECT_EQ(picker.GoBackButton.left(), 10560);
        EXPECT_FALSE(picker.StudentNumberRosterLBL[1].visible());
        // Without the close, the next pass would meet this picker, laid out for the previous
        // count.
        picker.Close();
        settle();
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(RosterPickers, RowsReachTheHighestRosterInUseAndShowTheClassNamesByPosition)
{
    // Roster 2 was cleared; roster 3 is still in use, and a class named for its students counts.
    WriteRoster(1, {.names = ClassOf(12), .className = QStringLiteral("Room 12")});
    // Roster 3 lies above the count of 2 written below, so its row shows only if the class names
    // are looked at too. Its name ends in the word that also ends the caption of an unused row, so
    // a test for that word alone would take it for unused.
    WriteRoster(3, {.names = ClassOf(22), .className = QStringLiteral("Grade 2 Students")});
    writeCount(QStringLiteral("2"));

    // Both pickers are created before the first check, from the same files, and are held as base
    // pointers because a list cannot hold references.
    for (RosterPicker* picker : std::initializer_list<RosterPicker*>{&forms::the<AttendanceRosterPicker>(), &forms::the<BankRosterPicker>()}) {
        EXPECT_EQ(picker->RosterNameLBL[1].caption(), QStringLiteral("Room 12"));
        EXPECT_EQ(picker->RosterNameLBL[2].caption(), QStringLiteral("NEW - Click To Add Students"));
        EXPECT_EQ(picker->RosterNameLBL[3].caption(), QStringLiteral("Grade 2 Students"));
        EXPECT_TRUE(picker->Roster[2].visible());
        EXPECT_TRUE(picker->Roster[3].visible());
        EXPECT_FALSE(picker->Roster[4].visible());
        // The three-row height from the table in the test above, although the count on file says
        // 2.
        EXPECT_EQ(picker->height(), 5250);
        // WriteRoster was given no count, so it wrote the number of names, here 12, and 22 for
        // roster 3.
        EXPECT_EQ(picker->StudentNumberRosterLBL[1].caption(), QStringLiteral("12"));
        EXPECT_EQ(picker->StudentNumberRosterLBL[3].caption(), QStringLiteral("22"));
    }
    EXPECT_TRUE(failures.empty());
}

TEST_F(RosterPickers, AMissingRosterFileIsToldAndThePickerOpensWithTheRest)
{
    WriteRoster(1, {.names = ClassOf(12), .className = QStringLiteral("Room 12")});
    WriteRoster(2, {.names = ClassOf(3), .className = QStringLiteral("Room 2")});
    writeCount(QStringLiteral("2"));
    // Removed after WriteRoster, which would write the file again. Roster 4 is above the count and
    // its file is missing too, so the test also shows that the picker reads rosters beyond the
    // count.
    removeFile(rosters::RosterFile(rosters::stem::ClassName, 2));
    removeFile(rosters::RosterFile(rosters::stem::StudentNumber, 4));

    AttendanceRosterPicker& picker = forms::the<AttendanceRosterPicker>();
    EXPECT_EQ(picker.RosterNameLBL[1].caption(), QStringLiteral("Room 12"));
    // Roster 2 still has its students on file, but without a readable class name its row gets the
    // caption of a new roster.
    EXPECT_EQ(picker.RosterNameLBL[2].caption(), rosters::kNewRosterName);
    EXPECT_TRUE(picker.Roster[2].visible()) << "the count's rows, though only one roster reads as in use";
    // Asserted, because the lines below index both entries. They come in roster order, 2 before 4.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0].failure.file(), rosters::RosterFile(rosters::stem::ClassName, 2));
    EXPECT_EQ(failures[1].failure.file(), rosters::RosterFile(rosters::stem::StudentNumber, 4));
    EXPECT_EQ(failures[0].doing, QStringLiteral("read a class roster for the list of class rosters"));
    EXPECT_EQ(failures[0].outcome, QStringLiteral("The list opened without it."));
}

TEST_F(RosterPickers, AnUnreadableCountIsToldAndRecountedFromTheClassNames)
{
    WriteRoster(1, {.names = ClassOf(12), .className = QStringLiteral("Room 12")});
    WriteRoster(2, {.names = ClassOf(3), .className = QStringLiteral("Room 2")});
    // One count too high, one with a leading zero, one empty and one that is no number. The box
    // must read exactly "2", so "02" may not come through as written.
    for (const QString& count : {QStringLiteral("7"), QStringLiteral("02"), QString(), QStringLiteral("twelve")}) {
        writeCount(count);
        BankRosterPicker& bank = forms::the<BankRosterPicker>();
        EXPECT_EQ(bank.RosNumTXT.text(), QStringLiteral("2")) << count.toStdString();
        EXPECT_FALSE(bank.Roster[3].visible()) << count.toStdString();
        // Each count needs a picker of its own, since the count is read when the picker is
        // created.
        bank.Close();
        settle();
    }
    // Told once until the program restarts.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].failure.file(), rosters::kRosterNumberFile);
}

TEST_F(RosterPickers, LongClassNamesGetSmallerTypeToFitTheirRow)
{
    WriteRoster(1, {.names = ClassOf(3), .className = QStringLiteral("Room 12")});
    WriteRoster(2, {.names = ClassOf(3), .className = QStringLiteral("Mrs. Kowalczyk-Brown's Grade 2/3 Class")});
    writeCount(QStringLiteral("2"));
    BankRosterPicker& picker = forms::the<BankRosterPicker>();
    // QFontInfo gives the size of the font really used on this machine, which can differ from the
    // one asked for. The design font is measured the same way, so the two compare fairly.
    const auto shownPixels = [&](int n) { return QFontInfo(picker.RosterNameLBL[n].shownFont()).pixelSize(); };
    EXPECT_EQ(shownPixels(1), QFontInfo(forms::DesignFont(QStringLiteral("Arial"), 24, true)).pixelSize());
    EXPECT_LT(shownPixels(2), shownPixels(1));
    EXPECT_TRUE(ShowsWhole(picker.RosterNameLBL[2], 9));
    // Equal text means that neither a line break nor an ellipsis was put in; only the type got
    // smaller.
    EXPECT_EQ(picker.RosterNameLBL[2].shownText(), picker.RosterNameLBL[2].caption())
        << "a class name stays on one line";
}

// A class name that one line cannot hold even in the smallest type breaks at its blanks, then
// after its hyphens, onto the lines its row holds, in readable type, on every screen and in
// every picker.
TEST_F(RosterPickers, AClassNameTooLongForOneLineTakesTheLinesItsRowHolds)
{
    const QString longName = QStringLiteral("Mrs. Featherstonehaugh-Smith's Grade 3 Class 12");
    WriteRoster(1, {.names = ClassOf(3), .className = longName});
    writeCount(QStringLiteral("1"));
    // Functions rather than references, so that each picker is created inside the loop, after the
    // screen size for that pass is set.
    const std::function<RosterPicker&()> pickers[] = {
        [] () -> RosterPicker& { return forms::the<AttendanceRosterPicker>(); },
        [] () -> RosterPicker& { return forms::the<BankRosterPicker>(); },
        [] () -> RosterPicker& { return forms::the<TrafficLightRosterPicker>(); },
    };
    const struct {
        QSize screen;
        int dock;
    } screens[] = {{{1366, 768}, 245}, {{1024, 600}, 191}, {{800, 600}, 191}};
    for (const auto& s : screens) {
        // The size and the strip come before picker(), as a picker created earlier would have been
        // laid out for another screen.
        forms::SetScreenSizeOverride(s.screen);
        forms::SetReservedStripPixels(s.dock);
        for (const auto& picker : pickers) {
            RosterPicker& shown = picker();
            shown.Show();
            settle();
            const forms::Label& name = shown.RosterNameLBL[1];
            SCOPED_TRACE(testing::Message() << shown.className().toStdString() << " on " << s.screen.width() << "x" << s.screen.height());
            EXPECT_TRUE(ShowsAsANameMust(name));
            // 0x2026 is the ellipsis character; a name ending in it would have been cut short.
            EXPECT_FALSE(name.shownText().endsWith(QChar(0x2026))) << name.shownText().toStdString();
            // Drops the picker so the next pass builds a new one. It has to stay last in the loop,
            // because shown and name refer to that picker.
            forms::Registry::instance().reset();
        }
    }
}

TEST_F(RosterPickers, ARowOpensTheAttendanceScreenOnItsRosterAndCloses)
{
    WriteRoster(3, {.names = ClassOf(22), .className = QStringLiteral("Room 3")});
    writeCount(QStringLiteral("3"));
    AttendanceRosterPicker& picker = forms::the<AttendanceRosterPicker>();
    picker.Show();

    Click(picker.RosterNameLBL[3]); // the class name acts as its row

    EXPECT_EQ(forms::find<AttendanceRosterPicker>(), nullptr);
    // forms::the would create the screen if the click had not, so it is the checks on visibility,
    // roster number and caption that prove the row opened it.
    AttendanceScreen& screen = forms::the<AttendanceScreen>();
    EXPECT_TRUE(screen.visible());
    EXPECT_EQ(screen.sheet().RosterNumTXT, QStringLiteral("3"));
    EXPECT_EQ(screen.caption(), QStringLiteral("Attendance For Room 3"));
    // All 22 students start out in the absent list.
    EXPECT_EQ(screen.AbsentList().count(), 22);
    EXPECT_FALSE(screen.SideBar.visible());
    EXPECT_TRUE(failures.empty());
}

TEST_F(RosterPickers, ARowThatFailsLeavesThePickerOpen)
{
    writeCount(QStringLiteral("2"));
    AttendanceRosterPicker& picker = forms::the<AttendanceRosterPicker>();
    // Removed once the picker is open, so the failure comes from opening the row and not from
    // listing the rosters.
    removeFile(rosters::RosterFile(rosters::stem::Avatars, 2));

    forms::Dispatch(forms::EventSource{&picker, &picker.Roster[2].name(), "click"}, picker.Roster[2].onClick);

    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].failure.file().endsWith(QStringLiteral("AvatarFileNames2.txt")));
    // Compared by address: the very same picker must still be open, not a new one in its place.
    EXPECT_EQ(forms::find<AttendanceRosterPicker>(), &picker);
}

// In each call the first argument is the dock's count and the second the count on file. The bank
// and traffic light pickers are each tried with two opposed pairs, so going by the wrong count
// would fail.
TEST_F(RosterPickers, EachPickersSound)
{
    // The attendance picker never speaks.
    EXPECT_EQ(soundsWhenCreated<AttendanceRosterPicker>(QStringLiteral("3"), QStringLiteral("3")), 0);
    // The bank's goes by the dock's count.
    EXPECT_EQ(soundsWhenCreated<BankRosterPicker>(QStringLiteral("2.5"), QStringLiteral("1")), 1);
    // A dock count of 1 leaves nothing to choose, and the 3 on file must not bring the sound back.
    EXPECT_EQ(soundsWhenCreated<BankRosterPicker>(QStringLiteral("1"), QStringLiteral("3")), 0);
    // The traffic light's by its own count, exactly "2" to "6".
    EXPECT_EQ(soundsWhenCreated<TrafficLightRosterPicker>(QStringLiteral("7"), QStringLiteral("2")), 1);
    // The pair above turned round: 7 on file is out of range, and the dock's valid 2 must not
    // count.
    EXPECT_EQ(soundsWhenCreated<TrafficLightRosterPicker>(QStringLiteral("2"), QStringLiteral("7")), 0);
    // The literacy picker always.
    EXPECT_EQ(soundsWhenCreated<LiteracyRosterPicker>(QStringLiteral("0"), QStringLiteral("0")), 1);
}


TEST_F(RosterPickers, GoBackClosesAndOnlyTheAttendancePickerStopsTheSound)
{
    Click(forms::the<BankRosterPicker>().GoBackButton);
    EXPECT_EQ(forms::find<BankRosterPicker>(), nullptr);
    // stops adds up over the whole test, so the bank picker goes first and must leave it at 0
    // before the attendance picker makes it 1.
    EXPECT_EQ(stops, 0);

    Click(forms::the<AttendanceRosterPicker>().GoBackButton);
    EXPECT_EQ(forms::find<AttendanceRosterPicker>(), nullptr);
    EXPECT_EQ(stops, 1);
}

TEST_F(RosterPickers, AnEditButtonOpensTheEditorOnItsRosterWithoutTheChooser)
{
    WriteRoster(4, {.names = ClassOf(9), .className = QStringLiteral("Room 4")});
    writeCount(QStringLiteral("4"));
    TrafficLightRosterPicker& picker = forms::the<TrafficLightRosterPicker>();

    Click(picker.EditRoster[4]);

    EXPECT_EQ(forms::find<TrafficLightRosterPicker>(), nullptr);
    EXPECT_EQ(forms::find<RosterChooser>(), nullptr);
    // Looked up with find, which gives null if no editor is open; forms::the would create one and
    // hide the failure. The assert guards the uses of the pointer below.
    RosterEditor* editor = forms::find<RosterEditor>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->visible());
    EXPECT_EQ(editor->RosterChosenTXT.text(), QStringLiteral("4"));
    EXPECT_EQ(editor->ClassName.text(), QStringLiteral("Room 4"));
}

} // namespace
} // namespace quillon::test
