/*
 * Reads a number from the start of a text and rounds doubles to int, with a defined result for
 * input that is no number or out of range.
 */
#include "richtext/numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velquin::richtext {
namespace {

// Works in double, so long input cannot overflow an integer: "1F" in base 16 gives 1 * 16 + 15 =
// 31.
double wholeNumber(QStringView digits, int base) {
    double value = 0;
    for (const QChar digit : digits)
        value = value * base + QStringView(&digit, 1).toInt(nullptr, base);
    return value;
}

} // namespace

double leadingNumber(QStringView text) {
    static const QRegularExpression whiteSpace(R"([ \t\r\n])");
    static const QRegularExpression number(
        R"(^(?:&H(?<hex>[0-9A-F]+)|&O(?<octal>[0-7]+)|[+-]?(?:\d+\.?\d*|\.\d+)(?:E[+-]?\d+)?))",
        QRegularExpression::CaseInsensitiveOption);
    // Blanks go before matching, so "1 2.5 E 3x" is read as 12.5E3, which is 12500. A sign before
    // "&H" matches nothing and gives 0.
    const QRegularExpressionMatch match = number.match(text.toString().remove(whiteSpace));
    if (match.hasCaptured(u"hex"))
        return wholeNumber(match.capturedView(u"hex"), 16);
    if (match.hasCaptured(u"octal"))
        return wholeNumber(match.capturedView(u"octal"), 8);
    return match.capturedView().toDouble();
}

int roundHalfEven(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    // Clamping comes before the cast, which is undefined for values outside int. In the default
    // rounding mode 2.5 gives 2 and 3.5 gives 4.
    return int(std::nearbyint(std::clamp<double>(value, Limits::min(), Limits::max())));
}

} // namespace velquin::richtext
