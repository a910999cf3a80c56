#pragma once
// The data files' character set: Windows-1252, one byte per character.
#include <QByteArray>
#include <QString>

namespace quillon {

QString DecodeWindows1252(const QByteArray& bytes);
// Characters the code page lacks are written as "?".
QByteArray EncodeWindows1252(const QString& text);
// True when the data files hold the text as it is: the code page has every one of its
// characters (emoji and letters of other alphabets it has not).
bool IsStorableText(const QString& text);

} // namespace quillon
