// The traffic light: the board set up from a roster's names, the tray places, Reset and Done,
// dragging a name box onto a light (and never off the window), and its launches from the dock
// and its roster picker.
#include "app/DockBar.h"
#include "support/attendance_fixture.h"
#include "classroom/TrafficLightRosterPicker.h"
#include "classroom/TrafficLight.h"

namespace quillon::test {
namespace {

// Drives the traffic light window through its own event handlers and checks where the boxes end
// up. Tests on the open window write a roster file, open the board on it, then send presses, moves
// and releases to a box's name label. A box's place is read in two ways, from the board's own
// record and from its container, and the two must agree. The launch tests start one step earlier,
// at the dock's button, and follow the roster number through the picker to the board. Closing is
// deferred, so tests settle before they look for a window that should be gone.
const QString kDesignCaption = QStringLiteral("Time Out Strike Out - Please Drag A Name To The Appropriate Color");
const QString kRoster1 = QStringLiteral("\\StudentRosters\\Roster1\\Roster1.txt");

class TrafficLightTest : public AttendanceFixture {
protected:
    // Rewrites roster 1 before opening, because the board takes its names from that file. The
    // result is the live window, so a test can go on to change the file and call SetupTheClass on
    // the same board.
    TrafficLight& board(const QStringList& names)
    {
        WriteRoster(1, {.names = names});
        OpenTrafficLightOnRoster(QStringLiteral("1"));
        return forms::the<TrafficLight>();
    }
    // Box numbers start at 1 and are gathered in ascending order, so a result can be compared
    // directly with an expected list.
    static QList<int> shownBoxes(TrafficLight& light)
    {
        QList<int> shown;
        for (int box = 1; box <= TrafficLight::kBoxes; ++box) {
            if (light.Container[box].visible())
                shown << box;
        }
        return shown;
    }
    // Compares the recorded place and the container's actual place with the tray, so a box that
    // moved in only one of the two does not count as home.
    static bool atHome(TrafficLight& light, int box)
    {
        const TrayPlace home = TrayPlaceOf(box);
        return light.boxLeft(box) == home.left && light.boxTop(box) == home.top && light.Container[box].left() == home.left
            && light.Container[box].top() == home.top;
    }
    // Grabs box `box` by its name at (grabX, grabY) and moves the pointer so the box's corner
    // would be at (left, top); lets go unless told not to.
    static void drag(TrafficLight& light, int box, int left, int top, bool release = true)
    {
        forms::Label& name = light.nameOf(box);
        const int grabX = 300, grabY = 200;
        name.onMouseDown({forms::LeftButton, 0, grabX, grabY});
        // Pointer positions are relative to the label, so the move is the grab point plus the
        // distance still to go. Box 1 going from its home (70, 6360) to (900, 1200) gets x = 300 +
        // 830 = 1130 and y = 200 - 5160 = -4960.
        const int x = grabX + left - static_cast<int>(light.boxLeft(box));
        const int y = grabY + top - static_cast<int>(light.boxTop(box));
        name.onMouseMove({forms::LeftButton, 0, x, y});
        if (release)
            name.onMouseUp({forms::LeftButton, 0, x, y});
    }
};

TEST_F(TrafficLightTest, ABoxForEveryNameAndTheClassBoxInTheTray)
{
    const QStringList all = SampleClassNames();
    // An empty class, a single name, a partly filled tray, and a name in each of the 31 student
    // boxes.
    for (int size : {0, 1, 12, 31}) {
        SCOPED_TRACE(size);
        TrafficLight& light = board(all.mid(0, size));
        QList<int> expected;
        for (int box = 1; box <= size; ++box)
            expected << box;
        // Box 32 belongs to the whole class and shows even when the roster is empty.
        expected << 32;
        EXPECT_EQ(shownBoxes(light), expected);
        // Hidden boxes are checked too: a box without a name still has to sit at its tray place.
        for (int box = 1; box <= TrafficLight::kBoxes; ++box)
            EXPECT_TRUE(atHome(light, box)) << box;
        // Without this guard an empty class would index the name list at -1.
        if (size > 0) {
            EXPECT_EQ(light.StudentNameLBL[size].caption(), all[size - 1]);
        }
        EXPECT_EQ(light.StudentNameLBLCLASS.caption(), QStringLiteral("Whole Class"));
        EXPECT_EQ(light.caption(), QStringLiteral("Time Out Strike Out -  Room 12"));
        EXPECT_EQ(light.width(), 15165);
        expectPaints(light);
        // Drops the open window, so the next size is tested on a freshly opened board.
        forms::Registry::instance().reset();
    }
}

TEST(TrafficLightTray, FillsColumnByColumn)
{
    // A column holds five boxes, 690 apart, and columns are 2130 apart. Box 17 is in the fourth
    // column, second row: 70 + 3 * 2130 = 6460 and 6360 + 690 = 7050. The last column breaks the
    // pattern: it starts at 12860, not 12850, and box 32 takes its bottom row directly after box
    // 31 at the top.
    const struct {
        int box, left, top;
    } cases[] = {{1, 70, 6360}, {5, 70, 9120}, {6, 2200, 6360}, {17, 6460, 7050}, {30, 10720, 9120}, {31, 12860, 6360}, {32, 12860, 9120}};
    for (const auto& c : cases) {
        EXPECT_EQ(TrayPlaceOf(c.box).left, c.left) << c.box;
        EXPECT_EQ(TrayPlaceOf(c.box).top, c.top) << c.box;
    }
}

TEST_F(TrafficLightTest, NamesAreReadOneALineAndAGapKeepsItsPlace)
{
    TrafficLight& light = board(SampleClassNames());
    // Six lines here plus Extra 7 to Extra 33 make 33 lines, two more than the student boxes. Each
    // Extra number equals its line number, so box 31 must show Extra 31.
    QByteArray file = "Olivia\r\n\r\n  Emma  \r\n\"Liam\"\r\n   \r\nSmith, John\r\n";
    for (int line = 7; line <= 33; ++line)
        file += "Extra " + QByteArray::number(line) + "\r\n";
    writeBytes(kRoster1, file);

    light.SetupTheClass();

    EXPECT_EQ(light.StudentNameLBL[1].caption(), QStringLiteral("Olivia"));
    EXPECT_FALSE(light.Container[2].visible());
    EXPECT_EQ(light.StudentNameLBL[3].caption(), QStringLiteral("Emma"));
    EXPECT_EQ(light.StudentNameLBL[4].caption(), QStringLiteral("Liam"));
    EXPECT_FALSE(light.Container[5].visible());
    EXPECT_EQ(light.StudentNameLBL[6].caption(), QStringLiteral("Smith, John"));
    EXPECT_EQ(light.StudentNameLBL[31].caption(), QStringLiteral("Extra 31")) << "items past the last slot are left out";
    EXPECT_TRUE(atHome(light, 3));

    writeBytes(kRoster1, "Ava\r\nNoah\r\n");
    light.SetupTheClass();
    EXPECT_EQ(shownBoxes(light), (QList<int>{1, 2, 32})) << "the names read before are gone";
}

TEST_F(TrafficLightTest, AMissingNameFileIsReportedAndTheBoardKeepsItsClass)
{
    TrafficLight& light = board(SampleClassNames());
    // Moves a box away from home first, so that a setup which put the boxes back before failing
    // would be noticed.
    drag(light, 4, 3000, 3000);
    removeFile(kRoster1);
    // Dispatch turns the failed read into an entry in the failures list, which the checks below
    // examine.
    forms::Dispatch({}, [&] { light.SetupTheClass(); });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(failures[0].failure.file().contains(QLatin1String("Roster1.txt")));
    // The name store counts from 0 while the labels count from 1, so entry 0 is the first
    // student's name.
    EXPECT_EQ(light.StudentNameStore[0].text(), SampleClassNames()[0]);
    EXPECT_FALSE(atHome(light, 4));
}

TEST_F(TrafficLightTest, ANameBoxIsDraggedOntoEachLightAndResetBringsItBack)
{
    TrafficLight& light = board(SampleClassNames());
    const struct {
        int box, left, top;
    } drops[] = {{1, 900, 1200}, {17, 5200, 2400}, {32, 9700, 600}}; // green, yellow, red
    for (const auto& d : drops) {
        // The button stays down so that the drag cursor can be seen before the release restores
        // the arrow.
        drag(light, d.box, d.left, d.top, false);
        EXPECT_EQ(light.DragStartX, 300);
        EXPECT_EQ(light.DragStartY, 200);
        EXPECT_EQ(light.Container[d.box].widget()->cursor().shape(), Qt::SizeAllCursor);
        // The release reports (0, 0), far from the last move, and the box must stay where that
        // move left it.
        light.nameOf(d.box).onMouseUp({forms::LeftButton, 0, 0, 0});
        EXPECT_EQ(light.Container[d.box].widget()->cursor().shape(), Qt::ArrowCursor);
        EXPECT_EQ(light.boxLeft(d.box), d.left);
        EXPECT_EQ(light.boxTop(d.box), d.top);
        EXPECT_EQ(light.Container[d.box].left(), d.left);
    }
    // A second move puts the grabbed point under the pointer again, wherever it went between.
    forms::Label& name = light.nameOf(1);
    name.onMouseDown({forms::LeftButton, 0, 1000, 100});
    // The pointer is 300 right of and 150 above the grabbed point, so the box goes from (900,
    // 1200) to (1200, 1050).
    name.onMouseMove({forms::LeftButton, 0, 1300, -50});
    EXPECT_EQ(light.boxLeft(1), 1200);
    EXPECT_EQ(light.boxTop(1), 1050);
    // The label has travelled with its box, so a pointer back at the grabbed point within the
    // label means no further movement.
    name.onMouseMove({forms::LeftButton, 0, 1000, 100});
    EXPECT_EQ(light.boxLeft(1), 1200);
    EXPECT_EQ(light.boxTop(1), 1050);

    light.ResetButton.onClick();
    for (int box = 1; box <= TrafficLight::kBoxes; ++box)
        EXPECT_TRUE(atHome(light, box)) << box;
    EXPECT_EQ(shownBoxes(light).size(), 32);
}

TEST_F(TrafficLightTest, ABoxCannotBeLostOffTheWindow)
{
    TrafficLight& light = board(SampleClassNames());
    // The furthest corner that still keeps the whole box inside the client area.
    const int right = light.clientWidth() - TrafficLight::kBoxWidth;
    const int bottom = light.clientHeight() - TrafficLight::kBoxHeight;
    // Each axis is limited on its own: (-5000, 3000) becomes (0, 3000), with the top untouched.
    // The last case is a single unit too far both ways.
    const struct {
        int left, top, expectedLeft, expectedTop;
    } cases[] = {{-5000, 3000, 0, 3000}, {40000, -200, right, 0}, {6000, 20000, 6000, bottom}, {right + 1, bottom + 1, right, bottom}};
    for (const auto& c : cases) {
        // The box is not sent home between cases; drag works out its move from wherever the
        // previous case left the box.
        drag(light, 32, c.left, c.top);
        EXPECT_EQ(light.boxLeft(32), c.expectedLeft);
        EXPECT_EQ(light.boxTop(32), c.expectedTop);
    }
}

TEST_F(TrafficLightTest, OnlyTheLeftButtonAloneDrags)
{
    TrafficLight& light = board(SampleClassNames());
    forms::Label& name = light.nameOf(3);
    name.onMouseDown({forms::LeftButton, 0, 100, 100});
    // The last value includes the left button, so testing only for the left bit would wrongly drag
    // here. The button state has to equal the left button exactly.
    for (int buttons : {0, int(forms::RightButton), int(forms::MiddleButton), forms::LeftButton | forms::RightButton})
        name.onMouseMove({buttons, 0, 900, 900});
    EXPECT_TRUE(atHome(light, 3));

    name.onMouseUp({forms::LeftButton, 0, 0, 0});
    name.onMouseDown({forms::RightButton, 0, 700, 400});
    EXPECT_EQ(light.DragStartX, 100) << "a right press stores nothing";
    EXPECT_EQ(light.Container[3].widget()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TrafficLightTest, DoneClosesAndTheNextOpeningStartsAfresh)
{
    TrafficLight& light = board(SampleClassNames());
    drag(light, 4, 3000, 3000);
    light.DoneButton.onClick();
    settle();
    EXPECT_EQ(forms::find<TrafficLight>(), nullptr);
    // The earlier drag left box 4 away from home and a start point of 300, so either would show if
    // the old window's state were carried over.
    OpenTrafficLightOnRoster(QStringLiteral("1"));
    EXPECT_TRUE(atHome(forms::the<TrafficLight>(), 4));
    EXPECT_EQ(forms::the<TrafficLight>().DragStartX, 0);
}

// ---- Launches

TEST_F(TrafficLightTest, WithOneRosterTheDockOpensItUnderItsClassName)
{
    WriteRoster(1, {.names = SampleClassNames().mid(0, 20)});
    // A saved count of 1 sends the dock straight to the board, without a picker.
    SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("1")});
    DockBar& dock = forms::the<DockBar>();
    dock.TrafficLightsButton.onClick();
    TrafficLight* light = forms::find<TrafficLight>();
    ASSERT_TRUE(light);
    EXPECT_TRUE(light->visible());
    EXPECT_EQ(light->caption(), QStringLiteral("Time Out Strike Out -  Room 12"));
    EXPECT_EQ(shownBoxes(*light).size(), 21);
    EXPECT_EQ(forms::find<TrafficLightRosterPicker>(), nullptr);
}

TEST_F(TrafficLightTest, WithTwoRostersThePickerRowOpensItsRosterAndCloses)
{
    WriteRoster(1, {.names = SampleClassNames().mid(0, 20), .className = QStringLiteral("Room 12")});
    // The second roster differs in both class name and size, so the caption, the student count and
    // the 7 + 1 boxes all tell which roster was opened.
    WriteRoster(2, {.names = SampleClassNames().mid(0, 7), .className = QStringLiteral("Room 7")});
    SaveListFile(rosters::kRosterNumberFile, {QStringLiteral("2")});
    // A count of 0 leads to the picker just as a count of 2 does.
    for (const char* count : {"2", "0"}) {
        SCOPED_TRACE(count);
        DockBar& dock = forms::the<DockBar>();
        dock.RosNumTXT.setText(QLatin1String(count));
        dock.TrafficLightsButton.onClick();
        TrafficLightRosterPicker* picker = forms::find<TrafficLightRosterPicker>();
        ASSERT_TRUE(picker);
        EXPECT_EQ(forms::find<TrafficLight>(), nullptr);

        // Picking row 2 must carry that number to the board; the picker itself is gone only after
        // settling.
        picker->RosterNameLBL_Click(2);
        settle();
        EXPECT_EQ(forms::find<TrafficLightRosterPicker>(), nullptr);
        TrafficLight& light = forms::the<TrafficLight>();
        EXPECT_TRUE(light.visible());
        EXPECT_EQ(light.caption(), QStringLiteral("Time Out Strike Out -  Room 7"));
        EXPECT_EQ(light.RosterNumTXT.text(), QStringLiteral("2"));
        EXPECT_EQ(light.StudentNum.text(), QStringLiteral("7"));
        EXPECT_EQ(shownBoxes(light).size(), 8);
        forms::Registry::instance().reset();
    }
}

} // namespace
} // namespace quillon::test
