// Counts read from files and then added to or compared: a student's points (and the tickets
// made of them), a category's value and a station's limit. Each text is put in its file
// and the window opened from the dock as the teacher opens it: a text that is no whole number
// stops the opening with the file and line named and writes nothing; a whole number opens and its
// +1 and -1 reach the file as numbers.
#include "app/DockBar.h"
#include "bank/GivePoints.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerOptions.h"
#include "literacy/TrackerFiles.h"
#include "support/rewards_fixture.h"

#include <QDirIterator>
#include <limits>
#include <map>

namespace quillon::test {
namespace {

// Three tests run every row of one table of texts through the program's own windows, and a fourth
// covers a file without any line. A row pairs the text to store with the number it must be read
// as. Each round closes the windows of the row before, clears the failures, writes fresh files and
// takes a snapshot of them before the click that reads the text. A refused row must leave that
// snapshot unchanged; an accepted one goes on to show the number in the windows and, for points
// and category values, in the saved bank file.
struct CountText {
    const char* text;
    std::optional<int> read; // nothing: the opening must fail
};

// The texts every tool is tried with; a limit below 1 fails besides (limitRead).
const CountText kTexts[] = {
    {"7", 7},        {" 7", 7},      {"007", 7},       {"0", 0},       {"-1", -1},   {"2147483647", 2147483647},
    {"1e3", {}},     {"3.5", {}},    {"99999999999", {}}, {"", {}},     {"abc", {}},  {"+5", {}},
    {"\u0663", {}},  {"0x10", {}},   {"7 points", {}}, {"- 1", {}},
};

// Narrows a row for the station test: "7" stays 7, while "0" and "-1", which are good counts
// elsewhere, become nothing and so must be refused.
std::optional<int> limitRead(const CountText& c)
{
    return c.read && *c.read >= 1 ? c.read : std::nullopt;
}

class StoredCounts : public RewardsFixture {
protected:
    // Every data file of the rosters and the tracker, by path, with its bytes.
    std::map<QString, QByteArray> dataFiles() const
    {
        // Maps compare by path and bytes together, so a file added, removed or changed between two
        // snapshots makes them differ. Files outside these two folders go unnoticed.
        std::map<QString, QByteArray> files;
        for (const char* top : {"/StudentRosters", "/TrackerSettings"}) {
            QDirIterator it(folder + QLatin1String(top), QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function
                // returning a map cannot do.
                EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
                files[path] = file.readAll();
            }
        }
        return files;
    }

    // The button is a pointer to member, so one helper serves both the bank and the literacy
    // stations. The class number is filled in before the click that opens a window.
    void clickDock(forms::Image DockBar::*button)
    {
        DockBar& dock = forms::the<DockBar>();
        dock.RosNumTXT.setText(kOne);
        dock.Show();
        Click(dock.*button);
        settle();
    }

    // The one failure of a refused opening: it names the file, the line and what it holds.
    void expectRefused(const QString& file, const QString& line, const QString& text)
    {
        // Guards failures[0]. It leaves only this helper when it fails; the calling test carries
        // on.
        ASSERT_EQ(failures.size(), 1U);
        const QString message = failures[0].message();
        EXPECT_TRUE(message.contains(ShownPath(file))) << message.toStdString();
        EXPECT_TRUE(message.contains(line)) << message.toStdString();
        // The message must quote the text trimmed, as "3.5" in its quotation marks. The empty row
        // has nothing to quote and is checked by file and line alone.
        if (!text.trimmed().isEmpty()) {
            EXPECT_TRUE(message.contains(QLatin1Char('"') + text.trimmed() + QLatin1Char('"'))) << message.toStdString();
        }
    }

