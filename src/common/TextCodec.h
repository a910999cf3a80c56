#pragma once
// The data files' character sets: the program writes Windows-1252, one byte per character, and
// reads UTF-8 and UTF-16 too, as other editors save them.
#include <QByteArray>
#include <QString>

#include <optional>

namespace quillon {

QString DecodeWindows1252(const QByteArray& bytes);
// Characters the code page lacks are written as "?".
QByteArray EncodeWindows1252(const QString& text);

// A data file's text. A file that starts with a UTF-16 byte-order mark (what a "Unicode" save of
// another editor writes, either byte order) is read as UTF-16; otherwise a leading UTF-8 mark is
// skipped and the rest read as UTF-8 when it is valid UTF-8, else as Windows-1252. Only the first
// mark is taken off: a value that starts with U+FEFF keeps it. Nothing when the bytes are no text:
// a NUL (IsTextCharacter), which a program's binary data, UTF-16 without its mark or a file of
// zeros holds, or UTF-16 broken or cut short.
std::optional<QString> DecodeDataFile(const QByteArray& bytes);
// Whether a data file may hold the character: every one but NUL, which no text holds. Other
// control characters are read as they are, as they always were.
bool IsTextCharacter(QChar c);
// A data file's bytes: Windows-1252, the program's own format, whenever those read back as the
// text; otherwise (a character the code page lacks, or bytes that would read as UTF-8) UTF-8
// after a byte-order mark, which reads back whole.
QByteArray EncodeDataFile(const QString& text);
// True when the data files hold the text as it is: every text but one holding half of a
// character written as two (an emoji cut in the middle) or a NUL.
bool IsStorableText(const QString& text);

} // namespace quillon
