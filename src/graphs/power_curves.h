#pragma once

#include "graphs/figure.h"
#include "graphs/parameters.h"

namespace velquin::graphs {

/// The option of the power function, in the order of its list.
enum class Domain { All, Positive, Negative };

struct Fraction {
    int p = 0;
    int q = 1;

    bool operator==(const Fraction&) const = default;
};

/// The value's continued fraction, as far as it takes to come within 10⁻⁸; q is positive. Throws
/// InvalidData if not even the whole part fits.
Fraction toFraction(double value);

/// y = xᵃ, from a (a decimal or "p/q") and the width and height within which it is drawn.
Figure drawPower(const Parameters& parameters);
/// y = aˣ, from a and the bounds of |x| and |y|.
Figure drawExponential(const Parameters& parameters);
/// y = logₐ x, from a and the bounds of |x| and |y|.
Figure drawLogarithm(const Parameters& parameters);

} // namespace velquin::graphs
