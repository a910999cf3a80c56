#include "common/ListFiles.h"

#include "common/Failure.h"
#include "common/ProgramFolder.h"
#include "common/TextCodec.h"

#include <QFile>
#include <QSaveFile>

#include <memory>
#include <vector>

namespace quillon {
namespace {

QByteArray readAll(const QString& relative)
{
    const QString path = ResolvePath(relative);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(Failure::Action::Read, relative, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw Failure(Failure::Action::Read, relative, file.errorString());
    return bytes;
}

// Lines as stored: split at LF with the CR before it dropped. The file ends after its last
// line, so a final line break gives no extra empty line.
QStringList splitLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

QString refusal(const QFileDevice& file)
{
    return file.errorString().isEmpty() ? QStringLiteral("the disk refused it") : file.errorString();
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

QString ListItemOfLine(const QString& line)
{
    qsizetype start = 0;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    if (start < line.size() && line[start] == QLatin1Char('"')) {
        const qsizetype close = line.indexOf(QLatin1Char('"'), start + 1);
        return close < 0 ? line.mid(start + 1) : line.mid(start + 1, close - start - 1);
    }
    qsizetype end = line.size();
    while (end > start && isBlank(line[end - 1]))
        --end;
    return line.mid(start, end - start);
}

QStringList LoadListFile(const QString& relative)
{
    QStringList items = splitLines(DecodeWindows1252(readAll(relative)));
    for (QString& line : items)
        line = ListItemOfLine(line);
    return items;
}

QStringList LoadWholeLines(const QString& relative)
{
    return splitLines(DecodeWindows1252(readAll(relative)));
}

QString LoadWholeTextFile(const QString& relative)
{
    return DecodeWindows1252(readAll(relative));
}

namespace {

QByteArray encodeLines(const QStringList& values)
{
    QByteArray bytes;
    for (QString value : values) {
        value.replace(QLatin1String("\r\n"), QLatin1String(" "));
        value.replace(QLatin1Char('\r'), QLatin1Char(' '));
        value.replace(QLatin1Char('\n'), QLatin1Char(' '));
        bytes += EncodeWindows1252(value);
        bytes += "\r\n";
    }
    return bytes;
}

// Writes the file's temporary; the old file stays until commit().
void writeTemporary(QSaveFile& file, const QString& relative, const QByteArray& bytes)
{
    // Unbuffered, so a disk that refuses part of the write is seen before the old file is
    // replaced (buffered, the toolkit commits the truncated file).
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw Failure(Failure::Action::Write, relative, file.errorString());
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError)
        throw Failure(Failure::Action::Write, relative, refusal(file));
}

} // namespace

void SaveListFile(const QString& relative, const QStringList& values)
{
    SaveListFiles({ListFileWrite{relative, values}});
}

void SaveListFiles(const QList<ListFileWrite>& files)
{
    std::vector<std::unique_ptr<QSaveFile>> temporaries;
    for (const ListFileWrite& write : files) {
        temporaries.push_back(std::make_unique<QSaveFile>(ResolvePath(write.relative, PathUse::NewOrExisting)));
        writeTemporary(*temporaries.back(), write.relative, encodeLines(write.values));
    }
    for (std::size_t i = 0; i < temporaries.size(); ++i) {
        if (!temporaries[i]->commit())
            throw Failure(Failure::Action::Write, files[static_cast<qsizetype>(i)].relative, refusal(*temporaries[i]));
    }
}

} // namespace quillon
