/*
 * Places the shapes of one story on the document's pages, paints them and finds them again under a
 * point. A shape's box is measured from an origin that is not stored: originOf works it out from
 * the anchor's place in the current layout whenever it is needed. Painting, hit testing and
 * copying therefore add or subtract that origin. New shapes come in as page coordinates, get an
 * anchor character in the text, and are then shifted by the origin, which can't be known before
 * the anchor is there. Stacking follows the levels in the shapes' anchoring, which are dealt out
 * again when shapes arrive, are replaced or are reordered.
 */
#include "standin/word/drawing_layer.h"

#include "standin/drawing/painting.h"
#include "standin/word/document.h"
#include "standin/word/served_drawing.h"

#include <QPainter>

namespace velquin::standin {
namespace {

using word::RelativeTo;

bool isInLine(const Shape& shape) {
    return shape.anchoring.wrap == word::Wrap::Inline;
}

// Three shapes get the levels 0, 1000 and 2000 in the order of the list, whatever levels they had
// before.
void assignLevels(const ShapeList& shapes) {
    // The gaps are for the parts of a shape's likeness.
    constexpr int gap = 1000;
    int level = 0;
    for (const ShapePtr& shape : shapes)
        shape->anchoring.level = std::exchange(level, level + gap);
}

} // namespace

ShapeList DrawingLayer::shapes() const {
    ShapeList shapes = shapesIn(story_->text());
    // Unnumbered shapes sort behind the numbered ones, so pasted copies come out in front even if
    // they brought a low level along. The sort is stable, so shapes with equal keys stay in the
    // order of their anchors.
    std::ranges::stable_sort(shapes, {}, [](const ShapePtr& shape) {
        return std::pair(shape->id == 0, shape->anchoring.level);
    });
    return shapes;
}

void DrawingLayer::catchUp() {
    Selection& selection = document_.selection();
    // Only the body's layer can find the selection homeless, and only if it is in none of the
    // three main stories. It must then be in the text of one of this layer's shapes, for which the
    // loop below looks.
    bool selectionIsHeld = story_ != document_.body() || selection.story() == story_ ||
                           selection.story() == document_.header() ||
                           selection.story() == document_.footer();
    // The order is taken before the numbering, because the id is part of the sort key.
    const ShapeList order = shapes();
    for (const ShapePtr& shape : order) {
        if (shape->id == 0)
            number(*shape);
        if (!selectionIsHeld)
            forEachWithin(*shape, [&](const Shape& each) {
                selectionIsHeld |= each.text.story == selection.story();
            });
    }
    assignLevels(order);
    if (!selectionIsHeld)
        selection.moveTo(TextRange(document_, document_.body(), {}));
}

void DrawingLayer::add(const ShapePtr& shape) {
    const Selection& selection = document_.selection();
    const int page = document_.placeOf(*selection.story(), selection.span().start).page;
    addAt(shape, document_.layout().positionAt(page, shape->box.topLeft()));
    // Until here the box is measured from the page's corner. With an origin of (90, 72), a box at
    // (200, 300) ends up at (110, 228) and so looks unmoved.
    shape->moveBy(-originOf(*shape));
}

void DrawingLayer::addAt(const ShapePtr& shape, int position) {
    Story& body = *document_.body();
    // A position past the end counts as the last character. The anchor goes in at the very start
    // of the paragraph, before its text.
    const int start = body.paragraphAt(std::min(position, body.size() - 1)).start;
    body.replace({start, start}, {anchorOf(shape)});
    markChanged();
}

// The character at the position must have an InlinePicture attached. One anchor takes the place of
// that one character, so later positions in the body stay valid.
ShapePtr DrawingLayer::floatPicture(int position) {
    Story& body = *document_.body();
    // The corner has to be read before the text changes, as the anchor that follows takes up no
    // room in the line.
    const QPointF corner = document_.layout().placeOf(position).caret.topLeft();
    const ShapePtr shape = makePicture(*body[position].attached<InlinePicture>(), corner);
    body.replace({position, position + 1}, {anchorOf(shape)});
    markChanged();
    shape->moveBy(-originOf(*shape));
    return shape;
}

QPointF DrawingLayer::originOf(const Shape& shape) const {
    // This origin puts the top left of the shape's bounds on that of the caret. With the caret at
    // (100, 200) and bounds starting at (5, -3), it is (95, 203).
    if (isInLine(shape))
        return anchorPlace(shape).caret.topLeft() - shape.bounds().topLeft();

    // The start of the paragraph counts, not the anchor itself, so moving the anchor within its
    // paragraph leaves the shape where it is.
    const int paragraph = story_->paragraphAt(anchorPosition(shape)).start;
    const Layout::Place place = document_.placeOf(*story_, paragraph);
    const double shift = shape.anchoring.horizontal == RelativeTo::Text ? place.columnShift : 0;
    return originOnPage(shape.anchoring, document_.page(), place.caret.top()) + QPointF(shift, 0);
}

// The cast is valid because select() hands over shapes, which the selection keeps under a more
// general type.
ShapeList DrawingLayer::selectedShapes() const {
    ShapeList selected;
    for (const auto& picked : document_.selection().pickedShapes())
        selected.push_back(std::static_pointer_cast<Shape>(picked));
    return selected;
}

void DrawingLayer::select(const ShapeList& shapes) {
    document_.selection().pickShapes(story_, {shapes.begin(), shapes.end()});
    document_.selectionMoved();
}

void DrawingLayer::markChanged() {
    document_.markChanged();
}

office::Value DrawingLayer::serve(const ShapePtr& shape) {
    return serveFloating(*this, {shape}, ServedAs::Shape);
}

office::Value DrawingLayer::serve(const ShapeList& shapes) {
    return serveFloating(*this, shapes, ServedAs::ShapeRange);
}

double DrawingLayer::mixedMeasure() const {
    // Word's own value for a property that differs among several objects.
    constexpr double wdUndefined = 9'999'999;
    return wdUndefined;
}

ShapeList DrawingLayer::onPage(const ShapeList& shapes) const {
    ShapeList copies;
    for (const ShapePtr& shape : shapes) {
        copies.push_back(shape->copy());
        // The origin comes from the original, since the copy has no anchor in the story to be
        // found by.
        copies.back()->moveBy(originOf(*shape));
    }
    return copies;
}

ShapePtr DrawingLayer::shapeAt(int page, QPointF point) const {
    const ShapeList all = shapes();
    // The list runs from back to front, so searching it in reverse meets the foremost shape first.
    const auto found = std::find_if(all.rbegin(), all.rend(), [&](const ShapePtr& shape) {
        return pageOf(*shape) == page && isHit(*shape, point - originOf(*shape));
    });
    return found == all.rend() ? nullptr : *found;
}

Layout::Place DrawingLayer::placeInText(const Story& story, int position) const {
    // The caret passes through three frames: from the text box by textTransform to the shape, and
    // by the origin to the page. Page and origin are those of the outer shape, because a box
    // inside a group has no anchor.
    for (const ShapePtr& shape : shapes()) {
        std::optional<QRectF> caret;
        forEachWithin(*shape, [&](const Shape& box) {
            if (box.text.story.get() == &story)
                caret = textTransform(box).mapRect(textLayout(box).placeOf(position).caret);
        });
        if (caret)
            return {pageOf(*shape), caret->translated(originOf(*shape))};
    }
    return document_.layout().placeOf(0);
}

void DrawingLayer::paint(QPainter& painter, int page, Side side) const {
    for (const ShapePtr& shape : shapes()) {
        // Shapes in line with the text are left out here, as anchorBox paints them along with
        // their line.
        if (shape->anchoring.behindText != (side == Side::BehindText) || isInLine(*shape) ||
            pageOf(*shape) != page)
            continue;
        painter.save();
        painter.translate(originOf(*shape));
        paintShape(painter, *shape);
        painter.restore();
    }
}

void DrawingLayer::paintSelection(QPainter& painter, int page) const {
    for (const ShapePtr& shape : selectedShapes()) {
        if (pageOf(*shape) != page)
            continue;
        painter.save();
        painter.translate(originOf(*shape));
        paintHandles(painter, *shape);
        painter.restore();
    }
}

// The fresh shapes take the place of the last old one, both in the text and in the stacking. `old`
// must not be empty.
void DrawingLayer::replace(const ShapeList& old, const ShapeList& fresh) {
    ShapeList order = shapes();
    // The old shapes stay in this list and get levels too, which only leaves gaps. If g replaces a
    // and b out of a, b, c, the levels are a 0, g 1000, b 2000 and c 3000.
    order.insert(std::ranges::find(order, old.back()), fresh.begin(), fresh.end());
    Fragment anchors;
    for (const ShapePtr& shape : fresh) {
        shape->anchoring = old.back()->anchoring;
        anchors.append(anchorOf(shape));
    }
    for (const ShapePtr& shape : old) {
        // Each position is looked up anew, because the replacement before it may have shifted the
        // text.
        const int position = anchorPosition(*shape);
        story_->replace({position, position + 1}, shape == old.back() ? anchors : Fragment());
    }
    assignLevels(order);
}

void DrawingLayer::setOrder(const ShapeList& shapes) {
    assignLevels(shapes);
}

Span DrawingLayer::anchorParagraph(const Shape& shape) const {
    const int position = anchorPosition(shape);
    if (position < 0)
        throw office::Error("无法访问此图形的定位标记");
    return story_->paragraphAt(position);
}

// Negative for a shape that has no anchor of its own in the story, such as one inside a group.
int DrawingLayer::anchorPosition(const Shape& shape) const {
    return story_->positionOf(&shape);
}

Layout::Place DrawingLayer::anchorPlace(const Shape& shape) const {
    return document_.placeOf(*story_, anchorPosition(shape));
}

// With margins of (90, 72) and a paragraph top of 310, a shape measured from the page across and
// from the text down has its origin at (0, 310).
QPointF originOnPage(const Anchoring& anchoring, const PageSetup& page, double paragraphTop) {
    const QPointF margin = page.textArea().topLeft();
    const double top = anchoring.vertical == RelativeTo::Text ? paragraphTop : margin.y();
    return {anchoring.horizontal == RelativeTo::Page ? 0 : margin.x(),
            anchoring.vertical == RelativeTo::Page ? 0 : top};
}

ShapeList shapesIn(const Fragment& text) {
    ShapeList shapes;
    for (const Character& character : text) {
        if (character.code == mark::anchor)
            shapes.push_back(character.attached<Shape>());
    }
    return shapes;
}

Box anchorBox(const Character& anchor) {
    const ShapePtr shape = anchor.attached<Shape>();
    if (!isInLine(*shape))
        return {};
    const QRectF bounds = shape->bounds();
    // A raised anchor lifts the shape off the baseline without changing its height: 40 points high
    // and raised by 6, it has an ascent of 46 and a descent of -6. The painter's shift puts the
    // bottom of the bounds at the same height.
    const double lift = anchor.format.position;
    return {bounds.width(), bounds.height() + lift, -lift, [=](QPainter& painter) {
                painter.translate(-bounds.left(), -bounds.bottom() - lift);
                paintShape(painter, *shape);
            }};
}

} // namespace velquin::standin
