/*
 * Admits elements to a figure only while their places are within reach and the totals of shapes
 * and nodes stay within the limits. The overloads of `placesOf` reduce each kind of element to the
 * points to be checked.
 */
#include "graphs/figure.h"

#include "graphs/parameters.h"

#include <algorithm>
#include <cmath>

namespace velquin::graphs {
namespace {

/// In points. Word's own coordinates overflow a little further out.
constexpr double farthest = 100'000;

// NaN fails both comparisons, so a place that could not be computed is refused too.
bool isInReach(QPointF place) {
    return std::abs(place.x()) < farthest && std::abs(place.y()) < farthest;
}

QList<QPointF> placesOf(const Line& line) {
    return {line.ends.p1(), line.ends.p2()};
}

QList<QPointF> placesOf(const Curve& curve) {
    return curve.nodes;
}

QList<QPointF> placesOf(const auto& boxed) {
    return {boxed.box.topLeft(), boxed.box.bottomRight()};
}

} // namespace

Figure& Figure::add(Element element) {
    const auto places = std::visit([](const auto& part) { return placesOf(part); }, element);
    // Only a curve can be this short; the other overloads return exactly two places, which also
    // count as two nodes below.
    if (places.size() < 2)
        return *this;
    // Both checks come before the first change, so an element that is refused leaves the figure as
    // it was.
    require(std::ranges::all_of(places, isInReach));
    require(std::ssize(elements_) < mostShapes && nodeCount_ + places.size() <= mostNodes);
    nodeCount_ += places.size();
    elements_.push_back(std::move(element));
    return *this;
}

} // namespace velquin::graphs
