#pragma once

#include "standin/drawing/shape.h"
#include "standin/word/layout.h"

namespace velquin::standin {

/// The side of a square of the grid pattern.
constexpr double gridCell = 6;

/// Draws in the coordinates of the shape's box. A hidden shape draws nothing.
void paintShape(QPainter& painter, const Shape& shape);
/// The dots that show that a shape is selected.
void paintHandles(QPainter& painter, const Shape& shape);
/// All that painting the shapes may touch: their bounds, strokes and arrowheads.
QRectF paintedBounds(const ShapeList& shapes);
/// The shapes on a clear ground as large as their `paintedBounds`, sharp enough to print.
QImage pictureOf(const ShapeList& shapes);
/// Whether a click at the point takes hold of the shape.
bool isHit(const Shape& shape, QPointF point);

/// The text of a shape that has one, set from the origin.
Layout textLayout(const Shape& shape);
/// From the coordinates of that layout to those of the shape's box, turned as it is seen.
QTransform textTransform(const Shape& shape);
/// Gives a shape that follows its text the size of that text.
void fitToText(Shape& shape);

} // namespace velquin::standin
