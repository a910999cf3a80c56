// The windows' letters are the program's own face, whatever fonts the machine has.
#include "forms/Units.h"
#include "support/TestProgram.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quillon::test {
namespace {

// Every face the designs ask for (names on tiles are bold "Arial") is drawn in Liberation Sans.
TEST(ProgramFonts, TheDesignsFacesAreLiberationSans)
{
    const struct {
        const char* family;
        bool bold;
        bool italic;
    } faces[] = {{"Arial", false, false}, {"Arial", true, false}, {"Arial", false, true},
                 {"Arial", true, true},   {"MS Sans Serif", false, false}};
    for (const auto& f : faces) {
        SCOPED_TRACE(testing::Message() << f.family << (f.bold ? " bold" : "") << (f.italic ? " italic" : ""));
        const QFontInfo shown(forms::DesignFont(QString::fromLatin1(f.family), 14, f.bold, f.italic));
        EXPECT_EQ(shown.family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(shown.bold(), f.bold);
        EXPECT_EQ(shown.italic(), f.italic);
    }
}

// On a machine whose only fonts are DejaVu's, matching "Liberation Sans" by name finds a serif
// face: the test above, run there, still finds the program's own.
TEST(ProgramFonts, AMachineWithOnlyDejaVuFontsDrawsTheSameFace)
{
    const QString dejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu");
    if (!QFile::exists(dejaVu))
        GTEST_SKIP() << "no DejaVu fonts here";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile config(dir.filePath(QStringLiteral("fonts.conf")));
    ASSERT_TRUE(config.open(QIODevice::WriteOnly));
    config.write(QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                                "<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                     .arg(dejaVu, dir.filePath(QStringLiteral("cache")))
                     .toUtf8());
    config.close();

    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=ProgramFonts.TheDesignsFacesAreLiberationSans")});
    ASSERT_TRUE(run.waitForFinished(120000));
    const QString said = QString::fromUtf8(run.readAll());
    EXPECT_EQ(run.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("[  PASSED  ] 1 test"))) << said.toStdString();
}

} // namespace
} // namespace quillon::test
