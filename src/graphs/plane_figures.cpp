#include "graphs/plane_figures.h"

#include "graphs/sampling.h"

#include <algorithm>
#include <cmath>

namespace velquin::graphs {
namespace {

using office::Segment;

constexpr float polygonPi = 3.1415925F;

QPointF centreOf(const Parameters& parameters) {
    return parameters.origin.place(parameters.number(0), parameters.number(1));
}

/// The angles from 0 up to the first one that is beyond `limit`.
std::vector<float> anglesPast(float limit, float step) {
    std::vector<float> angles = steps(0, limit, step);
    angles.push_back(angles.back() + step);
    return angles;
}

/// The two ends of the part of y = ax + b that lies within the bounds, if any does.
QList<QPointF> clipLine(const Origin& origin, const Bounds& bounds, double a, double b) {
    double left = -bounds.halfWidth;
    double right = bounds.halfWidth;
    if (a != 0 && bounds.halfHeight > 0) {
        const double reach = std::abs(bounds.halfHeight / a);
        left = std::max(left, -b / a - reach);
        right = std::min(right, -b / a + reach);
    } else if (std::abs(b) >= bounds.halfHeight) {
        return {};
    }
    if (left >= right)
        return {};
    return {origin.place(left, a * left + b), origin.place(right, a * right + b)};
}

} // namespace

Figure drawPoint(const Parameters& parameters) {
    constexpr float step = roughPi / 16;
    // Two steps more than a turn, so that the outline overlaps and leaves no notch.
    const std::vector<float> angles = steps(0, 2 * roughPi + 2.5F * step, step);
    return Figure().add(Curve{onCircle(centreOf(parameters), pt(parameters.number(2)), angles),
                              Segment::Curve, Inside::Black});
}

Figure drawLine(const Parameters& parameters) {
    const double a = parameters.number(0);
    const double b = parameters.number(1);
    const Bounds bounds{parameters.number(2) / 2, parameters.number(3) / 2};
    const float reach = pt(bounds.halfWidth);

    QList<QPointF> nodes = plot(parameters.origin, bounds, steps(-reach, reach, 0.8F),
                                [&](double x) { return a * x + b; });
    // A steep line passes between the samples.
    if (nodes.size() < 2)
        nodes = clipLine(parameters.origin, bounds, a, b);
    return Figure().add(Curve{nodes, Segment::Line});
}

Figure drawRegularPolygon(const Parameters& parameters) {
    const QPointF centre = centreOf(parameters);
    const double radius = pt(parameters.number(2));
    const double sides = parameters.number(3);
    require(sides >= 3 && sides == std::floor(sides));

    constexpr float turn = 2 * polygonPi;
    const double step = turn / sides;
    QList<QPointF> vertices =
        onCircle(centre, radius, steps(0, turn - step / 2, static_cast<float>(step)));
    // Word closes an outline that ends exactly where it began.
    vertices.append(vertices.first());

    Figure figure(Grouping::AtBack);
    figure.add(Curve{vertices, Segment::Line, Inside::WordDefault});
    const auto circles = static_cast<PolygonCircles>(parameters.option);
    const std::vector<float> angles = anglesPast(turn, polygonPi / 16);
    if (circles == PolygonCircles::Circumscribed || circles == PolygonCircles::Both)
        figure.add(Curve{onCircle(centre, radius, angles)});
    if (circles == PolygonCircles::Inscribed || circles == PolygonCircles::Both)
        figure.add(Curve{onCircle(centre, radius * std::cos(step / 2), angles)});
    return figure;
}

Figure drawCircle(const Parameters& parameters) {
    constexpr float step = roughPi / 18;
    const double degrees = parameters.number(3);
    require(degrees > 0);
    const float limit = static_cast<float>(degrees) * roughPi / 180;

    std::vector<float> angles;
    if (degrees >= 360) {
        angles = anglesPast(limit, step);
    } else {
        // A node close before the end would put a kink into the smoothed curve.
        angles = steps(0, std::max(limit - step / 4, 0.0F), step);
        angles.push_back(limit);
    }
    return Figure().add(Curve{onCircle(centreOf(parameters), pt(parameters.number(2)), angles)});
}

} // namespace velquin::graphs
