#include "common/ListFiles.h"

#include "common/Failure.h"
#include "common/FileWriter.h"
#include "common/ProgramFolder.h"
#include "common/SystemFiles.h"
#include "common/TextCodec.h"

#include <algorithm>
#include <optional>

namespace quillon {
namespace {

using systemfiles::Descriptor;

// Opens the file of a relative path; a negative descriptor when it is missing or the path is
// refused. A file that is there but lies outside the program folder throws. The path as spelled is tried first: nearly every file is stored that way, so the walk
// through letter cases is only taken when that open fails.
int openExisting(const QString& relative)
{
    QString spelled;
    try {
        spelled = SpelledPath(relative);
    } catch (const Failure&) {
        return -1;
    }
    if (const int fd = systemfiles::OpenToRead(spelled); fd >= 0) {
        Descriptor opened(fd);
        RefuseDataFileOutsideProgramFolder(fd, spelled, relative);
        opened.fd = -1; // the caller's now
        return fd;
    }
    const std::optional<QString> found = FindPath(relative);
    if (!found)
        return -1;
    const int fd = systemfiles::OpenToRead(*found);
    if (fd < 0)
        throw Failure(Failure::Action::Read, relative, systemfiles::LastReason());
    return fd;
}

std::optional<QByteArray> readIfPresent(const QString& relative)
{
    const Descriptor file(openExisting(relative));
    if (file.fd < 0)
        return std::nullopt;
    std::optional<QByteArray> bytes = systemfiles::ReadToEnd(file.fd);
    if (!bytes)
        throw Failure(Failure::Action::Read, relative, systemfiles::LastReason());
    return bytes;
}

// The text of a file's bytes; a file that holds no text (a program's data, a file of zeros) is
// told, never shown as names or numbers.
QString textOf(const QByteArray& bytes, const QString& relative)
{
    std::optional<QString> text = DecodeDataFile(bytes);
    if (!text)
        throw Failure(Failure::Action::Read, relative,
                      QStringLiteral("it is not a text file (it may be damaged)"));
    return *std::move(text);
}

QByteArray readAll(const QString& relative)
{
    std::optional<QByteArray> bytes = readIfPresent(relative);
    if (!bytes) {
        ResolvePath(relative); // throws the reason: the path refused, or what is missing
        throw Failure(Failure::Action::Read, relative, QStringLiteral("it is missing"));
    }
    return *std::move(bytes);
}

// Lines as stored: each ends at CR LF, at LF or at a CR alone (old Mac files). The file ends
// after its last line, so a final line break gives no extra empty line.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, at - start));
        if (c == QLatin1Char('\r') && at + 1 < text.size() && text[at + 1] == QLatin1Char('\n'))
            ++at;
        start = at + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

QString withoutBlanksAround(const QString& line)
{
    qsizetype start = 0;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    qsizetype end = line.size();
    while (end > start && isBlank(line[end - 1]))
        --end;
    return line.mid(start, end - start);
}

} // namespace

QString ListItemOfLine(const QString& line)
{
    const QString item = withoutBlanksAround(line);
    const bool quoted = item.size() >= 2 && item.front() == QLatin1Char('"') && item.back() == QLatin1Char('"');
    return quoted ? item.mid(1, item.size() - 2) : item;
}

namespace {

QStringList listItems(const QByteArray& bytes, const QString& relative)
{
    QStringList items = splitLines(textOf(bytes, relative));
    for (QString& line : items)
        line = ListItemOfLine(line);
    return items;
}

} // namespace

QString ListLineOfValue(QString value)
{
    value = LineBreaksAsBlanks(std::move(value));
    // A NUL (pasted from another program) is a blank too: a file holding it could not be read
    // again.
    std::replace_if(value.begin(), value.end(), [](QChar c) { return !IsTextCharacter(c); }, QLatin1Char(' '));
    // A value whose quotes the reading rule would take off is stored between quotes of its
    // own. Blanks around a value are not kept: reading drops them, as it always has.
    if (ListItemOfLine(value) != withoutBlanksAround(value))
        return QLatin1Char('"') + value + QLatin1Char('"');
    return value;
}

QByteArray ListFileBytes(const QStringList& values)
{
    QString text;
    for (const QString& value : values) {
        text += ListLineOfValue(value);
        text += QLatin1String("\r\n");
    }
    return EncodeDataFile(text);
}

QStringList LoadListFile(const QString& relative)
{
    return listItems(readAll(relative), relative);
}

std::optional<QStringList> LoadListFileIfPresent(const QString& relative)
{
    const std::optional<QByteArray> bytes = readIfPresent(relative);
    if (!bytes)
        return std::nullopt;
    return listItems(*bytes, relative);
}

QStringList LoadWholeLines(const QString& relative)
{
    return splitLines(textOf(readAll(relative), relative));
}

QString LoadWholeTextFile(const QString& relative)
{
    QString text = textOf(readAll(relative), relative);
    for (qsizetype at = text.indexOf(QLatin1Char('\r')); at >= 0; at = text.indexOf(QLatin1Char('\r'), at + 1)) {
        if (at + 1 == text.size() || text[at + 1] != QLatin1Char('\n'))
            text.insert(at + 1, QLatin1Char('\n'));
    }
    return text;
}

void SaveListFile(const QString& relative, const QStringList& values)
{
    SaveFileBytes(relative, ListFileBytes(values));
}

QString LineBreaksAsBlanks(QString value)
{
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    value.replace(QLatin1Char('\r'), QLatin1Char(' '));
    value.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return value;
}

} // namespace quillon
