// The layers of the source: common <- forms <- rosters <- each tool <- app. A folder includes
// only from itself and the layers beneath it; a tool includes another tool only where the build
// links it to that tool (src/CMakeLists.txt names each such use). A file's layer is the folder
// beneath src/ that holds it, however deep: src/common/modules is common.
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString kSourceDir = QStringLiteral(QUILLON_SOURCE_DIR "/src");

int layerOf(const QString& folder)
{
    static const QMap<QString, int> layers{{QStringLiteral("common"), 0}, {QStringLiteral("forms"), 1},
                                           {QStringLiteral("rosters"), 2}, {QStringLiteral("app"), 4}};
    return layers.value(folder, 3); // every other folder is a tool
}

// The tools a tool opens, as src/CMakeLists.txt links them.
bool toolUses(const QString& folder, const QString& used)
{
    static const QMultiMap<QString, QString> uses{{QStringLiteral("attendance"), QStringLiteral("birthdays")},
                                                  {QStringLiteral("rewards"), QStringLiteral("bank")}};
    return uses.contains(folder, used);
}

TEST(Layering, NoFolderIncludesFromAboveOrFromAnotherTool)
{
    static const QRegularExpression include(QStringLiteral(R"re(^#include "([a-z]+)/[^"]+")re"),
                                            QRegularExpression::MultilineOption);
    QStringList upward;
    QDirIterator it(kSourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString relative = QDir(kSourceDir).relativeFilePath(file.fileName());
        const QString folder = relative.section(QLatin1Char('/'), 0, 0);
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = include.globalMatch(text); match.hasNext();) {
            const QString used = match.next().captured(1);
            const bool below = layerOf(used) < layerOf(folder);
            if (used != folder && !below && !toolUses(folder, used))
                upward << QStringLiteral("%1 includes %2").arg(relative, used);
        }
    }
    EXPECT_TRUE(upward.isEmpty()) << upward.join(QLatin1Char('\n')).toStdString();
}

} // namespace
