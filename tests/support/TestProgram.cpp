#include "support/TestProgram.h"

#include "forms/Toolkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace quillon::test {
namespace {

bool isDataFile(const QString& name)
{
    return name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

// Mirrors `from` into `to`: folders made, text files copied, everything else linked.
void mirror(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        const QString target = to + QLatin1Char('/') + source.relativeFilePath(path);
        if (info.isDir())
            QDir().mkpath(target);
        else if (isDataFile(info.fileName()))
            QFile::copy(path, target);
        else if (!info.isExecutable())
            QFile::link(path, target);
    }
}

} // namespace

QString BuiltProgramFolder()
{
    return QStringLiteral(QUILLON_BUILT_PROGRAM_DIR);
}

QString ShippedDataFolder()
{
    return QStringLiteral(QUILLON_SOURCE_DIR "/programfolder");
}

void ToolkitEnvironment::SetUp()
{
    forms::InitialiseToolkit(BuiltProgramFolder());
}

ProgramFixture::ProgramFixture()
{
    folder = dir_.path();
    mirror(BuiltProgramFolder(), folder);
    // The shipped data files, fresh, over whatever the build folder holds now.
    QDirIterator data(ShippedDataFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    const QDir shipped(ShippedDataFolder());
    while (data.hasNext()) {
        const QString path = data.next();
        const QString target = folder + QLatin1Char('/') + shipped.relativeFilePath(path);
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        QFile::copy(path, target);
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    }
    SetProgramFolder(folder);
    SetSoundPlayer(std::make_unique<SoundRecorder>(&played, &stops));
    SetFailureSink([this](const Failure& failure, const QString& doing) { failures.push_back({failure, doing}); });
    setNow(QDateTime(QDate(2026, 3, 15), QTime(9, 0)));
    SeedRandom(1234);
    forms::SetScreenSizeOverride(QSize(1920, 1080));
}

ProgramFixture::~ProgramFixture()
{
    forms::Registry::instance().reset();
    forms::Registry::instance().setOnLastWindowClosed(nullptr);
    SetSoundPlayer(nullptr);
    SetFailureSink(nullptr);
    SetClock(nullptr);
    forms::SetScreenSizeOverride(QSize());
}

QString ProgramFixture::pathOf(const QString& relative) const
{
    return ResolvePath(relative, PathUse::NewOrExisting);
}

QByteArray ProgramFixture::bytesOf(const QString& relative) const
{
    QFile file(ResolvePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void ProgramFixture::writeBytes(const QString& relative, const QByteArray& bytes) const
{
    QFile file(pathOf(relative));
    QFile::remove(file.fileName());
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

void ProgramFixture::removeFile(const QString& relative) const
{
    QFile::remove(pathOf(relative));
}

void ProgramFixture::setNow(const QDateTime& moment)
{
    now = moment;
    SetClock([this] { return now; });
}

void ProgramFixture::settle()
{
    QCoreApplication::processEvents();
    forms::Registry::instance().destroyClosed();
}

QStringList CrLfLines(const QByteArray& bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace quillon::test
