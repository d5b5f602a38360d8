#pragma once

// Curves are sampled in single precision, each position being the one before plus the step. Where
// the nodes lie, and how many there are, follows from that rounding.

#include "graphs/parameters.h"

#include <functional>
#include <vector>

namespace velquin::graphs {

/// The π of arcs, dots and trigonometric curves.
inline constexpr float roughPi = 3.1415F;

/// The positions from `first` for as long as they have not passed `last`; the step may be
/// negative. Throws InvalidData if there is no end of them in sight.
std::vector<float> steps(double first, double last, float step);

/// The points of a circle on the page. Angles run clockwise from 3 o'clock.
QList<QPointF> onCircle(QPointF centre, double radius, const std::vector<float>& angles);

using Function = std::function<double(double)>;

/// The inside of a rectangle about the origin, in centimetres.
struct Bounds {
    double halfWidth = 0;
    double halfHeight = 0;

    bool contains(double x, double y) const;
};

/// The points of y = f(x) at those of the positions where it is within the bounds.
QList<QPointF> plot(const Origin& origin, const Bounds& bounds, const std::vector<float>& positions,
                    const Function& f);

} // namespace velquin::graphs
