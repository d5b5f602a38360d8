/*
 * Makes the curves of power, exponential and logarithm functions as polylines sampled within
 * bounds around the origin. For powers the exponent is first brought into the form p/q, because
 * whether p and q are odd or even decides the sign and the existence of the left half.
 */
#include "graphs/power_curves.h"

#include "graphs/sampling.h"
#include "richtext/numbers.h"

#include <cmath>
#include <limits>
#include <utility>

namespace velquin::graphs {
namespace {

// Also the distance kept from x = 0 where a curve must not touch it.
constexpr float step = 0.1F;

// False for NaN too, as the comparison then fails.
bool fitsInt(double value) {
    return std::abs(value) <= std::numeric_limits<int>::max();
}

// "2/3" is read as two numbers, each rounded to an integer; text without a slash goes through
// toFraction().
Fraction exponentOf(const Parameters& parameters) {
    const QString text = parameters.texts.value(0);
    const qsizetype slash = text.indexOf('/');
    if (slash < 0)
        return toFraction(parameters.number(0));
    const double p = parameters.number(0);
    const double q = richtext::leadingNumber(text.mid(slash + 1));
    const Fraction exponent{richtext::roundHalfEven(p), richtext::roundHalfEven(q)};
    require(fitsInt(p) && fitsInt(q) && exponent.q != 0);
    return exponent;
}

Curve polyline(const Origin& origin, const Bounds& bounds, double from, double to,
               const Function& f) {
    return {plot(origin, bounds, steps(from, to, step), f), office::Segment::Line};
}

} // namespace

// Expands the value as a continued fraction, each term giving a closer p/q: 0.75 runs through 0/1
// and 1/1 to 3/4. 0.33 becomes 33/100, not 1/3. The check on the first term ensures that the
// starting 1/0 is never returned, and q stays positive for negative values.
Fraction toFraction(double value) {
    constexpr int mostTerms = 16;
    require(fitsInt(std::floor(value)));

    Fraction before{0, 1};
    Fraction last{1, 0};
    double rest = value;
    for (int term = 0; term < mostTerms; ++term) {
        const double whole = std::floor(rest);
        const double p = whole * last.p + before.p;
        const double q = whole * last.q + before.q;
        // Checked as doubles, before the casts could overflow; the last fraction that fitted is
        // kept.
        if (!fitsInt(p) || !fitsInt(q))
            break;
        before = std::exchange(last, {static_cast<int>(p), static_cast<int>(q)});
        // The first test also prevents a division by zero below.
        if (rest - whole < 1e-6 || std::abs(value - p / q) < 1e-8)
            break;
        rest = 1 / (rest - whole);
    }
    return last;
}

Figure drawPower(const Parameters& parameters) {
    const Fraction fraction = exponentOf(parameters);
    const double exponent = static_cast<float>(static_cast<double>(fraction.p) / fraction.q);
    const Bounds bounds{parameters.number(1) / 2, parameters.number(2) / 2};
    const auto branch = [&](double from, double to) {
        return polyline(parameters.origin, bounds, from, to, [&](double x) {
            // std::pow() gives NaN for a negative base with a broken exponent, so the sign is
            // applied apart: at x = -8, 1/3 gives -2 and 2/3 gives 4.
            return (x < 0 && fraction.p % 2 != 0 ? -1 : 1) * std::pow(std::abs(x), exponent);
        });
    };

    const auto domain = static_cast<Domain>(parameters.option);
    // An even root of a negative number does not exist. With the negative domain chosen as well,
    // the figure stays empty.
    const bool hasLeft = domain != Domain::Positive && fraction.q % 2 != 0;
    const bool hasRight = domain != Domain::Negative;
    const float reach = pt(bounds.halfWidth);
    if (exponent >= 0 && hasLeft && hasRight)
        return Figure().add(branch(-reach, reach));

    Figure figure(exponent < 0 ? Grouping::InFront : Grouping::None);
    if (hasLeft)
        figure.add(branch(-reach, -step));
    if (hasRight)
        figure.add(branch(step, reach));
    return figure;
}

Figure drawExponential(const Parameters& parameters) {
    const double base = parameters.number(0);
    require(base > 0);
    const Bounds bounds{parameters.number(1), parameters.number(2)};
    return Figure().add(polyline(parameters.origin, bounds, -bounds.halfWidth, bounds.halfWidth,
                                 [&](double x) { return std::pow(base, x); }));
}

Figure drawLogarithm(const Parameters& parameters) {
    const double base = parameters.number(0);
    // Base 1 would divide by log(1) = 0; a base below 1 gives a falling curve.
    require(base > 0 && base != 1);
    const Bounds bounds{parameters.number(1), parameters.number(2)};
    return Figure().add(polyline(parameters.origin, bounds, step, bounds.halfWidth,
                                 [&](double x) { return std::log(x) / std::log(base); }));
}

} // namespace velquin::graphs
