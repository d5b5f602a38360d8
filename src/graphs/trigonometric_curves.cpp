/*
 * Draws four trigonometric curves from five numbers each. Sine and cosine become one curve sampled
 * across the width; tangent and cotangent become separate branches between dash-dotted asymptotes,
 * all sampled at the same offsets. Both ways start from a `Wave`, which rejects an unusable omega
 * before anything divides by it.
 */
#include "graphs/trigonometric_curves.h"

#include "graphs/sampling.h"

#include <cmath>
#include <numbers>

namespace velquin::graphs {
namespace {

struct Wave {
    explicit Wave(const Parameters& parameters)
        : origin(parameters.origin), amplitude(parameters.number(0)), omega(parameters.number(1)),
          phase(parameters.number(2)), offset(parameters.number(3)),
          halfLength(parameters.number(4) / 2) {
        // Checked as a float because `sinusoid` divides by the float: a tiny positive double can
        // round to zero. NaN fails the comparison too.
        require(static_cast<float>(omega) > 0);
    }

    Origin origin;
    double amplitude;
    double omega;
    double phase;
    double offset;
    double halfLength;
};

Figure sinusoid(const Wave& wave, const Function& f) {
    const auto omega = static_cast<float>(wave.omega);
    const float step = 2 * roughPi / (3 * omega) / 4; // A twelfth of the period.
    Curve curve;
    // Each node lies one step to the right of its position. With omega 1 and a width of 6, the
    // step is about 0.52 and the nodes run from about -2.48 to 3.28.
    for (const float before : steps(-wave.halfLength, wave.halfLength, step)) {
        const double x = before + step;
        curve.nodes.append(
            wave.origin.place(x, wave.amplitude * f(omega * x + wave.phase) + wave.offset));
    }
    return Figure().add(curve);
}

/// `count` branches of a function whose period is π and whose middle branch begins at the argument
/// `firstPole`.
Figure branches(const Wave& wave, double count, double firstPole, const Function& f) {
    constexpr float step = 0.01F; // Also the distance that is kept from an asymptote.
    require(count < Figure::mostShapes);
    Figure figure(Grouping::AtBack);
    // An omega below a third gives a count of zero, and so an empty figure.
    if (count < 1)
        return figure;

    const double width = roughPi / wave.omega;
    const double start = firstPole / wave.omega;
    const std::vector<float> offsets = steps(start + step, start + width - step, step);
    // Whole periods of the phase change nothing, and would carry the figure off the page.
    const double shift = -std::remainder(wave.phase, std::numbers::pi) / wave.omega;
    const auto asymptote = [&](double x) {
        return Line{{wave.origin.place(x, -wave.halfLength), wave.origin.place(x, wave.halfLength)},
                    Stroke::DashDot};
    };

    // The division truncates towards zero: three branches have the indices -1 to 1, four have -2
    // to 1.
    const int first = -static_cast<int>(count) / 2;
    figure.add(asymptote(shift + first * width + start));
    for (int index = first; index < first + count; ++index) {
        const double reference = shift + index * width;
        Curve branch;
        for (const float u : offsets) {
            // The phase is already part of `shift`, so the argument here leaves it out and is the
            // same in every branch.
            const double y = wave.amplitude * f(wave.omega * u) + wave.offset;
            if (std::abs(pt(y)) < pt(wave.halfLength))
                branch.nodes.append(wave.origin.place(reference + u, y));
        }
        figure.add(branch).add(asymptote(reference + start + width));
    }
    return figure;
}

} // namespace

Figure drawSine(const Parameters& parameters) {
    return sinusoid(Wave(parameters), [](double angle) { return std::sin(angle); });
}

Figure drawCosine(const Parameters& parameters) {
    return sinusoid(Wave(parameters), [](double angle) { return std::cos(angle); });
}

Figure drawTangent(const Parameters& parameters) {
    const Wave wave(parameters);
    return branches(wave, std::floor(3 * wave.omega), -roughPi / 2,
                    [](double angle) { return std::tan(angle); });
}

Figure drawCotangent(const Parameters& parameters) {
    const Wave wave(parameters);
    // With an omega of 2 the tangent gets six branches and the cotangent five; with 1 both get
    // three.
    return branches(wave, std::floor(3 * wave.omega) - (wave.omega > 1 ? 1 : 0), 0,
                    [](double angle) { return 1 / std::tan(angle); });
}

} // namespace velquin::graphs
