/*
 * Builds the node lists that curves are drawn from. `steps` accumulates single-precision
 * positions, and `plot` and `onCircle` turn such positions into points on the page. `plot` leaves
 * out points outside the bounds, so the nodes on either side of a gap become neighbours in its
 * list.
 */
#include "graphs/sampling.h"

#include <cmath>

namespace velquin::graphs {
namespace {

constexpr std::size_t mostSamples = 200'000;

} // namespace

std::vector<float> steps(double first, double last, float step) {
    const auto end = static_cast<float>(last);
    std::vector<float> positions;
    // NOLINTNEXTLINE(bugprone-float-loop-counter): the number of rounds is bounded below.
    for (auto at = static_cast<float>(first); step < 0 ? at >= end : at <= end; at += step) {
        // A step of zero, or one so small that adding it no longer changes `at`, would never pass
        // `end`.
        require(positions.size() < mostSamples);
        positions.push_back(at);
    }
    return positions;
}

QList<QPointF> onCircle(QPointF centre, double radius, const std::vector<float>& angles) {
    QList<QPointF> nodes;
    for (const double angle : angles)
        nodes.append(centre + radius * QPointF(std::cos(angle), std::sin(angle)));
    return nodes;
}

bool Bounds::contains(double x, double y) const {
    return std::abs(pt(x)) < pt(halfWidth) && std::abs(pt(y)) < pt(halfHeight);
}

QList<QPointF> plot(const Origin& origin, const Bounds& bounds, const std::vector<float>& positions,
                    const Function& f) {
    QList<QPointF> nodes;
    for (const float x : positions) {
        if (const double y = f(x); bounds.contains(x, y))
            nodes.append(origin.place(x, y));
    }
    return nodes;
}

} // namespace velquin::graphs
