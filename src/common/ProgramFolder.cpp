#include "common/ProgramFolder.h"

#include "common/Failure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace quillon {
namespace {

QString& folderOverride()
{
    static QString folder;
    return folder;
}

// A control character (NUL above all) would end or bend the name the system sees.
bool isControlCharacter(QChar c)
{
    return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

bool isRefusedComponent(QStringView part)
{
    return part == u".." || part == u"." || part.contains(u':') || part.startsWith(u'~')
        || std::any_of(part.begin(), part.end(), isControlCharacter);
}

// Each component of a stored path, in order: stored paths use the backslash, a slash is taken
// alike, and a doubled separator names the same place. Throws Failure for a refused component
// or a path naming nothing.
template <class Each>
void forEachComponent(const QString& relative, Each each)
{
    bool any = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= relative.size(); ++i) {
        if (i < relative.size() && relative[i] != u'/' && relative[i] != u'\\')
            continue;
        const QStringView part = QStringView(relative).mid(start, i - start);
        start = i + 1;
        if (part.isEmpty())
            continue;
        if (isRefusedComponent(part))
            throw Failure(Failure::Action::ResolvePath, relative,
                          QStringLiteral("only paths inside the program folder are allowed"));
        each(part);
        any = true;
    }
    if (!any)
        throw Failure(Failure::Action::ResolvePath, relative, QStringLiteral("the path names no file"));
}

// The entry of `dir` named `name` in any letter case: the exact spelling first.
std::optional<QString> findEntry(const QString& dir, const QString& name)
{
    const QString exact = dir + QLatin1Char('/') + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList entries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir + QLatin1Char('/') + entry;
    }
    return std::nullopt;
}

struct Walk {
    QString path;           // as far as it was found
    qsizetype missingAt = -1; // index of the first component not found, or -1
};

QString joined(const QStringList& parts)
{
    return ProgramFolder() + QLatin1Char('/') + parts.join(QLatin1Char('/'));
}

Walk walk(const QStringList& parts)
{
    Walk result{ProgramFolder()};
    // Most paths are stored as spelled on disk: one look finds the whole of them.
    const QString exact = joined(parts);
    if (QFileInfo::exists(exact))
        return Walk{exact};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        std::optional<QString> next = findEntry(result.path, parts[i]);
        if (!next) {
            result.missingAt = i;
            return result;
        }
        result.path = *next;
    }
    return result;
}

// The real location of a path, through every symbolic link; nothing when it cannot be found.
std::optional<QString> realPathOf(const QString& path)
{
    char real[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), real))
        return std::nullopt;
    return QFile::decodeName(real);
}

// The program folder's real location, found once for each folder the program is pointed at.
const QString& realProgramFolder()
{
    static QString folder;
    static QString real;
    if (folder != ProgramFolder()) {
        folder = ProgramFolder();
        real = realPathOf(folder).value_or(folder);
    }
    return real;
}

bool isInside(const QString& real)
{
    const QString& root = realProgramFolder();
    return real.startsWith(root) && (real.size() == root.size() || real.at(root.size()) == QLatin1Char('/'));
}

bool liesInside(const QString& path)
{
    std::optional<QString> real = realPathOf(path);
    // A name not there yet (a file about to be written, a link to nothing, which a save
    // replaces) is where its folder is.
    if (!real) {
        const QFileInfo name(path);
        real = realPathOf(name.path());
        if (!real)
            return false;
        *real += QLatin1Char('/') + name.fileName();
    }
    return isInside(*real);
}

// The real location of the file open at `fd`, as the system tells it in one look; nothing where
// it does not.
std::optional<QString> realPathOfOpen(int fd)
{
    char real[PATH_MAX];
    const ssize_t length = ::readlink(("/proc/self/fd/" + QByteArray::number(fd)).constData(), real, sizeof real);
    if (length <= 0 || length == ssize_t(sizeof real))
        return std::nullopt;
    return QFile::decodeName(QByteArray(real, length));
}

