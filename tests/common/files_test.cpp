// The list-file reader and writer, the whole-file readers, and the path rules.
#include "common/TextCodec.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QFile>
#include <array>
#include <csignal>
#include <sys/resource.h>

namespace quillon::test {
namespace {

// Checks the file functions against real bytes on disk, in a Scratch folder under the fixture's
// own folder. Reading tests put raw bytes down with writeBytes and compare what a loader gives.
// Writing tests save and then look at the raw bytes through bytesOf, since a round trip alone
// would not show which encoding or line end was chosen. The constructor makes the folder first,
// because saving into a missing one fails. The later tests turn to path lookup and refusal, and to
// the picture and sound calls that take the same kind of path.
class ListFiles : public ProgramFixture {
protected:
    ListFiles() { QDir(folder).mkpath(QStringLiteral("Scratch")); }
    const QString file = QStringLiteral("\\Scratch\\list.txt");
};

struct ReadCase {
    const char* name;
    QByteArray bytes;
    QStringList items;
};

// A line is trimmed first, and then one pair of quotes is dropped if it encloses all that is left.
// That order matters: blanks outside the quotes go while those inside stay. A final line break
// ends the last item and does not begin another, so one lone break is one empty item and no bytes
// at all are none.
TEST_F(ListFiles, ReadsOneItemPerLine)
{
    const std::vector<ReadCase> cases = {
        {"empty file", "", {}},
        {"one empty line", "\r\n", {QString()}},
        {"two lines", "first\r\nsecond\r\n", {"first", "second"}},
        {"last line without a break", "a\r\nb", {"a", "b"}},
        {"blanks around are dropped", "  Sam Lee  \r\n", {"Sam Lee"}},
        {"trailing blank of the new roster name", "NEW - Click To Add Students \r\n", {"NEW - Click To Add Students"}},
        {"quoted item loses its quotes", "\"Sam\"\r\n", {"Sam"}},
        {"blanks around the quotes are dropped, inside kept", "  \" Sam \"  \r\n", {" Sam "}},
        {"quoted commas and quotes stay", "\"Lee, \"Bo\"\"\r\n", {"Lee, \"Bo\""}},
        {"two quotes give the empty item", "\"\"\r\n", {""}},
        {"a lone quote is taken whole", "\"\r\n", {"\""}},
        {"text after a closing quote keeps the line whole", "\"Bud\" Jones\r\n", {"\"Bud\" Jones"}},
        {"text before an opening quote keeps the line whole", "Room \"12\"\r\n", {"Room \"12\""}},
        {"unclosed quote is taken whole", "\"Sam Lee\r\nnext\r\n", {"\"Sam Lee", "next"}},
        {"comma stays inside the item", "Smith, John\r\nPizza, milk\r\n", {"Smith, John", "Pizza, milk"}},
        {"bare LF line ends", "a\nb\n", {"a", "b"}},
        {"Windows-1252 accents and quotes", "Ren\xE9\r\n\x93Zo\xEB\x94\r\n", {QStringLiteral("René"), QStringLiteral("“Zoë”")}},
    };
    for (const ReadCase& c : cases) {
        writeBytes(file, c.bytes);
        EXPECT_EQ(LoadListFile(file), c.items) << c.name;
    }
}

// Bytes that are valid UTF-8 are read as UTF-8, and otherwise as Windows-1252, with or without a
// mark in front. The mark itself never reaches the first item. For example C3 A9 gives é, but a C3
// with nothing after it is not valid, so it is read as Ã.
TEST_F(ListFiles, ReadsWhatAnotherEditorSaved)
{
    // The literals are split after the mark because a hex escape takes in every hex digit that
    // follows: \xBF directly before 5 or C would be read as one longer escape.
    const std::vector<ReadCase> cases = {
        {"a byte-order mark before the first item", "\xEF\xBB\xBF" "5\r\n2\r\n", {"5", "2"}},
        {"only a byte-order mark", "\xEF\xBB\xBF", {}},
        {"old Mac line ends", "Ann\rBo\rCy\r", {"Ann", "Bo", "Cy"}},
        {"old Mac line ends, an empty line between", "Ann\r\rCy", {"Ann", "", "Cy"}},
        {"every kind of line end", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"UTF-8", "Chlo\xC3\xA9\r\n\xC5\x81ukasz\r\n", {QStringLiteral("Chloé"), QStringLiteral("Łukasz")}},
        {"UTF-8 after its mark", "\xEF\xBB\xBF" "Chlo\xC3\xA9\n", {QStringLiteral("Chloé")}},
        {"an emoji in UTF-8", "Ana \xF0\x9F\x98\x80\r\n", {QStringLiteral("Ana \U0001F600")}},
        {"a mark before Windows-1252", "\xEF\xBB\xBF" "Ren\xE9\r\n", {QStringLiteral("René")}},
        {"UTF-8 cut off at the end is Windows-1252", "Chlo\xC3", {QStringLiteral("ChloÃ")}},
        {"an overlong UTF-8 form is Windows-1252", "A\xC0\xAF", {QStringLiteral("AÀ¯")}},
    };
    for (const ReadCase& c : cases) {
        writeBytes(file, c.bytes);
        EXPECT_EQ(LoadListFile(file), c.items) << c.name;
    }
    // The readers of whole files too: a help text, a saved day.
    writeBytes(file, "\xEF\xBB\xBF" "Chlo\xC3\xA9\rAnn\r\nBo\n\r");
    // A lone CR becomes CR LF, while CR LF and a lone LF stay as they are. The closing LF CR is
    // therefore two breaks and comes out as LF CR LF.
    EXPECT_EQ(LoadWholeTextFile(file), QStringLiteral("Chloé\r\nAnn\r\nBo\n\r\n"));
    // The same two closing breaks seen as lines: the LF ends "Bo" and the CR ends an empty line,
    // which is the fourth item.
    EXPECT_EQ(LoadWholeLines(file), (QStringList{QStringLiteral("Chloé"), QStringLiteral("Ann"), QStringLiteral("Bo"), QString()}));
}

TEST_F(ListFiles, AFileLongerThanOneReadIsReadWhole)
{
    QStringList lines;
    QByteArray bytes;
    for (int i = 0; i < 5000; ++i) {
        lines.append(QStringLiteral("Student Number %1").arg(i));
        bytes += lines.last().toLatin1() + "\r\n";
    }
    // Guards the test itself: the 5000 lines come to 103890 bytes, well past 49152. If the lines
    // were made shorter, the file might no longer need several reads.
    ASSERT_GT(bytes.size(), 3 * 16384);
    writeBytes(file, bytes);
    EXPECT_EQ(LoadListFile(file), lines);
    // Sizes can be compared directly because the text is plain ASCII with CR LF ends, so each byte
    // gives one character and no break grows.
    EXPECT_EQ(LoadWholeTextFile(file).size(), bytes.size());
    // Around the first read's end: one byte short of filling it, filling it, one byte past.
    for (const qsizetype size : {16383, 16384, 16385}) {
        // All three cuts fall inside "Student Number 824", after 13, 14 or 15 of its characters.
        // None of them parts a CR from its LF, which would leave a lone CR and make the text one
        // character longer than the file.
        writeBytes(file, bytes.left(size));
        EXPECT_EQ(LoadWholeTextFile(file).size(), size);
    }
}

// Each item is put into the field in turn, so the last one stays. A file without items never
// touches the field.
TEST_F(ListFiles, SingleValueKeepsTheLastItemAndAnEmptyFileChangesNothing)
{
    forms::Field field(QStringLiteral("design"));
    int changes = 0;
    field.onChange = [&] { ++changes; };

    writeBytes(file, "");
    LoadListValue(file, field);
    EXPECT_EQ(field.text(), "design");
    EXPECT_EQ(changes, 0);

    writeBytes(file, "one\r\ntwo\r\n");
    LoadListValue(file, field);
    EXPECT_EQ(field.text(), "two");
    // The text goes from "design" to "one" and then to "two", so the handler runs for the passing
    // value as well.
    EXPECT_EQ(changes, 2) << "every item that changes the text runs the change handler";

    // Unlike the empty file above, this one holds a single empty item, and that clears the field.
    writeBytes(file, "\r\n");
    LoadListValue(file, field);
    EXPECT_EQ(field.text(), "");
}

TEST_F(ListFiles, SlotsPastTheLastItemKeepTheirValuesAndExtraItemsAreIgnored)
{
    std::array<forms::Field, 31> slots;
    // A filled slot lets the checks tell one that was left alone from one that was set to an empty
    // item.
    for (auto& slot : slots)
        slot.setText(QStringLiteral("before"));

    writeBytes(file, "a\r\nb\r\nc\r\n");
    LoadListSlots(file, slots);
    EXPECT_EQ(slots[0].text(), "a");
    EXPECT_EQ(slots[2].text(), "c");
    EXPECT_EQ(slots[3].text(), "before");
    EXPECT_EQ(slots[30].text(), "before");

    QByteArray longFile;
    for (int line = 1; line <= 33; ++line)
        longFile += (line == 5 ? QByteArray("Smith, John") : QByteArray::number(line)) + "\r\n";
    writeBytes(file, longFile);
    LoadListSlots(file, slots);
    EXPECT_EQ(slots[4].text(), "Smith, John");
    EXPECT_EQ(slots[5].text(), "6") << "a comma moves no later slot";
    EXPECT_EQ(slots[30].text(), "31");
}

// Every value takes exactly one line, so a break inside a value must not reach the file, where it
// would shift all later items. Each break becomes one blank, and CR LF counts as one break, not
// two.
TEST_F(ListFiles, WritesEveryValueWithCrLfInWindows1252)
{
    SaveListFile(file, {QStringLiteral("3"), QString(), QStringLiteral("Zoë, “Jo”"), QStringLiteral("two\r\nlines\nhere")});
    EXPECT_EQ(bytesOf(file), QByteArray("3\r\n\r\nZo\xEB, \x93Jo\x94\r\ntwo lines here\r\n"));

    // Saving no values still writes: the file stays and its former content is gone.
    SaveListFile(file, {});
    EXPECT_TRUE(QFile::exists(pathOf(file)));
    EXPECT_EQ(bytesOf(file), QByteArray());

    SaveListFile(file, {QStringLiteral("日本")});
    EXPECT_EQ(bytesOf(file), "\xEF\xBB\xBF" + QStringLiteral("日本\r\n").toUtf8()) << "characters the code page lacks";
}

// Windows-1252 is used only if the loader would read the same text back from it. "Ã©" would be
// stored as C3 A9, which reads as é, and "ï»¿" would be stored as the very bytes of the mark and
// be dropped. Both are in the code page and still have to go out as UTF-8.
TEST_F(ListFiles, WritesWindows1252WhereverItReadsBackAndUtf8AfterAMarkOtherwise)
{
    const QByteArray mark = "\xEF\xBB\xBF";
    const struct {
        const char* what;
        QString value;
        QByteArray bytes;
    } cases[] = {
        {"a letter of the code page", QStringLiteral("Chloé"), "Chlo\xE9\r\n"},
        {"a letter it lacks", QStringLiteral("Łukasz"), mark + "\xC5\x81ukasz\r\n"},
        {"an emoji", QStringLiteral("Ana \U0001F600"), mark + "Ana \xF0\x9F\x98\x80\r\n"},
        {"letters whose code-page bytes read as UTF-8", QStringLiteral("Ã©"), mark + "\xC3\x83\xC2\xA9\r\n"},
        {"letters whose code-page bytes are the mark", QStringLiteral("ï»¿5"), mark + "\xC3\xAF\xC2\xBB\xC2\xBF" "5\r\n"},
    };
    for (const auto& c : cases) {
        SaveListFile(file, {c.value, QStringLiteral("2")});
        // The second item shows that the mark stands once at the start of the file and not before
        // each line.
        EXPECT_EQ(bytesOf(file), c.bytes + "2\r\n") << c.what;
        EXPECT_EQ(LoadListFile(file), QStringList({c.value, QStringLiteral("2")})) << c.what;
        EXPECT_TRUE(IsStorableText(c.value)) << c.what;
    }
    // U+1F600 is held as the pair D83D DE00. The first half alone is no character and has no valid
    // UTF-8 form, so it could not be read back.
    EXPECT_FALSE(IsStorableText(QStringLiteral("Ana ") + QChar(0xD83D))) << "half of an emoji";

    // Another editor's UTF-8 file, saved again, is the program's own Windows-1252, every letter kept.
    writeBytes(file, mark + "Chlo\xC3\xA9\n\xC3\x89lodie\n");
    SaveListFile(file, LoadListFile(file));
    EXPECT_EQ(bytesOf(file), QByteArray("Chlo\xE9\r\n\xC9lodie\r\n"));
}

// The writer adds a pair of quotes only where the reader would otherwise take the value's own pair
// away. "Bud" in quotes gets a second pair, of which reading removes the outer one, while "Bud"
// Jones does not end in a quote and is stored as it stands.
TEST_F(ListFiles, WhatIsWrittenReadsBackTheSame)
{
    // Each value, the line it is stored as, and what reads back when that differs from the value.
    const struct {
        QString value;
        QByteArray line;
    } cases[] = {
        {QStringLiteral("Smith, John"), "Smith, John"},
        {QStringLiteral("René"), "Ren\xE9"},
        {QString(), ""},
        {QStringLiteral("-1"), "-1"},
        {QStringLiteral("\"Room 12\" Smith"), "\"Room 12\" Smith"},
        {QStringLiteral("\"Bud\" Jones"), "\"Bud\" Jones"},
        {QStringLiteral("\"Bud\""), "\"\"Bud\"\""},
        {QStringLiteral("\"\""), "\"\"\"\""},
        {QStringLiteral("\""), "\""},
        {QStringLiteral("Sam \"the\" Lee"), "Sam \"the\" Lee"},
        {QStringLiteral(" \"both\" "), "\" \"both\" \""},
    };
    QStringList values;
    QByteArray expected;
    for (const auto& c : cases) {
        values.append(c.value);
        expected += c.line + "\r\n";
    }
    SaveListFile(file, values);
    // The single E9 of René, followed by a line break, is not valid UTF-8. The file therefore
    // reads back as Windows-1252 and is written without a mark.
    EXPECT_EQ(bytesOf(file), expected);
    EXPECT_EQ(LoadListFile(file), values);

    // Saved again after a load, nothing changes: the next Save makes nothing permanent.
    SaveListFile(file, LoadListFile(file));
    EXPECT_EQ(bytesOf(file), expected);

    // Blanks around a value are written as they stand and dropped on reading, as always (the
    // cleared roster's class name ends in one).
    SaveListFile(file, {QStringLiteral("NEW - Click To Add Students "), QStringLiteral(" x\t")});
    EXPECT_EQ(bytesOf(file), QByteArray("NEW - Click To Add Students \r\n x\t\r\n"));
    EXPECT_EQ(LoadListFile(file), QStringList({QStringLiteral("NEW - Click To Add Students"), QStringLiteral("x")}));

    // Line breaks aside: they are written as blanks.
    SaveListFile(file, {QStringLiteral("two\nlines"), QStringLiteral("ends\r\n")});
    // "ends" was stored with a blank in place of its break, and trimming on reading removes that
    // blank.
    EXPECT_EQ(LoadListFile(file), QStringList({QStringLiteral("two lines"), QStringLiteral("ends")}));
}

// An empty slot is written as an empty line, which holds its position. Without the line for
// slots[1], "Cat.bmp" would be read back into the wrong slot.
TEST_F(ListFiles, SlotsAreWrittenOneLinePerSlotAndReadBack)
{
    std::array<forms::Field, 4> slots;
    slots[0].setText(QStringLiteral("\"Bud\" Jones"));
    slots[2].setText(QStringLiteral("Cat.bmp"));
    SaveListSlots(file, slots);
    EXPECT_EQ(bytesOf(file), QByteArray("\"Bud\" Jones\r\n\r\nCat.bmp\r\n\r\n"));

    std::array<forms::Field, 4> read;
    for (auto& slot : read)
        slot.setText(QStringLiteral("before"));
    LoadListSlots(file, read);
    // The empty lines overwrite "before" in the second and fourth slots. Only slots beyond the
    // last line keep what they had.
    EXPECT_EQ(SlotTexts(read), SlotTexts(slots));

    std::array<forms::Label, 2> captions;
    captions[1].setCaption(QStringLiteral("Zoë"));
    EXPECT_EQ(SlotTexts(captions), QStringList({QString(), QStringLiteral("Zoë")})) << "labels give their captions";
}

// A save that fails part-way must leave the earlier content complete, so the existing file may not
// be emptied or overwritten before the new bytes are all written.
TEST_F(ListFiles, AnInterruptedWriteLeavesTheOldFileWhole)
{
    SaveListFile(file, {QStringLiteral("kept")});
    // The disk refuses the write part-way: file size limited to a few bytes.
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Passing the size limit raises SIGXFSZ, which ends the process by default. Ignoring it first
    // makes the write return an error instead, which the saver can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Starting from a copy keeps the hard limit as it was. Only the soft limit is lowered, so the
    // process may raise it again afterwards.
    rlimit tiny = previous;
    tiny.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &tiny);
    bool failed = false;
    try {
        SaveListFile(file, {QStringLiteral("a much longer value than the limit allows")});
    } catch (const Failure& failure) {
        // Only a failure that names writing as its action counts. One told as another action
        // leaves this false and the test fails.
        failed = failure.action() == Failure::Action::Write;
    }
    // The limit holds for the whole process, so it is lifted before the checks below, which may
    // themselves have output to write.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(failed) << "the failed write is reported";
    EXPECT_EQ(bytesOf(file), QByteArray("kept\r\n"));
    EXPECT_EQ(QDir(folder + QStringLiteral("/Scratch")).entryList(QDir::Files), QStringList{QStringLiteral("list.txt")})
        << "no half-written file is left beside it";
}

// A missing file or folder throws from the plain loaders. LoadListFileIfPresent gives no value for
// either, and this must stay distinct from the empty list that an existing empty file gives.
TEST_F(ListFiles, MissingFilesAndFoldersFailAndNothingIsCreated)
{
    EXPECT_THROW(LoadListFile(QStringLiteral("\\Scratch\\absent.txt")), Failure);
    try {
        LoadListFile(QStringLiteral("\\NoSuchFolder\\x.txt"));
        // Reached only if nothing was thrown. Without it, a load that wrongly succeeded would skip
        // the catch block and pass.
        ADD_FAILURE() << "a file in a missing folder was read";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.reason(), QStringLiteral("there is no folder NoSuchFolder"));
    }
    EXPECT_FALSE(LoadListFileIfPresent(QStringLiteral("\\Scratch\\absent.txt")).has_value());
    EXPECT_FALSE(LoadListFileIfPresent(QStringLiteral("\\NoSuchFolder\\x.txt")).has_value());
    writeBytes(file, "");
    EXPECT_EQ(LoadListFileIfPresent(file), std::optional<QStringList>(QStringList()))
        << "an empty file is there, with no items";
    EXPECT_THROW(LoadWholeTextFile(QStringLiteral("\\Scratch\\absent.txt")), Failure);
    EXPECT_THROW(SaveListFile(QStringLiteral("\\NoSuchFolder\\x.txt"), {QStringLiteral("1")}), Failure);
    EXPECT_FALSE(QDir(folder + QStringLiteral("/NoSuchFolder")).exists());
}

