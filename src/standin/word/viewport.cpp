/*
 * Converts between points on a document's pages and physical pixels of its window, and works out
 * scrolling. Scale and extent are measured once, on construction, while the scroll position is
 * read from the document's view state each time. That state holds it as a share of the extent, so
 * it carries over to another zoom. Constructing a Viewport can itself change that state, when the
 * view seeks the selection.
 */
#include "standin/word/viewport.h"

#include "standin/word/application.h"

namespace velquin::standin {
namespace {

constexpr double pageGap = 12;

/// How far to scroll so that the stretch from `first` to `last` comes into a view of `size`, with
/// `room` beside it.
double distanceToShow(double first, double last, double size, double room) {
    // In a view of 100 with room 5, a stretch from 90 to 120 gives 25. One from 50 to 300 doesn't
    // fit and gives 50, which puts its start at the edge.
    return first < 0 ? first - room : last > size ? std::min(first, last - size + room) : 0;
}

} // namespace

Viewport::Viewport(Document& document)
    : document_(document), place_(document.application().display().place()),
      scale_(place_.pixelsPerPoint * document.view().zoom / 100) {
    const QSizeF page = document.page().size;
    const int pages = document.layout().pageCount();
    // Three pages 800 high take 812 * 3 + 12 = 2448 points before scaling. This has to precede
    // seekSelection, which divides by the extent.
    extent_ =
        QSizeF(page.width() + 2 * pageGap, (page.height() + pageGap) * pages + pageGap) * scale_;
    if (document.view().seeksSelection)
        seekSelection();
}

QPointF Viewport::scrolled() const {
    const QPointF share = document_.view().scroll;
    // Never below zero, so a view larger than the pages doesn't scroll and the clamps keep valid
    // bounds.
    const QSizeF most = (extent_ - place_.view.size()).expandedTo({0, 0});
    return {std::clamp(share.x() * extent_.width(), 0.0, most.width()),
            std::clamp(share.y() * extent_.height(), 0.0, most.height())};
}

QPointF Viewport::scrolledShare() const {
    return {scrolled().x() / extent_.width(), scrolled().y() / extent_.height()};
}

void Viewport::scrollToShare(QPointF share) {
    ViewState view = document_.view();
    view.scroll = share;
    // Otherwise the next Viewport would scroll back to the selection.
    view.seeksSelection = false;
    document_.setView(view);
}

QTransform Viewport::pageToView(int page) const {
    const double centring = std::max(0.0, place_.view.width() - extent_.width()) / 2;
    const QPointF corner(pageGap, pageGap + page * (document_.page().size.height() + pageGap));
    // Rounded so that page corners fall on whole pixels.
    const QPoint shift = (corner * scale_ - scrolled() + QPointF(centring, 0)).toPoint();
    return QTransform::fromTranslate(shift.x(), shift.y()).scale(scale_, scale_);
}

int Viewport::pageAt(QPointF inView) const {
    // Half a gap is taken off so that pages change over in the middle of the gap between them.
    const double down = (inView + scrolled()).y() / scale_ - pageGap / 2;
    return std::clamp(static_cast<int>(down / (document_.page().size.height() + pageGap)), 0,
                      document_.layout().pageCount() - 1);
}

Viewport::PagePoint Viewport::pagePointAt(QPointF inView) const {
    const int page = pageAt(inView);
    return {page, pageToView(page).inverted().map(inView)};
}

QRectF Viewport::rectangleOf(const Story& story, Span span) const {
    const Layout::Place start = document_.placeOf(story, span.start);
    const Layout::Place end = document_.placeOf(story, span.end);
    QRectF covered = start.caret;
    // A span that ends on another page is reduced to its starting caret. One that ends further
    // left on a lower line gets no negative width.
    if (end.page == start.page)
        covered.setBottomRight({std::max(covered.left(), end.caret.left()), end.caret.bottom()});
    return pageToView(start.page).mapRect(covered);
}

void Viewport::scrollBy(QPointF distance) {
    const QPointF to = scrolled() + distance;
    scrollToShare({to.x() / extent_.width(), to.y() / extent_.height()});
}

void Viewport::bringIntoView(const QRectF& stretch, double room) {
    const QSize view = place_.view.size();
    scrollBy(
        {distanceToShow(stretch.left(), stretch.right(), view.width(), view.width() * room),
         distanceToShow(stretch.top(), stretch.bottom(), view.height(), view.height() * room)});
}

void Viewport::seekSelection() {
    const Selection& selection = document_.selection();
    // Scrolling by nothing keeps the place but ends the seeking.
    if (!selection.pickedShapes().empty())
        return scrollBy({});
    const int position = selection.activeEnd();
    bringIntoView(rectangleOf(*selection.story(), {position, position}), 1.0 / 20);
}

} // namespace velquin::standin
