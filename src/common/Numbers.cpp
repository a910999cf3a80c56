#include "common/Numbers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace quillon {

double TextToNumber(const QString& text)
{
    std::string compact;
    compact.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            continue;
        compact += c.unicode() < 128 ? static_cast<char>(c.unicode()) : '\x7f';
    }
    std::size_t at = 0;
    if (at < compact.size() && (compact[at] == '+' || compact[at] == '-'))
        ++at;
    const std::size_t digitsStart = at;
    while (at < compact.size() && std::isdigit(static_cast<unsigned char>(compact[at])))
        ++at;
    bool anyDigits = at > digitsStart;
    if (at < compact.size() && compact[at] == '.') {
        std::size_t fraction = at + 1;
        while (fraction < compact.size() && std::isdigit(static_cast<unsigned char>(compact[fraction])))
            ++fraction;
        if (fraction > at + 1) {
            anyDigits = true;
            at = fraction;
        }
    }
    if (!anyDigits)
        return 0;
    // strtod in the "C" locale would accept more (exponents, hex); the span is already exact.
    const std::string number = compact.substr(0, at);
    double value = 0;
    double scale = 0;
    bool negative = false;
    for (char c : number) {
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            scale = 1;
        } else if (c != '+') {
            if (scale > 0) {
                scale /= 10;
                value += (c - '0') * scale;
            } else {
                value = value * 10 + (c - '0');
            }
        }
    }
    return negative ? -value : value;
}

QString NumberToText(double number)
{
    if (std::isfinite(number) && std::nearbyint(number) == number && std::fabs(number) < 1e15)
        return QString::number(static_cast<long long>(number));
    QString text = QString::number(number, 'f', 6);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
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

} // namespace quillon
