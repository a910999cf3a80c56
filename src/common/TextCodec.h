#pragma once
// The data files' character sets: the program writes Windows-1252, one byte per character, and
// reads UTF-8 too, as other editors save it.
#include <QByteArray>
#include <QString>

namespace quillon {

QString DecodeWindows1252(const QByteArray& bytes);
// Characters the code page lacks are written as "?".
QByteArray EncodeWindows1252(const QString& text);

// A data file's text. A leading UTF-8 byte-order mark is skipped; the rest is read as UTF-8 when
// it is valid UTF-8 (a file saved by another editor), otherwise as Windows-1252.
QString DecodeDataFile(const QByteArray& bytes);
// A data file's bytes: Windows-1252, the program's own format, whenever those read back as the
// text; otherwise (a character the code page lacks, or bytes that would read as UTF-8) UTF-8
// after a byte-order mark, which reads back whole.
QByteArray EncodeDataFile(const QString& text);
// True when the data files hold the text as it is: every text but one holding half of a
// character written as two (an emoji cut in the middle).
bool IsStorableText(const QString& text);

} // namespace quillon
