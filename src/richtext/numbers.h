#pragma once

#include <QStringView>

namespace velquin::richtext {

/// The longest leading part of `text` that forms a number, or 0 if there is none: a decimal with
/// optional sign and exponent, or hexadecimal after "&H", or octal after "&O". White space counts
/// for nothing, even inside the number. One too large for a double is infinite.
double leadingNumber(QStringView text);

/// The nearest whole number, a half going to the even neighbour. Stops at the limits of `int`;
/// not-a-number gives 0.
int roundHalfEven(double value);

} // namespace velquin::richtext
