#include "graphs/conics.h"

#include "graphs/sampling.h"

#include <cmath>

namespace velquin::graphs {
namespace {

double square(double value) {
    return value * value;
}

/// One curve for each stretch along which `isWithin(|y|, height)` holds, both in points.
Figure parabola(const Parameters& parameters, const Function& f, auto isWithin) {
    const float height = pt(parameters.number(3));
    std::vector<Curve> stretches(1);
    // The height's number of points serves as the reach in centimetres, far beyond any page.
    for (const float x : steps(-height, height, 0.2F)) {
        if (const double y = f(x); isWithin(std::abs(pt(y)), height))
            stretches.back().nodes.append(parameters.origin.place(x, y));
        else if (!stretches.back().nodes.isEmpty())
            stretches.emplace_back();
    }
    std::erase_if(stretches, [](const Curve& stretch) { return stretch.nodes.isEmpty(); });

    Figure figure(stretches.size() > 1 ? Grouping::AtBack : Grouping::None);
    for (const Curve& stretch : stretches)
        figure.add(stretch);
    return figure;
}

} // namespace

Figure drawEllipse(const Parameters& parameters) {
    constexpr float step = 0.02F;
    const double a = std::abs(parameters.number(0));
    const double b = parameters.number(1);
    require(a != 0);

    const QPointF leftEnd = parameters.origin.place(-a, 0);
    Curve outline{{leftEnd}};
    for (const float side : {-1.0F, 1.0F}) { // Below from the left, then above from the right.
        for (const float x : steps(side * a, -side * a, -side * step)) {
            if (const auto d = static_cast<float>(square(b) - square(x * b / a)); d > 0)
                outline.nodes.append(parameters.origin.place(x, side * std::sqrt(d)));
        }
    }
    outline.nodes.append(leftEnd);
    return Figure().add(outline);
}

Figure drawHyperbola(const Parameters& parameters) {
    constexpr float step = 0.1F;
    const double a = std::abs(parameters.number(0));
    const double b = parameters.number(1);
    const double height = parameters.number(2);
    require(a != 0 && b != 0);

    // A flat hyperbola would reach its height only far off the page.
    const Bounds bounds{a + height, height / 2};
    // Whole steps from the x axis, so that the vertices are nodes.
    const double reach = std::ceil(bounds.halfHeight / step) * step;
    Figure figure(Grouping::InFront);
    for (const double side : {-1.0, 1.0}) {
        Curve branch;
        for (const float y : steps(-reach, reach, step)) {
            const double x = side * a * std::hypot(1.0, y / b);
            // Half a step of room keeps rounding from deciding the two ends differently.
            if (bounds.contains(x, std::abs(y) + step / 2))
                branch.nodes.append(parameters.origin.place(x, y));
        }
        figure.add(branch);
    }
    return figure;
}

Figure drawParabola(const Parameters& parameters) {
    const double a = parameters.number(0);
    const double b = parameters.number(1);
    const double c = parameters.number(2);
    return parabola(
        parameters, [&](double x) { return a * square(x) + b * x + c; }, std::less());
}

Figure drawParabolaVertex(const Parameters& parameters) {
    const double a = parameters.number(0);
    const double h = parameters.number(1);
    const double k = parameters.number(2);
    return parabola(
        parameters, [&](double x) { return a * square(x - h) + k; }, std::less_equal());
}

Figure drawInverse(const Parameters& parameters) {
    constexpr float step = 0.05F;
    const double k = parameters.number(0);
    const double half = parameters.number(1) / 2;

    Figure figure(Grouping::AtBack);
    for (const auto& positions : {steps(-pt(half), -step, step), steps(step, pt(half), step)}) {
        figure.add(
            Curve{plot(parameters.origin, {half, half}, positions, [&](double x) { return k / x; }),
                  office::Segment::Line});
    }
    return figure;
}

} // namespace velquin::graphs
