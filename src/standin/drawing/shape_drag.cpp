/*
 * Turns mouse presses and moves into selection changes and shifts of shapes on a canvas, and maps
 * points into a shape's own frame to tell its text from its rim.
 */
#include "standin/drawing/shape_drag.h"

#include "standin/drawing/painting.h"

namespace velquin::standin {

void ShapeDrag::press(Canvas& canvas, const ShapePtr& shape, QPointF point, bool extend) {
    ShapeList selected = canvas.selectedShapes();
    // A plain press on a shape that is already selected leaves the selection as it is, so a whole
    // group can be dragged by one of its shapes.
    if (!contains(selected, shape)) {
        if (!extend)
            selected.clear();
        selected.push_back(shape);
    } else if (extend && selected.size() > 1) {
        std::erase(selected, shape);
    }
    canvas.select(selected);
    held_ = point;
}

void ShapeDrag::moveTo(Canvas& canvas, QPointF point) {
    if (!held_)
        return;
    // The exchange gives the previous point and stores the new one, so a move adds only its own
    // step: held at (10, 10), a move to (13, 10) shifts by (3, 0).
    const QPointF distance = point - *std::exchange(held_, point);
    canvas.change(canvas.selectedShapes(), [&](Shape& shape) { shape.moveBy(distance); });
}

bool isInText(const Shape& shape, QPointF point) {
    constexpr QMarginsF rim(4, 4, 4, 4);
    return shape.text.story && (shape.box - rim).contains(shape.transform().inverted().map(point));
}

int positionAt(const Shape& shape, QPointF point) {
    return textLayout(shape).positionAt(0, textTransform(shape).inverted().map(point));
}

} // namespace velquin::standin
