#pragma once

#include "standin/drawing/shape.h"
#include "standin/word/layout.h"

namespace velquin::standin {

constexpr double gridWeight = 0.5;

/// The lines of the grid pattern: first the upright ones, each from the top or the left.
QList<QLineF> gridLines(const QRectF& box);
/// Before the shape is flipped and turned.
QPainterPath outlineOf(const Shape& shape);
/// Likewise. Empty if it has none.
QPolygonF arrowheadOf(const Shape& shape);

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
