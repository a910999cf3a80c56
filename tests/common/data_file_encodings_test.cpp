// Data files as other editors save them, read through the windows that use them: UTF-16 either
// way round behind its mark (a "Unicode" save), UTF-8 with and without its mark, Windows-1252;
// files that hold no text are told, naming the file. What the program writes back is its own one
// form, the whole file in one encoding.
#include "app/DockBar.h"
#include "support/bank_fixture.h"
#include "common/TextCodec.h"
#include "literacy/LiteracyLaunch.h"
#include "literacy/LiteracyBoard.h"
#include "literacy/TrackerFiles.h"

#include <QStringEncoder>

#include <span>

namespace quillon::test {
namespace {

const QString kOne = QStringLiteral("1");
// The fixture's clock stands on a Sunday.
const QString kToday = QStringLiteral("Sunday");
constexpr int kWordWorkStation = 4;

QByteArray encoded(QStringConverter::Encoding encoding, const QString& text)
{
    return QStringEncoder(encoding).encode(text);
}

struct Encoding {
    const char* name;
    std::function<QByteArray(const QString& text)> bytes;
};

const Encoding kEncodings[] = {
    {"UTF-16 LE with its mark", [](const QString& t) { return "\xFF\xFE" + encoded(QStringConverter::Utf16LE, t); }},
    {"UTF-16 BE with its mark", [](const QString& t) { return "\xFE\xFF" + encoded(QStringConverter::Utf16BE, t); }},
    {"UTF-8 with its mark", [](const QString& t) { return "\xEF\xBB\xBF" + t.toUtf8(); }},
    {"UTF-8", [](const QString& t) { return t.toUtf8(); }},
    {"Windows-1252", [](const QString& t) { return EncodeWindows1252(t); }},
};

// Bytes that are no text, whatever the file should have held.
const struct {
    const char* name;
    QByteArray bytes;
} kNoText[] = {
    {"NUL-filled", QByteArray(96, '\0')},
    {"binary junk", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\0\x10\xFE\xED\xFA\xCE\x07", 25)},
    {"UTF-16 without its mark", encoded(QStringConverter::Utf16LE, QStringLiteral("Chlo\u00E9\r\nAna\r\n"))},
    {"UTF-16 cut in a character", QByteArray("\xFF\xFE" "A\0n\0a", 7)},
    {"UTF-16 with half an emoji", QByteArray("\xFF\xFE" "A\0\x3D\xD8\r\0\n\0", 10)},
};

const QStringList kNames = {QStringLiteral("Chlo\u00E9"), QStringLiteral("Zo\u00EB \u201CJo\u201D"), QStringLiteral("Ana")};

QString crLfText(const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

class DataFileEncodings : public BankFixture {
protected:
    // The failure told about `relative`, with the step it stopped; the test fails when there is none.
    void expectToldNotText(const QString& relative)
    {
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].failure.file().compare(relative, Qt::CaseInsensitive), 0) << qPrintable(failures[0].message());
        EXPECT_TRUE(failures[0].message().contains(QStringLiteral("is not a text file"))) << qPrintable(failures[0].message());
        failures.clear();
    }

    LiteracyBoard& literacyBoard()
    {
        forms::Dispatch(forms::EventSource{}, [] { OpenLiteracyOnRosterInUse(QStringLiteral("1")); });
        return forms::the<LiteracyBoard>();
    }

    void closeAll()
    {
        forms::Registry::instance().reset();
        settle();
    }
};

TEST_F(DataFileEncodings, ARosterShowsItsNamesInEveryEncodingAndNoTextIsTold)
{
    const QString names = rosters::RosterFile(rosters::stem::Names, kOne);
    for (const Encoding& encoding : kEncodings) {
        SCOPED_TRACE(encoding.name);
        writeRoster(kOne, kNames);
        writeBytes(names, encoding.bytes(crLfText(kNames)));
        BankBoard& board = boardOn(kOne);
        ASSERT_TRUE(board.visible());
        for (int slot = 1; slot <= 3; ++slot)
            EXPECT_EQ(panelOf(board, slot).StudentLBL.caption(), kNames[slot - 1]);
        EXPECT_TRUE(failures.empty());
        closeAll();
    }
    for (const auto& noText : kNoText) {
        SCOPED_TRACE(noText.name);
        writeRoster(kOne, kNames);
        writeBytes(names, noText.bytes);
        const BankBoard& board = boardOn(kOne);
        expectToldNotText(names);
        EXPECT_FALSE(board.visible()) << "no names shown";
        EXPECT_EQ(bytesOf(names), noText.bytes);
        closeAll();
    }
}

TEST_F(DataFileEncodings, ABankCountFileInEveryEncodingTakesAPointAndIsWrittenInTheProgramsOwnForm)
{
    const QString counts = rosters::RosterFile(rosters::stem::BankAccount, kOne);
    QStringList held = padded({QStringLiteral("5"), QStringLiteral("12"), QStringLiteral("0")}, QStringLiteral("0"));
    QStringList afterPoint = held;
    afterPoint[1] = QStringLiteral("13");
    for (const Encoding& encoding : kEncodings) {
        SCOPED_TRACE(encoding.name);
        writeRoster(kOne, kNames);
        SaveListFile(rosters::RosterFile(QStringLiteral("PointMenuOnorOff"), kOne), {QStringLiteral("OFF")});
        writeBytes(counts, encoding.bytes(crLfText(held)));
        BankBoard& board = boardOn(kOne);
        ASSERT_TRUE(board.visible());
        EXPECT_EQ(board.bank.countText(1), QStringLiteral("12"));
        Click(board.Panel[1].Add1GREEN);
        Click(board.ExitButton);
        settle();
        EXPECT_EQ(bytesOf(counts), EncodeWindows1252(crLfText(afterPoint)));
        EXPECT_TRUE(failures.empty());
        closeAll();
    }
    for (const auto& noText : kNoText) {
        SCOPED_TRACE(noText.name);
        writeRoster(kOne, kNames);
        writeBytes(counts, noText.bytes);
        const BankBoard& board = boardOn(kOne);
        expectToldNotText(counts);
        EXPECT_FALSE(board.visible());
        forms::the<DockBar>().ExitButton_Click();
        settle();
        EXPECT_EQ(bytesOf(counts), noText.bytes) << "a file that cannot be read is never written over";
        closeAll();
    }
}

TEST_F(DataFileEncodings, APickAddedToAPickFileInEveryEncodingKeepsTheFileWholeInOneEncoding)
{
    const QString picks = literacy::PickFile(kOne, 2, kToday);
    const QStringList before = {QStringLiteral("Writing"), QStringLiteral("Read To Someone")};
    for (const Encoding& encoding : kEncodings) {
        SCOPED_TRACE(encoding.name);
        WriteRoster(1, {.names = kNames});
        literacy::SavePicks(kOne, 2, kToday, {});
        writeBytes(picks, encoding.bytes(crLfText(before)));
        LiteracyBoard& board = literacyBoard();
        ASSERT_TRUE(board.visible());
        EXPECT_EQ(board.dayOfPicks.StudentChoices[1], before);
        Click(board.StudentNameLBL[1]);
        Click(board.Station[kWordWorkStation].Banner);
        EXPECT_EQ(bytesOf(picks), EncodeWindows1252(crLfText(before + QStringList{QStringLiteral("Word Work")})));
        EXPECT_TRUE(failures.empty());
        closeAll();
    }
    for (const auto& noText : kNoText) {
        SCOPED_TRACE(noText.name);
        WriteRoster(1, {.names = kNames});
        writeBytes(picks, noText.bytes);
        const LiteracyBoard& board = literacyBoard();
        expectToldNotText(picks);
        EXPECT_FALSE(board.visible());
        EXPECT_EQ(bytesOf(picks), noText.bytes);
        closeAll();
    }
}

// A pick file another editor saved as UTF-16 with a letter the code page lacks: the program's
// other form, UTF-8 behind its mark, holds the whole file, the old picks and the new.
TEST_F(DataFileEncodings, AUtf16FileWithALetterTheCodePageLacksIsWrittenWholeAsUtf8)
{
    const QString picks = literacy::PickFile(kOne, 1, kToday);
    const QStringList before = {QStringLiteral("\u0141ukasz's own"), QStringLiteral("Writing")};
    WriteRoster(1, {.names = kNames});
    writeBytes(picks, kEncodings[0].bytes(crLfText(before)));
    LiteracyBoard& board = literacyBoard();
    Click(board.StudentNameLBL[0]);
    Click(board.Station[kWordWorkStation].Banner);
    EXPECT_EQ(bytesOf(picks), "\xEF\xBB\xBF" + crLfText(before + QStringList{QStringLiteral("Word Work")}).toUtf8());
    EXPECT_TRUE(failures.empty());
}

// A value that starts with U+FEFF (the mark's character, pasted in) is a character like any
// other: it survives a save and a read, first in its file or after another such mark.
TEST_F(DataFileEncodings, AValueThatBeginsWithTheMarksCharacterSurvivesASaveAndARead)
{
    const QString file = rosters::RosterFile(rosters::stem::ClassName, kOne);
    const QString mark(QChar(0xFEFF));
    for (const QStringList& values : {QStringList{mark + QStringLiteral("Room 12")}, QStringList{mark + mark + QStringLiteral("x"), mark},
                                      QStringList{QStringLiteral("\u0141"), mark + QStringLiteral("y")}}) {
        SaveListFile(file, values);
        EXPECT_EQ(LoadListFile(file), values);
    }
    // Another editor's file behind its mark (UTF-16 either way round, UTF-8) whose first value
    // starts with the character.
    for (const Encoding& encoding : std::span(kEncodings).first(3)) {
        writeBytes(file, encoding.bytes(crLfText({mark + QStringLiteral("Room 12")})));
        EXPECT_EQ(LoadListFile(file), QStringList{mark + QStringLiteral("Room 12")}) << encoding.name;
    }
}

} // namespace
} // namespace quillon::test
