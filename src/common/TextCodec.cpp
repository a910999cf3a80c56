#include "common/TextCodec.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>

namespace quillon {
namespace {

// 0x80..0x9F differ from Latin-1; 0 marks the five bytes the code page leaves undefined,
// which decode to the same-numbered control character.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

char16_t decodeByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F && kHigh[byte - 0x80] != 0)
        return kHigh[byte - 0x80];
    return byte;
}

char encodeChar(char16_t ch)
{
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF))
        return static_cast<char>(ch);
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        if (kHigh[i] == ch)
            return static_cast<char>(0x80 + i);
    }
    if (ch >= 0x80 && ch <= 0x9F)
        return static_cast<char>(ch);
    return '?';
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = QChar(decodeByte(static_cast<unsigned char>(byte)));
    return text;
}

const QByteArray kByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// The text of bytes that are valid UTF-8 throughout; nothing when any sequence is broken,
// overlong, a surrogate or cut off at the end.
std::optional<QString> validUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QString DecodeWindows1252(const QByteArray& bytes)
{
    return decodeWindows1252(bytes);
}

QByteArray EncodeWindows1252(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = encodeChar(text[i].unicode());
    return bytes;
}

QString DecodeDataFile(const QByteArray& bytes)
{
    QByteArrayView rest(bytes);
    if (rest.startsWith(kByteOrderMark))
        rest = rest.sliced(kByteOrderMark.size());
    // Plain ASCII reads the same either way; only other bytes tell the two apart.
    if (!isAscii(rest)) {
        if (std::optional<QString> text = validUtf8(rest))
            return *std::move(text);
    }
    return decodeWindows1252(rest);
}

QByteArray EncodeDataFile(const QString& text)
{
    QByteArray bytes = EncodeWindows1252(text);
    if (DecodeDataFile(bytes) == text)
        return bytes;
    return kByteOrderMark + text.toUtf8();
}

bool IsStorableText(const QString& text)
{
    return DecodeDataFile(EncodeDataFile(text)) == text;
}

} // namespace quillon
