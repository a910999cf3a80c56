// Every whole file path that the program's source names as a literal exists in the generated
// program folder (letter case ignored, as the program's resolver does), and every design
// picture that a window asks for by a literal name is in design.rcc.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <gtest/gtest.h>

namespace {

const QString kSourceDir = QStringLiteral(QUILLON_SOURCE_DIR "/src");
const QString kProgramDir = QStringLiteral(QUILLON_BUILT_PROGRAM_DIR);

struct SourceFile {
    QString path;
    QString text;
};

QList<SourceFile> sources() {
    QList<SourceFile> files;
    QDirIterator it(kSourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly)) files.append({f.fileName(), QString::fromUtf8(f.readAll())});
    }
    return files;
}

// The program's relative paths in C++ literals: "\\ResourceFiles\\...", "\\SoundEffects\\...",
// "\\StudentRosters\\...", "\\TrackerSettings\\..." and sounds in the program folder's root.
QStringList literalPaths(const QString& text) {
    static const QRegularExpression literal(QStringLiteral(
        R"re("((?:\\\\(?:ResourceFiles|SoundEffects|StudentRosters|TrackerSettings)\\\\[^"]*)|\\\\[A-Za-z0-9_ -]+\.[Ww][Aa][Vv])")re"));
    QStringList paths;
    for (auto it = literal.globalMatch(text); it.hasNext();) paths << it.next().captured(1).replace(QLatin1String("\\\\"), QLatin1String("/"));
    return paths;
}

// Literals that name a whole file: they end in an extension. A sound named without one is
// played with ".WAV" added, so it is checked that way.
QString wholeFile(const QString& path) {
    static const QRegularExpression extension(QStringLiteral("\\.[A-Za-z0-9]{2,4}$"));
    if (extension.match(path).hasMatch()) return path;
    if (path.startsWith(QLatin1String("/SoundEffects/")) && !path.endsWith(QLatin1Char('/'))) return path + QStringLiteral(".WAV");
    return {};
}

QSet<QString> treeLowerCase() {
    QSet<QString> files;
    QDirIterator it(kProgramDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) files.insert(QLatin1Char('/') + QDir(kProgramDir).relativeFilePath(it.next()).toLower());
    return files;
}

TEST(SourcePaths, LiteralPathsFindTheirPattern) {
    EXPECT_EQ(literalPaths(QStringLiteral(R"(x = QStringLiteral("\\ResourceFiles\\DockWendle\\DockBackGREY4.bmp");)")),
              QStringList{QStringLiteral("/ResourceFiles/DockWendle/DockBackGREY4.bmp")});
    EXPECT_EQ(literalPaths(QStringLiteral(R"(PlaySoundFile("\\chaching.WAV"))")), QStringList{QStringLiteral("/chaching.WAV")});
    EXPECT_EQ(wholeFile(QStringLiteral("/StudentRosters/Roster")), QString());
    EXPECT_EQ(wholeFile(QStringLiteral("/SoundEffects/Attendance_Saved")), QStringLiteral("/SoundEffects/Attendance_Saved.WAV"));
    // A comment spells a path with single backslashes; it is no literal of the program.
    EXPECT_TRUE(literalPaths(QStringLiteral(R"(// reads "\StudentRosters\RosterNumber.txt")")).isEmpty());
}

TEST(SourcePaths, EveryLiteralFileExistsInTheProgramFolder) {
    const QSet<QString> tree = treeLowerCase();
    ASSERT_FALSE(tree.isEmpty()) << "the program folder has not been generated";
    QStringList missing;
    for (const SourceFile& file : sources())
        for (const QString& path : literalPaths(file.text))
            if (const QString whole = wholeFile(path); !whole.isEmpty() && !tree.contains(whole.toLower()))
                missing << QStringLiteral("%1 names %2").arg(QDir(kSourceDir).relativeFilePath(file.path), whole);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

// A window is built as forms::Form(QStringLiteral("<Window>")) and asks for its design pictures
// with design(QStringLiteral("Name")) or placeDesigned(parent, QStringLiteral("Name"), ...),
// design(QStringLiteral("Name%1")) or
// design(QStringLiteral("Name") + ...): the picture :/design/<Window>/<Name>.pixels (any number for
// %1, anything after a "+") must be in design.rcc for one of the windows the file names (by
// Form(...) or by any literal that is a window's name). Files that name no window are skipped.
TEST(SourcePaths, EveryDesignPictureAWindowNamesIsInTheResource) {
    const QString root = QStringLiteral("/sourcepathstest");
    ASSERT_TRUE(QResource::registerResource(kProgramDir + QStringLiteral("/design.rcc"), root));
    static const QRegularExpression form(QStringLiteral(R"re(\bForm\(QStringLiteral\("([A-Za-z0-9_]+)"\)\))re"));
    static const QRegularExpression call(QStringLiteral(
        R"re(\b(?:design\(|placeDesigned\([^,;]*,\s*)(?:QStringLiteral\()?"([^"]+)"\)?\s*(\+)?)re"));
    static const QRegularExpression literal(QStringLiteral(R"re("([A-Za-z0-9_]+)")re"));
    const QStringList folders = QDir(QLatin1Char(':') + root + QStringLiteral("/design")).entryList(QDir::Dirs);
    QStringList missing;
    for (const SourceFile& file : sources()) {
        QStringList windows;
        for (auto it = form.globalMatch(file.text); it.hasNext();) windows << it.next().captured(1);
        // A window named through a table of several windows: any literal that names a window.
        for (auto it = literal.globalMatch(file.text); it.hasNext();)
            if (const QString word = it.next().captured(1); folders.contains(word) && !windows.contains(word)) windows << word;
        if (windows.isEmpty()) continue;
        QStringList present;
        for (const QString& window : windows) present << QDir(QLatin1Char(':') + root + QStringLiteral("/design/") + window).entryList();
        for (auto it = call.globalMatch(file.text); it.hasNext();) {
            const auto match = it.next();
            // A name followed by "+" is the first piece of a built name: any ending will do.
            const QString name = match.captured(1) + (match.captured(2).isEmpty() ? QString() : QStringLiteral("%0"));
            QStringList pieces = name.split(QRegularExpression(QStringLiteral("%\\d")));
            for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
            const QRegularExpression wanted(QLatin1Char('^') + pieces.join(QStringLiteral(".+")) + QStringLiteral("\\.pixels$"));
            if (present.filter(wanted).isEmpty())
                missing << QStringLiteral(":/design/%1/%2.pixels").arg(windows.join(QLatin1Char('|')), name);
        }
    }
    QResource::unregisterResource(kProgramDir + QStringLiteral("/design.rcc"), root);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
