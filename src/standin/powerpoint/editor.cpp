/*
 * Holds what one presentation's window shows: the pane, the slide, the zoom, the scroll position
 * and the selection. The pane and the slide index together decide the active page, and only that
 * page can have a selection, so a change of either clears it. Changes of selection, zoom and
 * scroll position refresh the display. The geometry is worked out from the place that the display
 * reports.
 */
#include "standin/powerpoint/editor.h"

#include "standin/powerpoint/application.h"

namespace velquin::standin {
namespace {

using ppt::NormalPane;
using ppt::SelectionType;

constexpr double gapAroundSlide = 12;

} // namespace

void Editor::setViewType(ppt::ViewType type) {
    viewType_ = type;
    if (type == ppt::ViewType::SlideSorter)
        activate(NormalPane::Thumbnails);
}

void Editor::activate(NormalPane pane) {
    // Activating the pane that is active already keeps the selection. A real change goes through
    // goTo, which clears it and sets the caret in the notes.
    if (std::exchange(pane_, pane) != pane)
        goTo(slideIndex_);
}

void Editor::goTo(int slideIndex) {
    // Must be set before activePage is asked below, since that reads the index.
    slideIndex_ = slideIndex;
    unselect();
    if (const Slide* page = activePage(); page && pane_ == NormalPane::Notes) {
        // The first shape of the notes page is the one whose text is edited. A span from the end
        // to the end is empty, which makes it a caret.
        const SlideText notes = SlideText::whole(page->shapes().front());
        selectText(*page, notes.at({notes.span.end, notes.span.end}));
    }
}

Slide* Editor::currentSlide() const {
    const auto& slides = presentation_.slides();
    // Only an empty presentation gives null. An index that names no slide makes at() throw.
    return slides.empty() ? nullptr : slides.at(slideIndex_).get();
}

Slide* Editor::activePage() const {
    Slide* slide = currentSlide();
    if (!slide || pane_ == NormalPane::Thumbnails)
        return nullptr;
    return pane_ == NormalPane::Notes ? slide->notes() : slide;
}

void Editor::setZoom(int zoom) {
    zoom_ = zoom;
    presentation_.application().display().refresh();
}

void Editor::scrollTo(QPoint scrolled) {
    scrolled_ = scrolled;
    presentation_.application().display().refresh();
}

double Editor::pixelsPerPoint() const {
    // The zoom is a percentage: a display with 2 pixels per point at a zoom of 75 gives 1.5.
    return presentation_.application().display().place().pixelsPerPoint * zoom_ / 100;
}

QSize Editor::extent() const {
    return ((Presentation::slideSize + 2 * QSizeF(gapAroundSlide, gapAroundSlide)) *
            pixelsPerPoint())
        .toSize();
}

// The slide is in the middle of a pane that is large enough, and scrolls in a smaller one.
QTransform Editor::slideToView() const {
    const QSize spare = presentation_.application().display().place().view.size() - extent();
    const double scale = pixelsPerPoint();
    const auto corner = [&](int room, int scrolled) {
        // A room of 100 puts the slide's area 50 in. With a room of -200, scrolling by 50 gives
        // -50, and scrolling by 300 stops at -200, where the far edge meets the pane's.
        return (room >= 0 ? room / 2 : std::max(room, -scrolled)) + qRound(gapAroundSlide * scale);
    };
    return QTransform::fromTranslate(corner(spare.width(), scrolled_.x()),
                                     corner(spare.height(), scrolled_.y()))
        .scale(scale, scale);
}

QPoint Editor::onScreen(QPointF onSlide) const {
    return presentation_.application().display().place().view.topLeft() +
           slideToView().map(onSlide).toPoint();
}

SelectionType Editor::selectionType() const {
    if (pane_ == NormalPane::Thumbnails)
        return currentSlide() ? SelectionType::Slides : SelectionType::None;
    if (selectedShapes().empty())
        return SelectionType::None;
    return text_ ? SelectionType::Text : SelectionType::Shapes;
}

ShapeList Editor::selectedShapes() const {
    // Shapes that have left the page since they were selected are dropped here, not when they go.
    // The predicate needs an active page, which holds because switching to the thumbnails empties
    // shapes_.
    ShapeList present = shapes_;
    std::erase_if(
        present, [this](const ShapePtr& shape) { return activePage()->lineageOf(*shape).empty(); });
    return present;
}

std::optional<SlideText> Editor::selectedText() const {
    if (selectionType() != SelectionType::Text)
        return std::nullopt;
    // text_ is only set together with a single shape, so the front one is the shape that holds it.
    return SlideText::whole(shapes_.front()).at(*text_);
}

void Editor::selectShapes(const Slide& page, const ShapeList& shapes) {
    requireActive(page);
    setSelection(shapes, {});
}

void Editor::selectText(const Slide& page, const SlideText& text) {
    requireActive(page);
    setSelection({text.shape}, text.span);
}

void Editor::unselect() {
    setSelection({}, {});
}

void Editor::setSelection(ShapeList shapes, std::optional<Span> text) {
    shapes_ = std::move(shapes);
    text_ = text;
    presentation_.application().display().refresh();
}

void Editor::requireActive(const Slide& page) const {
    // Compares identity, so a slide is refused while its notes are being edited, and the other way
    // round.
    if (activePage() != &page)
        throw office::Error("无效的请求。若要选定图形，其视图必须处于活动状态");
}

} // namespace velquin::standin
