#pragma once

#include "standin/drawing/canvas.h"
#include "standin/word/layout.h"

namespace velquin::standin {

class Document;
struct PageSetup;

/// A document's floating shapes. It holds none of them: each lives in its anchor in the story, and
/// so is copied, moved and deleted with the text.
class DrawingLayer : public Canvas {
public:
    enum class Side { BehindText, InFrontOfText };

    /// `story` is the body or the header.
    DrawingLayer(Document& document, std::shared_ptr<Story> story)
        : document_(document), story_(std::move(story)) {}

    Document& document() const { return document_; }

    ShapeList shapes() const override;
    /// After a change of the body: numbers the shapes that have come in with text and puts them in
    /// front, and takes the selection out of a text box that has gone.
    void catchUp();
    /// Anchors the shape in the paragraph beside it, on the page of the selection.
    void add(const ShapePtr& shape) override;
    /// Anchors the shape in the paragraph around a position, from which its box is measured.
    void addAt(const ShapePtr& shape, int position);
    /// Lets the picture at a position of the body float where it stands.
    ShapePtr floatPicture(int position);
    QPointF originOf(const Shape& shape) const override;
    ShapeList selectedShapes() const override;
    void select(const ShapeList& shapes) override;
    void markChanged() override;
    office::Value serve(const ShapePtr& shape) override;
    office::Value serve(const ShapeList& shapes) override;
    double mixedMeasure() const override;

    int pageOf(const Shape& shape) const { return anchorPlace(shape).page; }
    const std::shared_ptr<Story>& story() const { return story_; }
    /// The paragraph in which one of the layer's own shapes, not one inside a group, is anchored.
    /// Throws office::Error for any other.
    Span anchorParagraph(const Shape& shape) const;
    /// Copies of the shapes whose boxes are measured from the corner of the page.
    ShapeList onPage(const ShapeList& shapes) const;
    /// The foremost shape at a point of a page, or null.
    ShapePtr shapeAt(int page, QPointF point) const;
    /// Where a position of a text box is on the pages. The start of the body if the box is gone.
    Layout::Place placeInText(const Story& story, int position) const;
    void paint(QPainter& painter, int page, Side side) const;
    void paintSelection(QPainter& painter, int page) const;

    /// Only remembered: nothing snaps here.
    bool snapsToGrid = true;

private:
    void replace(const ShapeList& old, const ShapeList& fresh) override;
    void setOrder(const ShapeList& shapes) override;
    int anchorPosition(const Shape& shape) const;
    Layout::Place anchorPlace(const Shape& shape) const;

    Document& document_;
    std::shared_ptr<Story> story_;
};

QPointF originOnPage(const Anchoring& anchoring, const PageSetup& page, double paragraphTop);
/// The shapes that are anchored in a text, in its order.
ShapeList shapesIn(const Fragment& text);
/// What an anchor takes up in its line: nothing, unless its shape is set in line with the text.
Box anchorBox(const Character& anchor);

} // namespace velquin::standin
