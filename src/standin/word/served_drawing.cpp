/*
 * Serves the shapes of a drawing layer, singly or as a list, and finds the shape behind a served
 * object again. Reads and writes of a floating shape's wrapping and origins go to its anchoring,
 * while text frames and anchors are served as ranges. To serve the shapes of a text range,
 * shapesOf selects them first and the layer that draws the range's story then wraps them.
 */
#include "standin/word/served_drawing.h"

#include "standin/word/drawing_layer.h"
#include "standin/word/served_range.h"

namespace velquin::standin {
namespace {

using word::RelativeTo;
using word::Wrap;

class ServedWrapFormat : public ServedShapePart {
public:
    ServedWrapFormat(Canvas& canvas, const ShapeList& shapes) : ServedShapePart(canvas, shapes) {
        attribute("Type", {}, [](Shape& shape, const Value& wrap) {
            shape.anchoring.wrap = oneOf(wrap, {Wrap::Square, Wrap::Tight, Wrap::Through,
                                                Wrap::None, Wrap::TopAndBottom, Wrap::Inline});
        });
        flag("AllowOverlap", &Shape::anchoring, &Anchoring::allowOverlap);
    }
};

class ServedWordTextFrame : public ServedTextFrame {
public:
    ServedWordTextFrame(Canvas& canvas, const ShapeList& shapes, Document* document)
        : ServedTextFrame(canvas, shapes) {
        property("TextRange", [this, document] {
            // A reference into the shape, so the story made on first access stays with the shape
            // and later reads serve the same text.
            std::shared_ptr<Story>& story = onlyShape()->text.story;
            if (!story)
                story = std::make_shared<Story>();
            return serveRange(*document, story, story->whole());
        });
    }
};

class ServedFloating : public ServedShape {
public:
    ServedFloating(DrawingLayer& layer, const ShapeList& shapes, ServedAs kind)
        : ServedShape(layer, shapes, kind), layer_(layer), kind_(kind) {
        property("TextFrame",
                 [this, &layer] { return part<ServedWordTextFrame>(&layer.document()); });
        property("WrapFormat", [this] { return part<ServedWrapFormat>(); });
        flag("LockAnchor", &Shape::anchoring, &Anchoring::locked);
        flag("LayoutInCell", &Shape::anchoring, &Anchoring::layoutInCell);
        origin("RelativeHorizontalPosition", &Anchoring::horizontal);
        origin("RelativeVerticalPosition", &Anchoring::vertical);
        // The range covers the paragraph of the anchor in the layer's own story, not the text
        // inside the shape.
        property("Anchor", [this, &layer] {
            return serveRange(layer.document(), layer.story(), layer.anchorParagraph(*onlyShape()));
        });
    }

    // The kind is tested before onlyShape() is asked, so a ShapeRange gives nothing even if it
    // holds a single shape.
    std::optional<FloatingShape> held() const {
        if (kind_ != ServedAs::Shape)
            return std::nullopt;
        return FloatingShape{layer_, onlyShape()};
    }

private:
    /// Left and Top keep their numbers, so the shape moves with the origin.
    void origin(std::string_view name, RelativeTo Anchoring::*field) {
        // The getter returns the enumerator as a number, the same form in which oneOf compares it
        // when it is written back.
        attribute(
            name, [field](const Shape& shape) { return int(shape.anchoring.*field); },
            [field](Shape& shape, const Value& to) {
                shape.anchoring.*field =
                    oneOf(to, {RelativeTo::Margin, RelativeTo::Page, RelativeTo::Text});
            });
    }

    DrawingLayer& layer_;
    ServedAs kind_;
};

class ServedWordShapes : public ServedShapes {
public:
    explicit ServedWordShapes(DrawingLayer& layer)
        : ServedShapes(layer, {"Anchor"}), layer_(layer) {}

private:
    void add(const ShapePtr& shape, const Arguments& arguments) override {
        // Without an anchor the choice of place is left to the layer.
        if (!arguments.has("Anchor"))
            return layer_.add(shape);
        const TextRange& anchor = rangeOf(arguments["Anchor"]);
        // Stories are compared by identity, so a range in another story, such as a text frame's,
        // is refused before the layer is touched.
        if (anchor.story() != layer_.document().body())
            throw office::Error("图形不能锁定在此位置");
        // Just the start of the range counts: a span of {12, 20} anchors the shape at 12.
        layer_.addAt(shape, anchor.span().start);
    }

    DrawingLayer& layer_;
};

} // namespace

Value serveShapes(Document& document) {
    return std::make_shared<ServedWordShapes>(document.drawing());
}

Value serveFloating(DrawingLayer& layer, const ShapeList& shapes, ServedAs kind) {
    return std::make_shared<ServedFloating>(layer, shapes, kind);
}

std::optional<FloatingShape> floatingShapeOf(const Value& argument) {
    // The cast yields null for an object of another class, which becomes an empty result and not
    // an error.
    const auto served = std::dynamic_pointer_cast<ServedFloating>(argument.toObject());
    return served ? served->held() : std::nullopt;
}

Value serveShapeRange(const TextRange& range) {
    return range.document().drawingOf(*range.story()).serve(shapesOf(range));
}

ShapeList shapesOf(const TextRange& range) {
    const TextRange::Shapes picked = range.pickedShapes();
    ShapeList shapes = range.document().drawingOf(*range.story()).shapes();
    // Erasing from the layer's full list keeps its order, whatever the order of the picked shapes.
    // If shapes are picked, their anchors don't matter. If none are, the anchor decides: for a
    // span of {3, 8}, a shape anchored at 5 stays and one at 9 goes.
    std::erase_if(shapes, [&](const ShapePtr& shape) {
        return picked.empty() ? !range.span().contains(range.story()->positionOf(shape.get()))
                              : std::ranges::find(picked, shape) == picked.end();
    });
    return shapes;
}

} // namespace velquin::standin
