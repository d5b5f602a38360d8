#pragma once

#include "standin/drawing/canvas.h"

class QPainter;

namespace velquin::standin {

class Presentation;

/// A slide, or the notes of one: a page with a single text box.
class Slide : public Canvas {
public:
    explicit Slide(Presentation& presentation) : presentation_(presentation) {}
    /// A blank slide with empty notes.
    static std::shared_ptr<Slide> withNotes(Presentation& presentation);

    Presentation& presentation() const { return presentation_; }
    /// Null if this is the notes.
    Slide* notes() const { return notes_.get(); }

    ShapeList shapes() const override { return shapes_; }
    void add(const ShapePtr& shape) override;
    ShapeList selectedShapes() const override;
    void select(const ShapeList& shapes) override;
    void markChanged() override;
    office::Value serve(const ShapePtr& shape) override;
    office::Value serve(const ShapeList& shapes) override;
    double mixedMeasure() const override;

    /// In points from the corner.
    void paint(QPainter& painter) const;

private:
    void replace(const ShapeList& old, const ShapeList& fresh) override;
    void setOrder(const ShapeList& shapes) override { shapes_ = shapes; }

    Presentation& presentation_;
    ShapeList shapes_;
    std::shared_ptr<Slide> notes_;
};

/// The format of the text in a new text box.
CharacterFormat defaultSlideFormat();
/// Makes a text box what a new one is on a slide: empty, bare, and as high as its text.
void styleAsSlideTextBox(Shape& box);

} // namespace velquin::standin
