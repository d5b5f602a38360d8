#pragma once

#include "standin/drawing/served_shapes.h"

namespace velquin::standin {

class Document;
class DrawingLayer;
class TextRange;

/// Word's Shapes.
Value serveShapes(Document& document);
/// Word's Shape or ShapeRange.
Value serveFloating(DrawingLayer& layer, const ShapeList& shapes, ServedAs kind);

struct FloatingShape {
    DrawingLayer& layer;
    ShapePtr shape;
};

/// What a served Shape stands for; nothing for any other object, a ShapeRange too. Throws
/// office::Error for a shape that has been deleted.
std::optional<FloatingShape> floatingShapeOf(const Value& argument);
/// The ShapeRange of a Range or the Selection.
Value serveShapeRange(const TextRange& range);

/// The shapes that a range stands for, or else those that are anchored in it, back to front.
ShapeList shapesOf(const TextRange& range);

} // namespace velquin::standin
