/*
 * Builds the outlines of freeforms and converts them to and from QPainterPath. Each node holds its
 * point and the segment that leads to it, so the segment of the first node is not drawn. Outlines
 * come from nodes to be smoothed, from a list of Bézier points or from a Qt path.
 */
#include "standin/drawing/path.h"

#include <QLineF>
#include <QPainterPath>
#include <QTransform>

namespace velquin::standin {
namespace {

using office::Segment;

constexpr double samePointDistance = 0.01;

double distance(QPointF from, QPointF to) {
    return QLineF(from, to).length();
}

// Gives a zero vector for points that coincide, which avoids a division by zero and puts the
// control points onto their nodes.
QPointF direction(QPointF from, QPointF to) {
    const double length = distance(from, to);
    return length > 0 ? (to - from) / length : QPointF();
}

} // namespace

Path Path::through(QList<Node> nodes) {
    Path path{std::move(nodes)};
    path.smooth();
    return path;
}

Path Path::ofCurves(const office::Points& points) {
    // One start point and three for each curve: 4 points make one curve, 7 make two, and 5 or 6
    // are refused.
    if (points.size() < 4 || points.size() % 3 != 1)
        throw office::Error("曲线的点数必须是 3n + 1");
    Path path{{{points.front()}}};
    for (qsizetype end = 3; end < points.size(); end += 3)
        path.nodes.append({points[end], Segment::Curve, points[end - 2], points[end - 1]});
    return path;
}

Path Path::of(const QPainterPath& outline) {
    Path path;
    for (int index = 0; index < outline.elementCount(); ++index) {
        const QPainterPath::Element element = outline.elementAt(index);
        if (element.isCurveTo()) {
            // Qt stores a cubic curve as three elements, the two control points and then the end,
            // so the index moves on by two more.
            const QPointF control2 = outline.elementAt(++index);
            path.nodes.append({outline.elementAt(++index), Segment::Curve, element, control2});
        } else {
            path.nodes.append({element});
        }
    }
    return path;
}

// A closed triangle has four nodes, the last on the first. Fewer count as open even if their ends
// meet.
bool Path::isClosed() const {
    return nodes.size() > 3 &&
           distance(nodes.front().point, nodes.back().point) < samePointDistance;
}

QPainterPath Path::painterPath() const {
    // Needs at least one node.
    QPainterPath path(nodes.front().point);
    for (const Node& node : nodes.sliced(1)) {
        if (node.segment == Segment::Curve)
            path.cubicTo(node.control1, node.control2, node.point);
        else
            path.lineTo(node.point);
    }
    if (isClosed())
        path.closeSubpath();
    return path;
}

void Path::transform(const QTransform& transform) {
    for (Node& node : nodes) {
        for (QPointF* point : {&node.point, &node.control1, &node.control2})
            *point = transform.map(*point);
    }
}

// At each node the curve runs parallel to the chord between its two neighbours.
void Path::smooth() {
    const qsizetype last = nodes.size() - 1;
    const bool closed = isClosed();
    const auto tangent = [&](qsizetype at) {
        // The last node of a closed outline repeats the first, so the neighbours across the seam
        // are the last but one and the second. At an open end the node stands in for its missing
        // neighbour.
        const qsizetype before = at > 0 ? at - 1 : closed ? last - 1 : at;
        const qsizetype after = at < last ? at + 1 : closed ? 1 : at;
        return direction(nodes[before].point, nodes[after].point);
    };
    for (qsizetype at = 1; at <= last; ++at) {
        const QPointF start = nodes[at - 1].point;
        Node& node = nodes[at];
        // A third of the chord spaces a straight run evenly: from 0 to 30 the control points lie
        // at 10 and 20. Straight segments get control points too, but `painterPath` ignores them.
        const double reach = distance(start, node.point) / 3;
        node.control1 = start + tangent(at - 1) * reach;
        node.control2 = node.point - tangent(at) * reach;
    }
}

} // namespace velquin::standin
