#pragma once

#include "standin/drawing/shape.h"

namespace velquin::standin {
class Document;
}

namespace velquin::test {

/// Copies of a document's floating shapes, back to front. Their boxes and nodes, and those of
/// their members, are measured from the corner of the page.
standin::ShapeList shapesOnPage(const standin::Document& document);
/// The shapes with every group taken apart, each as it is seen.
standin::ShapeList ungrouped(const standin::ShapeList& shapes);

/// What a shape's outline passes through, flipped and turned as it is seen: a freeform's nodes, a
/// line's beginning and end, the corners of anything else.
QList<QPointF> pointsOf(const standin::Shape& shape);
/// A shape's text as `describe` spells it; empty if it has none.
QString textOf(const standin::Shape& shape);
/// The texts of the shapes that can hold one, at any depth, back to front.
QStringList textsOf(const standin::ShapeList& shapes);

} // namespace velquin::test
