// A student's name shows wherever a student looks for it, long, hyphenated, accented, one long
// word or in capitals: in type a class can read from the back of the room, broken at its blanks,
// then after its hyphens, inside a word only where the word alone is wider than the line, and
// cut, if at all, only at its end with an ellipsis, never by its box.
#include "support/Rosters.h"
#include "support/TestProgram.h"

#include "attendance/AttendanceScreen.h"
#include "attendance/BirthdayGreeting.h"
#include "attendance/BusNotesQuestion.h"
#include "bank/BankBoard.h"
#include "bank/GivePoints.h"
#include "bank/TakeAwayPoints.h"
#include <QListWidget>
#include "literacy/LiteracyBoard.h"
#include "rewards/Store.h"
#include "rewards/TicketDraw.h"
#include "classroom/TrafficLight.h"
#include "rewards/PointLeaders.h"
#include "rosters/RosterChooser.h"

#include "forms/CaptionFit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QScrollBar>

#include <functional>

namespace quillon::test {
namespace {

// Names of 21 to 33 characters, short accented ones, and a class's long name.
const QString kLongNames[] = {
    QStringLiteral("Anne-Sophie Beauregard"),
    QStringLiteral("Maximilian Oberholzer"),
    QStringLiteral("Alexandria Montgomery Lee"),
    QStringLiteral("Venkataramanasubramaniyan"),
    QStringLiteral("Marie-\u00c8ve Lef\u00e8bvre-Gagnon"),
    QStringLiteral("\u00c9lo\u00efse C\u00f4t\u00e9-Desrosiers"),
    QStringLiteral("ANNE-SOPHIE BEAUREGARD-LI"),
    QStringLiteral("Maximilian Bartholomew-Richardson"),
    QStringLiteral("Maximilian Featherstonehaugh-Smith"),
    QStringLiteral("Alexandrina Konstantinopoulou"),
    QStringLiteral("Wojciechowska-Brzeczyszczykiewicz"),
    QStringLiteral("Chlo\u00e9"),
    QStringLiteral("Zo\u00eb \u00d1u\u00f1ez"),
    QStringLiteral("Mrs. Featherstonehaugh-Smith's Grade 3 Class, Room 12"),
};

// The common classroom screen, a netbook's and the smallest, on which the windows are drawn
// smaller.
const QSize kScreens[] = {{1366, 768}, {1024, 600}, {800, 600}};

struct NamePlace {
    const char* place;
    std::function<forms::Label&()> label;
    // The smallest type the place allows: the badges hold two lines of smaller type, the draw's
    // winner is seen from across the room.
    double smallestPoints = forms::kLegiblePoints;
};

const NamePlace kPlaces[] = {
    {"AttendanceTile", []() -> forms::Label& { return forms::the<AttendanceScreen>().StudentNameLBL[1]; }},
    {"AttendanceBadge", []() -> forms::Label& { return forms::the<AttendanceScreen>().SignInNameLBL[0]; },
     forms::kNarrowNamePoints},
    {"AttendanceSideMenu", []() -> forms::Label& { return forms::the<AttendanceScreen>().StudentMenuNameLBL; }},
    {"BusNotesQuestion", []() -> forms::Label& { return forms::the<BusNotesQuestion>().NameLBL; }},
    {"BirthdayGreeting", []() -> forms::Label& { return forms::the<BirthdayGreeting>().StudentNameLBL; }},
    {"TrafficLightBox", []() -> forms::Label& { return forms::the<TrafficLight>().StudentNameLBL[1]; }},
    {"LiteracyTile", []() -> forms::Label& { return forms::the<LiteracyBoard>().StudentNameLBL[0]; }},
    {"LiteracyChoice", []() -> forms::Label& { return forms::the<PickMadeMessage>().StudentNameChoosen; }},
    {"BankBanner", []() -> forms::Label& { return forms::the<BankBoard>().Panel[0].StudentLBL; }},
    {"BankOptions", []() -> forms::Label& { return forms::the<BankBoard>().StudentNameLBL; }},
    {"BankPointMessage", []() -> forms::Label& { return forms::the<BankBoard>().MsgStudentNameLBL; }},
    {"GivePoints", []() -> forms::Label& { return forms::the<GivePoints>().NameLBL; }},
    {"TakeAwayPoints", []() -> forms::Label& { return forms::the<TakeAwayPoints>().NameLBL; }},
    {"StoreNameBar", []() -> forms::Label& { return forms::the<Store>().SignInNameLBL[0]; }, forms::kNarrowNamePoints},
    {"StoreCard", []() -> forms::Label& { return forms::the<Store>().StudentLBL; }},
    {"RosterChooserClass", []() -> forms::Label& { return forms::the<RosterChooser>().RosterLBL[1]; }},
    {"TicketDrawWinner", []() -> forms::Label& { return forms::the<TicketDraw>().TicketDrawWinnerLBL; }, 20},
};

class WholeNames : public ProgramFixture, public testing::WithParamInterface<NamePlace> {};

TEST_P(WholeNames, ShowWholeInTypeAClassCanRead)
{
    WriteRoster(1, {.names = ClassOf(3)});
    for (const QSize screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
        forms::SetScreenSizeOverride(screen);
        forms::Label& label = GetParam().label();
        label.form()->Show();
        settle();
        for (const QString& name : kLongNames) {
            label.setCaption(name);
            // Whole where it fits in readable type; the longest cannot be whole in the badges,
            // bars and tiles of a small screen, and are cut at their end.
            EXPECT_TRUE(ShowsAsANameMust(label));
            EXPECT_GE(QFontInfo(label.shownFont()).pixelSize(),
                      QFontInfo(label.drawScale().font(forms::DesignFont(QStringLiteral("Arial"), GetParam().smallestPoints))).pixelSize());
            EXPECT_EQ(label.caption(), name);
        }
        forms::Registry::instance().reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Places, WholeNames, testing::ValuesIn(kPlaces), NameFrom(&NamePlace::place));

// The count beside a student's categories shows whole however many points the student has.
class DialogCounts : public ProgramFixture {};

TEST_F(DialogCounts, ShowLargeCountsWhole)
{
    WriteRoster(1, {.names = ClassOf(3)});
    for (forms::Label* count : {&forms::the<GivePoints>().StudentPointsLBL, &forms::the<TakeAwayPoints>().StudentPointsLBL}) {
        for (const QString& points : {QStringLiteral("150"), QStringLiteral("1500"), QStringLiteral("123456")}) {
            count->setCaption(points);
            EXPECT_TRUE(ShowsWhole(*count)) << count->name().toStdString();
        }
    }
}

// A station's list holds one name a line, as wide as the list: a long name takes smaller type,
// never under the readable size, and no scroll bar comes over a list of one line.
class StationLists : public ProgramFixture {};

TEST_F(StationLists, ShowNamesOfUpTo22LettersWhole)
{
    LiteracyBoard& board = forms::the<LiteracyBoard>();
    board.Show();
    auto* list = static_cast<QListWidget*>(board.Station[3].List.widget()); // the narrowest
    for (const QString& name : kLongNames) {
        if (name.size() > 22)
            continue;
        board.Station[3].List.clear();
        board.Station[3].List.addItem(name);
        settle();
        const QFont font = list->item(0)->font();
        EXPECT_GE(QFontInfo(font).pixelSize(), QFontInfo(forms::DesignFont("Arial", forms::kNarrowNamePoints)).pixelSize());
        EXPECT_GE(QFontInfo(font).pixelSize(), forms::kSmallestReadablePixels);
        // Whole, or cut at its end by the list.
        if (QFontMetrics(font).horizontalAdvance(name) > list->viewport()->width() - 4) {
            EXPECT_EQ(list->textElideMode(), Qt::ElideRight) << name.toStdString();
        }
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    }
}

struct NameList {
    const char* place;
    std::function<forms::ListBox&()> list;
};

const NameList kLists[] = {
    {"PointLeaders", []() -> forms::ListBox& { return forms::the<PointLeaders>().List1; }},
    {"LiteracyStation", []() -> forms::ListBox& { return forms::the<LiteracyBoard>().Station[3].List; }},
};

class ListedNames : public ProgramFixture, public testing::WithParamInterface<NameList> {};

// A list of names has no bar to scroll sideways; a long name takes smaller type, never under
// the readable size, and the list cuts what still does not fit at its end.
TEST_P(ListedNames, TakeReadableTypeWithNoSidewaysBar)
{
    for (const QSize screen : kScreens) {
        SCOPED_TRACE(testing::Message() << screen.width() << "x" << screen.height());
        forms::SetScreenSizeOverride(screen);
        forms::ListBox& names = GetParam().list();
        names.form()->Show();
        for (const QString& name : kLongNames)
            names.addItem(QStringLiteral("12\t") + name);
        settle();
        auto* list = static_cast<QListWidget*>(names.widget());
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_EQ(list->textElideMode(), Qt::ElideRight);
        for (int i = 0; i < list->count(); ++i)
            EXPECT_GE(QFontInfo(list->item(i)->font()).pixelSize(), forms::kSmallestReadablePixels) << list->item(i)->text().toStdString();
        forms::Registry::instance().reset();
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListedNames, testing::ValuesIn(kLists), NameFrom(&NameList::place));

} // namespace
} // namespace quillon::test
