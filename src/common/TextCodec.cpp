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
const QByteArray kUtf16LittleEndianMark = QByteArrayLiteral("\xFF\xFE");
const QByteArray kUtf16BigEndianMark = QByteArrayLiteral("\xFE\xFF");

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// The text of bytes in the encoding, valid throughout; nothing when any sequence is broken,
// overlong, a lone surrogate or cut off at the end. The caller has taken the file's mark off, so
// a U+FEFF that follows it is a character of the first value and stays.
std::optional<QString> validText(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// UTF-16 with each half of a two-part character beside its other half; the toolkit's decoder
// passes a lone half on.
std::optional<QString> validUtf16(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    std::optional<QString> text = validText(encoding, bytes);
    if (!text)
        return std::nullopt;
    for (qsizetype i = 0; i < text->size(); ++i) {
        const QChar c = text->at(i);
        if (c.isHighSurrogate() && i + 1 < text->size() && text->at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            return std::nullopt;
    }
    return text;
}

std::optional<QString> decodedText(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf16LittleEndianMark))
        return validUtf16(QStringConverter::Utf16LE, bytes.sliced(kUtf16LittleEndianMark.size()));
    if (bytes.startsWith(kUtf16BigEndianMark))
        return validUtf16(QStringConverter::Utf16BE, bytes.sliced(kUtf16BigEndianMark.size()));
    if (bytes.startsWith(kByteOrderMark))
        bytes = bytes.sliced(kByteOrderMark.size());
    // Plain ASCII reads the same either way; only other bytes tell the two apart.
    if (!isAscii(bytes)) {
        if (std::optional<QString> text = validText(QStringConverter::Utf8, bytes))
            return text;
    }
    return decodeWindows1252(bytes);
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

bool IsTextCharacter(QChar c)
{
    return !c.isNull();
}

std::optional<QString> DecodeDataFile(const QByteArray& bytes)
{
    std::optional<QString> text = decodedText(bytes);
    if (text && !std::all_of(text->cbegin(), text->cend(), IsTextCharacter))
        return std::nullopt;
    return text;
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
