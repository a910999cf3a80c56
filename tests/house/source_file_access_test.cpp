// Only src/common touches files: every other folder reads, writes, renames and removes them
// through common's facilities, so every write is the one writer's (synced, atomic, its
// temporaries known to the start-up step) and every read follows the path rules.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString kSourceDir = QStringLiteral(QUILLON_SOURCE_DIR "/src");

// What opens, writes, renames, removes or lists a file or folder by itself.
const QRegularExpression& fileAccess()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"re(\b(QFile|QSaveFile|QTemporaryFile|QTemporaryDir|QLockFile|QSettings|QDir|QDirIterator|QFileInfo|)re"
        R"re(QImageReader|QImageWriter|QPdfWriter|QMovie|[io]?fstream|FILE)\b)re"
        R"re(|\bstd::(rename|remove|tmpfile)\b|::(rename|remove|unlink|open|creat|mkdir|rmdir)\s*\()re"
        R"re(|\b(fopen|freopen|workbook_new\w*|setOutputFileName|mkpath|removeRecursively)\s*\()re"
        R"re(|[.>]\s*(save|load)\s*\()re"));
    return pattern;
}

// The source as the compiler reads it, without comments and string literals, so a comment
// that names a class is no use of it.
QString codeOnly(const QString& text)
{
    static const QRegularExpression noise(
        QStringLiteral(R"re(//[^\n]*|/\*.*?\*/|"(\\.|[^"\\\n])*")re"), QRegularExpression::DotMatchesEverythingOption);
    QString code = text;
    return code.replace(noise, QStringLiteral(" "));
}

QStringList fileAccessIn(const QString& text)
{
    QStringList found;
    const QStringList lines = codeOnly(text).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        if (line.contains(fileAccess()))
            found << line.trimmed();
    }
    return found;
}

TEST(SourceFileAccess, TheScanFindsEachWayOfTouchingAFile)
{
    const char* touching[] = {
        "QFile file(path);",
        "QFile::remove(path);",
        "QSaveFile out(ResolvePath(relative));",
        "QTemporaryFile partial(folder);",
        "std::rename(a, b);",
        "::unlink(name);",
        "FILE* f = fopen(name, \"wb\");",
        "std::ofstream out(name);",
        "image.save(path, \"BMP\");",
        "pixmap->load(path);",
        "lxw_workbook* book = workbook_new(name);",
        "QDir(folder).mkpath(rest);",
        "QFileInfo::exists(path)",
    };
    for (const char* line : touching)
        EXPECT_FALSE(fileAccessIn(QString::fromLatin1(line)).isEmpty()) << line;

    const char* clean[] = {
        "SaveListFile(relative, values);",
        "SaveBatch({{kMealsFile, SlotTexts(meals)}});",
        "// written through QSaveFile once, no longer",
        "throw Failure(Failure::Action::Write, relative, QStringLiteral(\"fopen failed\"));",
        "QFileDevice::Permissions permissions;",
        "SaveBitmapFile(relative, picture);",
    };
    for (const char* line : clean)
        EXPECT_TRUE(fileAccessIn(QString::fromLatin1(line)).isEmpty()) << line;
}

TEST(SourceFileAccess, NoFileOutsideCommonTouchesAFileItself)
{
    QStringList touching;
    QDirIterator it(
        kSourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    int scanned = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(kSourceDir).relativeFilePath(path);
        if (relative.startsWith(QLatin1String("common/")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << relative.toStdString();
        ++scanned;
        for (const QString& line : fileAccessIn(QString::fromUtf8(file.readAll())))
            touching << relative + QStringLiteral(": ") + line;
    }
    EXPECT_GT(scanned, 0) << "the sources were found";
    EXPECT_TRUE(touching.isEmpty()) << touching.join(QLatin1Char('\n')).toStdString();
}

} // namespace
