/*
 * Keeps a slide's shapes in the order they are painted and connects them to the presentation,
 * whose editor holds the selection and which is told of changes. The notes are a second Slide
 * owned by the first, and serving is left to serveOnSlide.
 */
#include "standin/powerpoint/slide.h"

#include "standin/drawing/painting.h"
#include "standin/powerpoint/presentation.h"
#include "standin/powerpoint/served_slide.h"

namespace velquin::standin {

std::shared_ptr<Slide> Slide::withNotes(Presentation& presentation) {
    constexpr double notesSize = 12;
    // The height can start at 0 because add() fits the box to its text.
    const ShapePtr box = makeTextBox({0, 0, 540, 0}, office::TextOrientation::Horizontal);
    styleAsSlideTextBox(*box);
    // The story is just its paragraph mark, so {0, 1} covers it. Its size goes from 18 to 12
    // before add(), so that the fitted height is that of the smaller text.
    box->text.story->change({0, 1}, [](Character& mark) { mark.format.pointSize = notesSize; });

    const auto slide = std::make_shared<Slide>(presentation);
    slide->notes_ = std::make_shared<Slide>(presentation);
    slide->notes_->add(box);
    return slide;
}

// Numbering and fitting come first, so the shape is complete when it joins the list. New shapes go
// last and are painted over the others.
void Slide::add(const ShapePtr& shape) {
    number(*shape);
    fitToText(*shape);
    shapes_.push_back(shape);
    markChanged();
}

// The editor has one selection, on its active page; any other page reports none.
ShapeList Slide::selectedShapes() const {
    const Editor& editor = presentation_.editor();
    return editor.activePage() == this ? editor.selectedShapes() : ShapeList();
}

void Slide::select(const ShapeList& shapes) {
    presentation_.editor().selectShapes(*this, shapes);
}

void Slide::markChanged() {
    presentation_.markChanged();
}

office::Value Slide::serve(const ShapePtr& shape) {
    return serveOnSlide(*this, {shape}, ServedAs::Shape);
}

office::Value Slide::serve(const ShapeList& shapes) {
    return serveOnSlide(*this, shapes, ServedAs::ShapeRange);
}

double Slide::mixedMeasure() const {
    return std::numeric_limits<int>::min();
}

void Slide::paint(QPainter& painter) const {
    for (const ShapePtr& shape : shapes_)
        paintShape(painter, *shape);
}

// The new shapes take the place of the last old one: replacing B and D in A, B, C, D by G gives A,
// C, G. Inserting comes first because the place is found through an old shape. The old list must
// not be empty.
void Slide::replace(const ShapeList& old, const ShapeList& fresh) {
    shapes_.insert(std::ranges::find(shapes_, old.back()), fresh.begin(), fresh.end());
    std::erase_if(shapes_, [&](const ShapePtr& shape) { return contains(old, shape); });
}

CharacterFormat defaultSlideFormat() {
    return CharacterFormat({.fontName = "Arial", .pointSize = 18});
}

void styleAsSlideTextBox(Shape& box) {
    box.fill.visible = box.stroke.visible = false;
    // Any earlier text is dropped. The "\r" is the final paragraph mark, which SlideText expects
    // in each story.
    box.text.story = std::make_shared<Story>(toFragment("\r", defaultSlideFormat()));
    box.text.clips = false;
    box.text.sizesShape = true;
}

} // namespace velquin::standin
