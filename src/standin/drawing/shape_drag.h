#pragma once

#include "standin/drawing/canvas.h"

namespace velquin::standin {

/// Selecting and moving shapes with the mouse. Points are on the page.
class ShapeDrag {
public:
    /// Selects the shape. With `extend` it joins the selected ones, or leaves them.
    void press(Canvas& canvas, const ShapePtr& shape, QPointF point, bool extend);
    /// Takes the selected shapes along, if there is a drag.
    void moveTo(Canvas& canvas, QPointF point);
    bool isActive() const { return held_.has_value(); }
    void release() { held_.reset(); }

private:
    std::optional<QPointF> held_;
};

// For these the point is measured like the shape's box.
/// Whether a click puts the caret in the shape's text. On the rim it selects the shape instead.
bool isInText(const Shape& shape, QPointF point);
/// The nearest position in the text of a shape that has one.
int positionAt(const Shape& shape, QPointF point);

} // namespace velquin::standin
