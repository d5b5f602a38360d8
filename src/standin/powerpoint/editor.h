#pragma once

#include "office/powerpoint.h"
#include "standin/powerpoint/slide_text.h"

namespace velquin::standin {

class Presentation;
class Slide;

/// What a presentation's window shows, and what is selected in it.
class Editor {
public:
    static constexpr int leastZoom = 10;
    static constexpr int mostZoom = 400;

    explicit Editor(Presentation& presentation) : presentation_(presentation) {}

    ppt::ViewType viewType() const { return viewType_; }
    /// `Normal` or `SlideSorter`.
    void setViewType(ppt::ViewType type);
    /// The one pane of the slide sorter counts as the thumbnails.
    ppt::NormalPane activePane() const { return pane_; }
    /// In the notes this puts the caret at the end.
    void activate(ppt::NormalPane pane);

    /// Counted from 0.
    int slideIndex() const { return slideIndex_; }
    void goTo(int slideIndex);
    /// Null if there are no slides.
    Slide* currentSlide() const;
    /// The slide or the notes, whichever the active pane edits. Null if it edits neither.
    Slide* activePage() const;

    int zoom() const { return zoom_; }
    void setZoom(int zoom);
    /// In physical pixels.
    QPoint scrolled() const { return scrolled_; }
    void scrollTo(QPoint scrolled);
    /// The room that the slide takes with the gap around it, in physical pixels.
    QSize extent() const;
    /// From the slide to physical pixels in the slide pane.
    QTransform slideToView() const;
    /// In physical pixels.
    QPoint onScreen(QPointF onSlide) const;

    ppt::SelectionType selectionType() const;
    /// With text selected, the shape that holds it.
    ShapeList selectedShapes() const;
    std::optional<SlideText> selectedText() const;
    /// These throw office::Error unless `page` is the active one.
    void selectShapes(const Slide& page, const ShapeList& shapes);
    void selectText(const Slide& page, const SlideText& text);
    void unselect();

private:
    double pixelsPerPoint() const;
    void setSelection(ShapeList shapes, std::optional<Span> text);
    void requireActive(const Slide& page) const;

    Presentation& presentation_;
    ppt::ViewType viewType_ = ppt::ViewType::Normal;
    ppt::NormalPane pane_ = ppt::NormalPane::Slide;
    int slideIndex_ = 0;
    int zoom_ = 75;
    QPoint scrolled_;
    ShapeList shapes_;
    std::optional<Span> text_; ///< In the one shape.
};

} // namespace velquin::standin
