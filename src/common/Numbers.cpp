#include "common/Numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace quillon {

namespace {

bool isAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text without its blanks, characters outside ASCII standing in as one that ends a number.
std::string compactText(const QString& text)
{
    std::string compact;
    compact.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            continue;
        compact += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x7f';
    }
    return compact;
}

// The length of the number at the start: a sign, digits, and a point with digits after it.
// 0 when no digit belongs to it.
std::size_t leadingNumberLength(const std::string& text)
{
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t digitsStart = at;
    while (at < text.size() && isAsciiDigit(text[at]))
        ++at;
    bool anyDigits = at > digitsStart;
    if (at < text.size() && text[at] == '.') {
        std::size_t fraction = at + 1;
        while (fraction < text.size() && isAsciiDigit(text[fraction]))
            ++fraction;
        if (fraction > at + 1) {
            anyDigits = true;
            at = fraction;
        }
    }
    return anyDigits ? at : 0;
}

} // namespace

double TextToNumber(const QString& text)
{
    const std::string compact = compactText(text);
    const std::size_t length = leadingNumberLength(compact);
    if (length == 0)
        return 0;
    // from_chars rounds correctly however many digits there are; it takes no "+" of its own.
    const char* first = compact.data();
    const char* last = first + length;
    if (*first == '+')
        ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    // Beyond what a number can hold is no number: it counts as text, as letters do. A value
    // too small to hold is that near zero anyway.
    if (error != std::errc() || end != last || !std::isfinite(value))
        return 0;
    return value + 0.0; // "-0" is 0
}

QString NumberToText(double number)
{
    // What is not a finite number is stored as a text with no number is read: 0.
    if (!std::isfinite(number))
        return QStringLiteral("0");
    if (std::nearbyint(number) == number && std::fabs(number) < 1e15)
        return QString::number(static_cast<long long>(number));
    // Six decimals at most; a number that rounds to nothing is "0", never "-0".
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number, std::chars_format::fixed, 6);
    if (error != std::errc())
        return QStringLiteral("0");
    std::string text(buffer.data(), end);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    if (text == "-0")
        return QStringLiteral("0");
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsWholeNumberText(const QString& text)
{
    qsizetype start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() <= start || text.size() - start > 9)
        return false;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (!text[i].isDigit() || text[i].unicode() > 127)
            return false;
    }
    return true;
}

int ExactNumberUpTo(const QString& text, int last)
{
    if (!IsWholeNumberText(text) || text.startsWith(QLatin1Char('0')) || text.startsWith(QLatin1Char('-')))
        return 0;
    const int number = text.toInt();
    return number >= 1 && number <= last ? number : 0;
}

std::optional<int> WholeNumberWithin(const QString& text, int lowest, int highest)
{
    QString digits = text.trimmed();
    const bool negative = lowest < 0 && digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);
    if (digits.isEmpty())
        return std::nullopt;
    // The size the number may reach on its side of zero; checked digit by digit, so no length
    // of text overflows.
    const long long largest = negative ? -static_cast<long long>(lowest) : static_cast<long long>(highest);
    long long magnitude = 0;
    for (const QChar c : digits) {
        if (c.unicode() > 127 || !isAsciiDigit(static_cast<char>(c.unicode())))
            return std::nullopt;
        magnitude = magnitude * 10 + (c.unicode() - '0');
        if (magnitude > largest)
            return std::nullopt;
    }
    const long long number = negative ? -magnitude : magnitude;
    if (number < lowest || number > highest)
        return std::nullopt;
    return static_cast<int>(number);
}

std::optional<int> StoredWholeNumber(const QString& text)
{
    return WholeNumberWithin(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

double WholeNumberOf(const QString& text)
{
    // The floating-point unit's default rounding: to the nearest, halves to even.
    return std::nearbyint(TextToNumber(text));
}

} // namespace quillon
