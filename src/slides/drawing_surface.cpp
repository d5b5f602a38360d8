#include "slides/drawing_surface.h"

#include "richtext/clipboard.h"
#include "slides/placement.h"

namespace velquin::slides {

DrawingSurface::DrawingSurface(office::WordSession& word) : document_(word.targetDocument()) {
    document_.activate();
    empty();
}

QPointF DrawingSurface::drawnCorner() const {
    const QPointF reported = cornerOf(document_.content().shapeRange());
    // Word takes a new shape's place from the page, but may report it from the margins. A shape of
    // a known place tells the difference.
    constexpr QRectF known(200, 200, 10, 10);
    const word::Shape gauge = document_.shapes().addShape(office::AutoShape::Rectangle, known);
    const QPointF difference = known.topLeft() - QPointF(gauge.left(), gauge.top());
    gauge.remove();
    return reported + difference;
}

void DrawingSurface::pasteWordSelectionIntoSlide(const ppt::Shapes& slide,
                                                 std::optional<QPointF> corner) const {
    const word::ShapeRange shapes = document_.content().shapeRange();
    // The library's entries hold their shapes hidden.
    shapes.setVisible(true);
    shapes.select();
    richtext::clipboard::refill([this] { document_.activeWindow().selection().cut(); });
    pasteOntoSlide(slide, corner);
}

void DrawingSurface::empty() const {
    // The last paragraph cannot be deleted, and may keep the shapes that are anchored in it.
    for (const word::Shape& shape : document_.shapes().items())
        shape.remove();
    document_.content().remove();
}

} // namespace velquin::slides
