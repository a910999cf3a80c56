#pragma once
// The data files' character set: Windows-1252, one byte per character.
#include <QByteArray>
#include <QString>

namespace quillon {

QString DecodeWindows1252(const QByteArray& bytes);
// Characters the code page lacks are written as "?".
QByteArray EncodeWindows1252(const QString& text);

} // namespace quillon