// A folder where a data file or picture should be is there but cannot be read: told, never an
// empty list or a blank picture.
TEST_F(ListFiles, AFolderInAFilesPlaceFailsToBeRead)
{
    // mkpath makes folders whatever their names look like, so these two carry the names of files.
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("Scratch/list.txt")));
    ASSERT_TRUE(QDir(folder).mkpath(QStringLiteral("Scratch/Face.bmp")));
    for (const QString& relative : {QStringLiteral("\\Scratch\\list.txt"), QStringLiteral("\\scratch\\LIST.TXT")}) {
        EXPECT_THROW(LoadListFile(relative), Failure) << qPrintable(relative);
        // Being unreadable is not being absent: the call that gives no value for a missing file
        // throws here.
        EXPECT_THROW(LoadListFileIfPresent(relative), Failure) << qPrintable(relative);
    }
    try {
        LoadPictureFile(QStringLiteral("\\Scratch\\Face.bmp"));
        ADD_FAILURE() << "a folder was read as a picture";
    } catch (const Failure& failure) {
        EXPECT_TRUE(failure.reason().startsWith(QStringLiteral("it cannot be read"))) << qPrintable(failure.reason());
    }
}

TEST_F(ListFiles, WholeTextKeepsLineBreaksAndWholeLinesKeepCommas)
{
    writeBytes(file, "Smith, John  \r\n\"Q\"\r\n");
    EXPECT_EQ(LoadWholeTextFile(file), QStringLiteral("Smith, John  \r\n\"Q\"\r\n"));
    // Unlike LoadListFile, this keeps trailing blanks and enclosing quotes.
    EXPECT_EQ(LoadWholeLines(file), QStringList({QStringLiteral("Smith, John  "), QStringLiteral("\"Q\"")}));
    writeBytes(file, "");
    EXPECT_EQ(LoadWholeTextFile(file), QString());
}