bool isDataFileName(const QString& path)
{
    return path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

Failure outsideFailure(const QString& relative)
{
    return Failure(Failure::Action::ResolvePath, relative,
                   QStringLiteral("only paths inside the program folder are allowed: a link leads it outside"));
}

// A data file or a folder must lie inside; so must the folder a file is written into.
void refuseOutside(const QString& path, const QString& relative, PathUse use)
{
    const bool checked = isDataFileName(path) || QFileInfo(path).isDir();
    if (checked && !liesInside(path))
        throw outsideFailure(relative);
    if (use == PathUse::NewOrExisting && !checked && !liesInside(QFileInfo(path).path()))
        throw outsideFailure(relative);
}

} // namespace

void RefuseDataFileOutsideProgramFolder(int fd, const QString& path, const QString& relative)
{
    // Where the open file really is, whatever links led to it; else through every link of its path.
    const std::optional<QString> real = realPathOfOpen(fd);
    if (real ? !isInside(*real) : !liesInside(path))
        throw outsideFailure(relative);
}

QString ProgramFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder)
{
    QString cleaned = QDir::cleanPath(folder);
    while (cleaned.size() > 1 && cleaned.endsWith(QLatin1Char('/')))
        cleaned.chop(1);
    folderOverride() = cleaned;
}

QStringList SplitRelativePath(const QString& relative)
{
    QStringList parts;
    forEachComponent(relative, [&](QStringView part) { parts.append(part.toString()); });
    return parts;
}

QString SpelledPath(const QString& relative)
{
    // Built in one string: the path to try first is asked for by every file read.
    QString path = ProgramFolder();
    path.reserve(path.size() + relative.size() + 1);
    forEachComponent(relative, [&](QStringView part) {
        path += u'/';
        path += part;
    });
    return path;
}

QString ResolvePath(const QString& relative, PathUse use)
{
    const QStringList parts = SplitRelativePath(relative);
    const Walk found = walk(parts);
    const bool lastIsNew = use == PathUse::NewOrExisting && found.missingAt == parts.size() - 1;
    if (found.missingAt < 0 || lastIsNew) {
        const QString path = lastIsNew ? found.path + QLatin1Char('/') + parts.last() : found.path;
        refuseOutside(path, relative, use);
        return path;
    }
    const bool folderMissing = found.missingAt < parts.size() - 1;
    throw Failure(use == PathUse::NewOrExisting ? Failure::Action::Write : Failure::Action::Read, relative,
                  folderMissing ? QStringLiteral("there is no folder %1")
                                      .arg(parts.mid(0, found.missingAt + 1).join(QLatin1Char('\\')))
                                : QStringLiteral("it is missing"));
}

QString ResolvePathFor(Failure::Action action, const QString& relative, PathUse use)
{
    try {
        return ResolvePath(relative, use);
    } catch (const Failure& failure) {
        throw Failure(action, relative, failure.reason());
    }
}

void MakeFolders(const QString& relativeFolder)
{
    const QStringList parts = SplitRelativePath(relativeFolder);
    const Walk found = walk(parts);
    if (!liesInside(found.path))
        throw outsideFailure(relativeFolder);
    if (found.missingAt < 0)
        return;
    const QString rest = parts.mid(found.missingAt).join(QLatin1Char('/'));
    if (!QDir(found.path).mkpath(rest))
        throw Failure(Failure::Action::Write, relativeFolder, QStringLiteral("the folder could not be made"));
}

std::optional<QString> FindPath(const QString& relative)
{
    Walk found;
    try {
        found = walk(SplitRelativePath(relative));
    } catch (const Failure&) {
        return std::nullopt;
    }
    if (found.missingAt >= 0)
        return std::nullopt;
    refuseOutside(found.path, relative, PathUse::Existing);
    return found.path;
}

QStringList ListFolder(const QString& relativeFolder)
{
    return QDir(ResolvePathFor(Failure::Action::List, relativeFolder)).entryList(QDir::Files, QDir::Name);
}

void DeleteProgramFile(const QString& relative)
{
    QFile file(ResolvePathFor(Failure::Action::Delete, relative));
    file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!file.remove())
        throw Failure(Failure::Action::Delete, relative, file.errorString());
}

} // namespace quillon
