#pragma once

// The classes of characters that the input line tells apart.

#include <QStringView>

namespace velquin::inputbar {

inline constexpr QStringView asciiOperators = u"+-*/";
/// In the same order.
inline constexpr QStringView fullWidthOperators = u"＋－×÷";

constexpr bool isDigit(QChar code) {
    return code >= u'0' && code <= u'9';
}

constexpr bool isCapital(QChar code) {
    return code >= u'A' && code <= u'Z';
}

/// Of the Latin alphabet.
constexpr bool isLetter(QChar code) {
    return isCapital(code) || (code >= u'a' && code <= u'z');
}

inline bool isOperator(QChar code) {
    return asciiOperators.contains(code) || fullWidthOperators.contains(code);
}

inline bool isChargeSign(QChar code) {
    return QStringView(u"+-＋－").contains(code);
}

constexpr bool isArrow(QChar code) {
    return (code >= u'←' && code <= u'⇿') || (code >= u'⟰' && code <= u'⟿');
}

} // namespace velquin::inputbar