    // Slots count from 1 and list positions from 0. A slot past the end gives an empty string, so
    // a short file fails the comparison instead of stopping the run.
    QString bankLine(int slot) { return linesOf(rosters::stem::BankAccount, kOne).value(slot - 1); }
};

TEST_F(StoredCounts, APointsLineOpensTheBoardOnlyAsAWholeNumberAndItsStepsReachTheFile)
{
    for (const CountText& c : kTexts) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        // The old board goes before the failures are cleared, so nothing it reports on leaving
        // counts against this row.
        forms::close<BankBoard>();
        settle();
        failures.clear();
        writeRoster(kOne, namesOf(4), {QStringLiteral("5"), text, QStringLiteral("12")});
        // With the point menu off, +1 and -1 change the count directly instead of opening the give
        // or take window.
        SaveListFile(rosters::RosterFile(QStringLiteral("PointMenuOnorOff"), kOne), {QStringLiteral("OFF")});
        const auto before = dataFiles();

        clickDock(&DockBar::BankButton);

        BankBoard* board = forms::find<BankBoard>();
        if (!c.read) {
            expectRefused(rosters::RosterFile(rosters::stem::BankAccount, kOne),
                          QStringLiteral("line 2 (") + SampleClassNames()[1] + QLatin1Char(')'), text);
            // A refused opening may leave no board or a hidden one; both pass.
            EXPECT_TRUE(board == nullptr || !board->visible());
            EXPECT_EQ(dataFiles(), before) << "nothing written";
            continue;
        }
        ASSERT_TRUE(failures.empty()) << failures[0].message().toStdString();
        ASSERT_NE(board, nullptr);
        ASSERT_TRUE(board->visible());
        const int n = *c.read;
        // Student 2 is index 1 in the bank and in Panel, but slot 2 for the tickets and for
        // bankLine.
        EXPECT_EQ(board->bank.countText(1), QString::number(n));

        // The tickets and the leaders' points are the number read.
        TicketDraw& draw = ticketDraw(*board);
        // A count below zero earns no tickets: -1 gives 0.
        EXPECT_EQ(draw.StudentList.ticketsOf(2), std::max(n, 0));
        Click(draw.ExitButton);
        settle();

        Click(board->Panel[1].Add1GREEN);
        board->ExitButton_Click();
        // The largest int stays as it is, both in the program and in this sum, where adding 1
        // would overflow. Otherwise 7 becomes 8 and -1 becomes 0.
        const int plus = n == std::numeric_limits<int>::max() ? n : n + 1;
        EXPECT_EQ(bankLine(2), QString::number(plus));
        EXPECT_EQ(bankLine(1), QStringLiteral("5")) << "the other students' lines stay";

        // Opening again makes the steps down start from the stored line. The board pointer is the
        // one found earlier, so this relies on the exit keeping that form alive.
        clickDock(&DockBar::BankButton);
        Click(board->Panel[1].Minus1RED);
        Click(board->Panel[1].Minus1RED);
        board->ExitButton_Click();
        // A step down stops at 0.
        const auto down = [](int count) { return count == 0 ? 0 : count - 1; };
        // From 7 the line goes 8, 7, 6; from 0 it goes 1, 0, 0, the second step down changing
        // nothing.
        EXPECT_EQ(bankLine(2), QString::number(down(down(plus))));
        EXPECT_TRUE(failures.empty());
    }
}

TEST_F(StoredCounts, ACategoryValueOpensTheGiveWindowOnlyAsAWholeNumberAndIsAddedAsOne)
{
    for (const CountText& c : kTexts) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        forms::close<GivePoints>();
        forms::close<BankBoard>();
        settle();
        failures.clear();
        writeRoster(kOne, namesOf(4), {QStringLiteral("10")});
        QStringList values = {QStringLiteral("1"), QStringLiteral("2"), text, QStringLiteral("4"),
                              QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")};
        SaveListFile(rosters::RosterFile(rosters::stem::GiveValues, kOne), values);
        clickDock(&DockBar::BankButton);
        BankBoard& board = forms::the<BankBoard>();
        ASSERT_TRUE(board.visible());
        // Taken once the board is up, because the value is refused only at the +1; whatever the
        // opening wrote does not count.
        const auto before = dataFiles();

        Click(board.Panel[0].Add1GREEN);

        GivePoints* give = forms::find<GivePoints>();
        if (!c.read) {
            const QString category = rosters::ReadRosterSlots(rosters::stem::GiveCategories, kOne)[2];
            expectRefused(rosters::RosterFile(rosters::stem::GiveValues, kOne),
                          QStringLiteral("line 3 (") + category + QLatin1Char(')'), text);
            EXPECT_TRUE(give == nullptr || !give->visible());
            EXPECT_EQ(dataFiles(), before) << "nothing written";
            // The count in memory must be untouched too, not just the files.
            EXPECT_EQ(board.bank.countText(0), QStringLiteral("10"));
            continue;
        }
        ASSERT_TRUE(failures.empty()) << failures[0].message().toStdString();
        ASSERT_NE(give, nullptr);
        Click(give->Category[3]);
        board.ExitButton_Click();
        // Summed as long long, since 10 + 2147483647 does not fit an int; the stored line is then
        // capped at 2147483647. A value of -1 takes the 10 down to 9.
        const long long sum = 10LL + *c.read;
        EXPECT_EQ(bankLine(1), QString::number(std::min<long long>(sum, std::numeric_limits<int>::max())));
    }
}

TEST_F(StoredCounts, AStationLimitOpensTheBoardOnlyAsAWholeNumberOfOneOrMore)
{
    const literacy::StationChoice& writing = literacy::StationNumber(5);
    const QString limitFile = literacy::LimitFile(kOne, writing);
    for (const CountText& c : kTexts) {
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE(c.text);
        forms::close<LiteracyBoard>();
        settle();
        failures.clear();
        writeRoster(kOne, namesOf(4));
        SaveListFile(limitFile, {text});
        const auto before = dataFiles();

        clickDock(&DockBar::LiteracyStations);

        LiteracyBoard* board = forms::find<LiteracyBoard>();
        // The limit's own rule decides here, so the rows "0" and "-1" take the refused branch.
        const std::optional<int> limit = limitRead(c);
        if (!limit) {
            expectRefused(limitFile, QStringLiteral("line 1"), text);
            EXPECT_TRUE(board == nullptr || !board->visible());
            EXPECT_EQ(dataFiles(), before) << "nothing written";
            continue;
        }
        ASSERT_TRUE(failures.empty()) << failures[0].message().toStdString();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->dayOfPicks.Station(5).Limit, *limit);
        Click(board->OptionsButton);
        TrackerOptions* options = forms::find<TrackerOptions>();
        ASSERT_NE(options, nullptr);
        // The box shows the number, not the stored text: " 7" and "007" both appear as 7.
        EXPECT_EQ(options->Station[5].LimitTXT.text(), QString::number(*limit));
    }
}

TEST_F(StoredCounts, AnEmptyLimitFileIsToldAsABadStudentCountIs)
{
    writeRoster(kOne, namesOf(4));
    writeBytes(literacy::LimitFile(kOne, literacy::StationNumber(2)), QByteArray());
    clickDock(&DockBar::LiteracyStations);
    ASSERT_EQ(failures.size(), 1U);
    EXPECT_TRUE(failures[0].message().contains(QStringLiteral("ReadToSomeomeLIMIT.txt is empty")))
        << failures[0].message().toStdString();
    // A board never made and a board made but hidden both give false; the first test keeps the
    // null pointer from being used.
    EXPECT_EQ(forms::find<LiteracyBoard>() && forms::find<LiteracyBoard>()->visible(), false);
}

} // namespace
} // namespace quillon::test