TEST_F(ListFiles, PathsAreFoundWhateverTheirLetterCase)
{
    // The file's name on disk mixes upper and lower case, so no request below matches it letter
    // for letter.
    writeBytes(QStringLiteral("\\Scratch\\NameBackBirthday.txt"), "x\r\n");
    EXPECT_EQ(LoadListFile(QStringLiteral("\\SCRATCH\\namebackBIRTHDAY.TXT")), QStringList{QStringLiteral("x")});
    EXPECT_EQ(LoadListFileIfPresent(QStringLiteral("\\scratch\\NAMEBACKbirthday.txt")),
              std::optional<QStringList>(QStringList{QStringLiteral("x")}));
    EXPECT_EQ(LoadListFile(QStringLiteral("\\\\Scratch\\\\NameBackBirthday.txt")), QStringList{QStringLiteral("x")})
        << "a doubled backslash names the same place";
    // Writing through another spelling replaces the existing file rather than adding a twin.
    SaveListFile(QStringLiteral("\\scratch\\NAMEBACKBIRTHDAY.txt"), {QStringLiteral("y")});
    EXPECT_EQ(QDir(folder + QStringLiteral("/Scratch")).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(bytesOf(QStringLiteral("\\Scratch\\NameBackBirthday.txt")), QByteArray("y\r\n"));
}

TEST_F(ListFiles, PathsLeavingTheProgramFolderAreRefused)
{
    // This file really exists, so the refused paths that would lead to it if cut at their NUL
    // cannot fail merely because nothing is there.
    writeBytes(QStringLiteral("\\Scratch\\x.txt"), "x\r\n");
    const QString nul(QChar(0));
    const QStringList refused = {
        QStringLiteral("\\..\\outside.txt"), QStringLiteral("\\Scratch\\..\\..\\x.txt"),
        QStringLiteral("C:\\Windows\\win.ini"), QStringLiteral("\\.\\x.txt"), QStringLiteral("\\"),
        // A control character in any part: the system would read a NUL as the end of the name.
        QStringLiteral("\\Scratch\\") + nul, QStringLiteral("\\Scratch\\x.txt") + nul,
        QStringLiteral("\\Scratch") + nul + QStringLiteral("\\x.txt"), nul + QStringLiteral("\\Scratch\\x.txt"),
        QStringLiteral("\\Scratch\\x\n.txt"), QStringLiteral("\\Scratch\\x\t.txt"), QStringLiteral("\\Scratch\\x\x7f.txt"),
        QStringLiteral("\\Scratch\\x\u0085.txt"),
    };
    for (const QString& path : refused) {
        // NewOrExisting allows a file that is not there yet, so a throw here comes from the shape
        // of the path and not from its absence.
        EXPECT_THROW(ResolvePath(path, PathUse::NewOrExisting), Failure) << qPrintable(path);
        EXPECT_THROW(ResolvePath(path), Failure) << qPrintable(path);
        EXPECT_FALSE(FindPath(path).has_value()) << qPrintable(path);
        EXPECT_THROW(LoadListFile(path), Failure) << qPrintable(path);
        // The calls that may answer "not there" treat a refused path as absent, while the others
        // throw.
        EXPECT_FALSE(LoadListFileIfPresent(path).has_value()) << qPrintable(path);
        EXPECT_THROW(SaveListFile(path, {QStringLiteral("1")}), Failure) << qPrintable(path);
        EXPECT_THROW(LoadPictureFile(path), Failure) << qPrintable(path);
    }
    // The saves above tried to write "1". Finding "x" still here shows that none of them reached
    // this file, for instance through the path with a NUL at its end.
    EXPECT_EQ(LoadListFile(QStringLiteral("\\Scratch\\x.txt")), QStringList{QStringLiteral("x")});
}

TEST_F(ListFiles, PicturesLoadInAnyLetterCaseAndAMissingOneFails)
{
    const QString picture = QStringLiteral("\\Scratch\\Blue.bmp");
    // Width and height differ so that swapping them would show.
    QImage image(12, 7, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(pathOf(picture), "BMP"));

    const Picture loaded = LoadPictureFile(QStringLiteral("\\scratch\\BLUE.BMP"));
    EXPECT_EQ(loaded.pixmap().size(), QSize(12, 7));
    // The picture keeps the path as the caller spelled it, not the name found on disk.
    EXPECT_EQ(loaded.path, QStringLiteral("\\scratch\\BLUE.BMP"));
    EXPECT_THROW(LoadPictureFile(QStringLiteral("\\Scratch\\Absent.bmp")), Failure);
    writeBytes(QStringLiteral("\\Scratch\\NotAPicture.bmp"), "hello");
    EXPECT_THROW(LoadPictureFile(QStringLiteral("\\Scratch\\NotAPicture.bmp")), Failure);
}

TEST_F(ListFiles, SoundsPlayByPathAndAMissingOnePlaysTheDefault)
{
    // Four bytes are no playable sound, but only the file that gets chosen is checked here.
    writeBytes(QStringLiteral("\\Scratch\\Chime.WAV"), "RIFF");
    PlaySoundFile(QStringLiteral("\\scratch\\chime.wav"));
    PlaySoundFile(QStringLiteral("\\Scratch\\Chime"));
    PlaySoundFile(QStringLiteral("\\Scratch\\Absent.WAV"));
    // A path leading out of the folder is handled like a missing sound: the default plays and
    // nothing is thrown.
    PlaySoundFile(QStringLiteral("\\..\\Absent.WAV"));
    ASSERT_EQ(played.size(), 4u);
    EXPECT_EQ(played[0].file, pathOf(QStringLiteral("\\Scratch\\Chime.WAV")));
    EXPECT_EQ(played[1].file, pathOf(QStringLiteral("\\Scratch\\Chime.WAV"))) << "a path without extension tries .WAV";
    EXPECT_EQ(played[2].file, kDefaultSound);
    EXPECT_EQ(played[3].file, kDefaultSound);
    StopAllSound();
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(failures.empty());
}

} // namespace
} // namespace quillon::test
