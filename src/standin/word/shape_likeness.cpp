/*
 * Breaks a shape down into plain shapes that need no arrowhead, grid, turning or group.
 * `likenessOf` works on a copy, which `collect` walks depth first, listing each visible leaf and
 * then the freeforms that stand for its arrowhead and grid. The order of the list becomes the
 * stacking order.
 */
#include "standin/word/shape_likeness.h"

#include "standin/drawing/painting.h"

#include <QPainterPath>

namespace velquin::standin {
namespace {

// The points come in the shape's unturned coordinates; the transform puts them where they are
// seen, so the result needs no rotation.
ShapePtr polylineOn(const Shape& shape, const QPolygonF& points) {
    QList<Node> nodes;
    for (const QPointF point : shape.transform().map(points))
        nodes.append({point});
    return makeFreeform(Path::through(nodes));
}

ShapePtr arrowheadLikeness(const Shape& shape, QPolygonF head) {
    const bool isOpen = shape.stroke.arrowhead == office::Arrowhead::Open;
    // A filled head must end where it began; an open one stays a bare stroked line.
    if (!isOpen)
        head << head.front();
    const ShapePtr likeness = polylineOn(shape, head);
    likeness->fill.color = shape.stroke.color;
    likeness->stroke = {
        .visible = isOpen, .color = shape.stroke.color, .weight = shape.stroke.weight};
    return likeness;
}

/// One stroke that goes out and back along each line of the grid.
ShapePtr gridLikeness(const Shape& shape) {
    QPolygonF points;
    for (const QLineF& line : gridLines(shape.box)) {
        if (line.p1() == shape.box.topLeft())
            points << line.p1();
        // Lines a-b and c-d give a, b, a, c, d, c, so the pen goes from start to start.
        points << line.p1() << line.p2() << line.p1();
    }
    const ShapePtr likeness = polylineOn(shape, points);
    likeness->fill.visible = false;
    likeness->stroke = {.color = shape.fill.color, .weight = gridWeight};
    return likeness;
}

/// The same figure with its turning worked into its nodes.
void unturn(Shape& shape) {
    // The transform depends on the rotation and flips, so it is applied before they are cleared.
    const QPainterPath outline = shape.transform().map(outlineOf(shape));
    shape.path = Path::of(outline);
    shape.type = office::ShapeType::Freeform;
    shape.rotation = 0;
    shape.flippedHorizontally = shape.flippedVertically = false;
    shape.fitBox();
}

void collect(const ShapePtr& shape, ShapeList& likeness) {
    if (!shape->visible)
        return;
    if (!shape->members.empty()) {
        for (const ShapePtr& member : shape->releaseMembers())
            collect(member, likeness);
        return;
    }
    likeness.push_back(shape);
    // Head and grid are placed with the leaf's own transform, so both are made before `unturn`
    // resets it.
    if (const QPolygonF head = arrowheadOf(*shape); !head.isEmpty())
        likeness.push_back(arrowheadLikeness(*shape, head));
    if (shape->fill.visible && shape->fill.isGrid && !shape->box.isEmpty()) {
        likeness.push_back(gridLikeness(*shape));
        // Replaced only now, since the grid takes its colour from the old fill.
        shape->fill = {.color = shape->fill.backColor};
    }
    if (shape->rotation != 0 && !shape->text.story && !shape->picture && !shape->box.isNull())
        unturn(*shape);
}

} // namespace

bool needsLikeness(const Shape& shape) {
    return !shape.visible || !shape.members.empty() || shape.fill.isGrid || shape.rotation != 0 ||
           !arrowheadOf(shape).isEmpty();
}

ShapeList likenessOf(const Shape& shape) {
    ShapeList likeness;
    collect(shape.copy(), likeness);
    // A shape on level 4 with three parts puts them on 4, 5 and 6; the members' own anchoring is
    // overwritten.
    Anchoring anchoring = shape.anchoring;
    for (const ShapePtr& part : likeness) {
        part->anchoring = anchoring;
        ++anchoring.level;
    }
    return likeness;
}

} // namespace velquin::standin
