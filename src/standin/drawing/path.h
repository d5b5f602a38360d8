#pragma once

#include "office/drawing.h"

#include <QList>
#include <QPointF>

class QPainterPath;
class QTransform;

namespace velquin::standin {

/// A point that an outline passes through, and the segment that leads to it.
struct Node {
    QPointF point;
    office::Segment segment = office::Segment::Line;
    QPointF control1; ///< Of a curve, on the side of the node before.
    QPointF control2;
};

/// The outline of a freeform. If it is closed, its last node lies on its first.
struct Path {
    QList<Node> nodes;

    /// A smooth outline through the nodes, whose control points are not read.
    static Path through(QList<Node> nodes);
    /// From a start point and three points for each Bézier segment. Throws office::Error.
    static Path ofCurves(const office::Points& points);

    static Path of(const QPainterPath& outline);

    bool isClosed() const;
    QPainterPath painterPath() const;
    void transform(const QTransform& transform);

private:
    void smooth();
};

} // namespace velquin::standin
