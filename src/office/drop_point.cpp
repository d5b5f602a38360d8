#include "office/drop_point.h"

#include "richtext/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace velquin::office {
namespace {

/// Below this, what Word gives for a shape's left or top is not a distance but a code for how the
/// shape is aligned, such as centred.
constexpr double leastDistance = -999'000;
/// In points, more than the width beyond a shape's edge at which a click still takes the shape.
constexpr double gripOfAnEdge = 8;

/// The item's corner, measured from where `reference` is on the screen and on its page.
std::optional<QPointF> cornerFrom(const word::Window& window, const word::Range& reference,
                                  const DropPoint& drop, int zoom) {
    const auto onScreen = ifThere([&] { return window.getPoint(reference).topLeft(); });
    if (!onScreen)
        return std::nullopt;
    const QPointF onPage(
        richtext::roundHalfEven(reference.information(word::Information::HorizontalPositionOnPage)),
        richtext::roundHalfEven(reference.information(word::Information::VerticalPositionOnPage)));
    return onPage + distanceInView(drop, *onScreen, zoom);
}

/// The same from a shape placed at a distance from the corner of its page. Nothing for one placed
/// from its paragraph, its column or a margin, as where those are is only known from text that may
/// be out of view.
std::optional<QPointF> cornerFrom(const word::Window& window, const word::Shape& shape,
                                  const DropPoint& drop, int zoom) {
    using word::RelativeTo;
    if (shape.relativeHorizontalPosition() != RelativeTo::Page ||
        shape.relativeVerticalPosition() != RelativeTo::Page)
        return std::nullopt;
    const QRectF onPage(shape.left(), shape.top(), shape.width(), shape.height());
    if (onPage.left() < leastDistance || onPage.top() < leastDistance)
        return std::nullopt;
    const auto onScreen = ifThere([&] { return window.getPoint(shape); });
    if (!onScreen)
        return std::nullopt;
    // A turned or flipped shape keeps its middle, whichever rectangle Word gives around it.
    return onPage.center() + distanceInView(drop, QRectF(*onScreen).center(), zoom);
}

using Shown = std::variant<word::Range, word::Shape>;

/// What the view shows at a pixel of the screen. Nothing over Word's bars, or beside its window.
std::optional<Shown> shownAt(const word::Window& window, QPoint pixel) {
    return ifThere([&] { return window.rangeFromPoint(pixel); }).value_or(std::nullopt);
}

/// Whether the view shows anything at a pixel of the screen.
bool showsAt(const word::Window& window, QPoint pixel) {
    return ifThere([&] { return window.showsAnythingAt(pixel); }).value_or(false);
}

/// The row of the screen where the view begins, in the column of `inView`, a pixel that it shows,
/// found by halving the rows between that and `above`, a row above the view.
int topRowOfView(const word::Window& window, int above, QPoint inView) {
    int shows = inView.y();
    while (shows - above > 1) {
        const int middle = std::midpoint(above, shows);
        (showsAt(window, {inView.x(), middle}) ? shows : above) = middle;
    }
    return shows;
}

/// Where the top of what is shown is on the screen, if it is in view.
std::optional<int> topOnScreen(const word::Window& window, const Shown& shown) {
    return ifThere([&] {
        return std::visit([&](const auto& it) { return window.getPoint(it).top(); }, shown);
    });
}

/// Text of the body beside a shape, in the row of the cursor: on the page where the shape stands,
/// as the pages lie one below the other.
std::optional<word::Range> textBeside(const word::Window& window, const word::Shape& shape,
                                      const DropPoint& drop, int zoom) {
    const auto onScreen = ifThere([&] { return window.getPoint(shape); });
    if (!onScreen)
        return std::nullopt;
    const int clear = static_cast<int>(std::ceil(gripOfAnEdge * zoom / 100 / drop.pointsPerPixel));
    for (const int column : {onScreen->left() - clear, onScreen->right() + clear}) {
        const std::optional<Shown> found = shownAt(window, {column, drop.cursor.y()});
        const auto* text = found ? std::get_if<word::Range>(&*found) : nullptr;
        if (text && text->storyType() == word::StoryType::MainText) {
            text->collapse();
            return *text;
        }
    }
    return std::nullopt;
}

/// For a drop while the caret is out of view: measured from what is under the cursor, if that
/// belongs to the body. Nothing over what does not, such as a header or a text box's text.
std::optional<PagePlace> placeUnderCursor(const word::Window& window, const DropPoint& drop,
                                          int zoom) {
    const auto found = window.rangeFromPoint(drop.cursor);
    if (!found)
        return std::nullopt;
    const auto* shape = std::get_if<word::Shape>(&*found);
    const word::Range text = shape ? shape->anchor() : std::get<word::Range>(*found);
    if (text.storyType() != word::StoryType::MainText)
        return std::nullopt;
    if (shape) {
        // Anchored in the text beside the shape, the item needs no selection to go in.
        const std::optional<word::Range> beside = textBeside(window, *shape, drop, zoom);
        if (const auto corner = cornerFrom(window, *shape, drop, zoom)) {
            if (beside)
                return PagePlace{*corner, *beside};
            return PagePlace{*corner, *shape};
        }
        if (beside) {
            if (const auto corner = cornerFrom(window, *beside, drop, zoom))
                return PagePlace{*corner, *beside};
        }
    }
    // Where a click would put the insertion point, or the start of the shape's paragraph.
    text.collapse();
    if (const auto corner = cornerFrom(window, text, drop, zoom))
        return PagePlace{*corner, text};
    return std::nullopt;
}

/// Moves the caret beside the anchor of a shape, or makes it a plain insertion point, and says how
/// it is put back.
std::function<void()> prepareSelection(const word::Selection& selection, const PagePlace& place) {
    const auto* shape = place.anchor ? std::get_if<word::Shape>(&*place.anchor) : nullptr;
    if (place.anchor && !shape)
        return [] {};
    deselect(selection);
    if (!shape)
        return [] {};
    const word::Range caretWas = selection.range();
    // The range of a selected shape holds its anchor, on whose page the shape stands.
    shape->select();
    const word::Range beside = selection.range();
    beside.collapse();
    beside.select();
    return [caretWas] { caretWas.select(); };
}

} // namespace

KeptView::KeptView(const word::Window& window)
    : window_(window), horizontal_(window.horizontalPercentScrolled()),
      vertical_(window.verticalPercentScrolled()) {}

KeptView::KeptView(const Caret& caret, const DropPoint& drop)
    : KeptView(caret.document.activeWindow()) {
    if (!showsAt(window_, drop.cursor))
        return;
    const int aboveWord =
        static_cast<int>(std::floor(caret.application.top() / drop.pointsPerPixel)) - 1;
    const int row = topRowOfView(window_, aboveWord, drop.cursor);
    if (const std::optional<Shown> shown = shownAt(window_, {drop.cursor.x(), row})) {
        if (const std::optional<int> pixel = topOnScreen(window_, *shown))
            top_ = Top{*shown, *pixel, row};
    }
}

void KeptView::putBack() const {
    const bool moved = top_ ? !isNearEnough() : window_.verticalPercentScrolled() != vertical_;
    if (moved && !(top_ && bringBackTheTopLine()))
        window_.setVerticalPercentScrolled(vertical_);
    if (window_.horizontalPercentScrolled() != horizontal_)
        window_.setHorizontalPercentScrolled(horizontal_);
}

bool KeptView::isNearEnough() const {
    const std::optional<int> now = topOnScreen(window_, top_->shown);
    if (!now)
        return false;
    const int off = std::abs(*now - top_->pixel);
    const std::optional<int> byLine = lineOffBy();
    return off == 0 || (byLine && off <= *byLine);
}

std::optional<int> KeptView::lineOffBy() const {
    // Brought to the top, the line stands as far below where it was as its top was above the view.
    if (!std::holds_alternative<word::Range>(top_->shown) || top_->pixel > top_->row)
        return std::nullopt;
    return top_->row - top_->pixel;
}

bool KeptView::bringBackTheTopLine() const {
    if (!lineOffBy())
        return false;
    // From the end of the document the line lies above the view, so it comes to the top whether
    // Word scrolls it there or only as far as it must to show it.
    return attempt([&] {
               window_.setVerticalPercentScrolled(100);
               std::visit([&](const auto& it) { window_.scrollIntoView(it); }, top_->shown);
           }) &&
           topOnScreen(window_, top_->shown).has_value();
}

QPointF distanceInView(const DropPoint& drop, QPointF origin, int zoom) {
    return ((QPointF(drop.cursor) - origin) * drop.pointsPerPixel + drop.offset) / zoom * 100;
}

std::optional<PagePlace> dropPointToPage(const Caret& caret, const DropPoint& drop) {
    if (!isOverWindowOf(caret.application, drop))
        return std::nullopt;
    const word::Window window = caret.document.activeWindow();
    const int zoom = window.activePane().view().zoom().percentage();
    // The corner of a selection of several lines, or of a shape, is not where it starts.
    const word::Range reference = caret.selection.range();
    reference.collapse();
    if (const auto corner = cornerFrom(window, reference, drop, zoom))
        return PagePlace{*corner};
    return placeUnderCursor(window, drop, zoom);
}

void deselect(const word::Selection& selection) {
    selection.collapse();
    selection.escapeKey();
    selection.escapeKey();
}

bool canAnchorShape(const word::Selection& selection) {
    using enum word::Information;
    return std::ranges::none_of(
        std::array{FrameIsSelected, InFootnoteOrEndnotePane, InCommentPane},
        [&](word::Information what) { return selection.information(what) != 0; });
}

InsertionPoint::InsertionPoint(const Caret& caret, const PagePlace& place)
    : selection_(caret.selection),
      text_(place.anchor && std::holds_alternative<word::Range>(*place.anchor)
                ? std::optional(std::get<word::Range>(*place.anchor))
                : std::nullopt),
      caretBack_(prepareSelection(caret.selection, place)) {}

word::Range InsertionPoint::range() const {
    return text_ ? *text_ : selection_.range();
}

bool InsertionPoint::canAnchorShape() const {
    // Text of the body under the cursor takes a shape.
    return text_ || office::canAnchorShape(selection_);
}

word::Shape InsertionPoint::addFloatingPicture(const QString& path) const {
    const word::InlineShape picture = text_ ? text_->inlineShapes().addPicture(path, *text_)
                                            : selection_.inlineShapes().addPicture(path);
    Restore takeBack([&] { picture.remove(); });
    word::Shape shape = picture.convertToShape();
    takeBack.dismiss();
    return shape;
}

void InsertionPoint::deselect() const {
    if (!text_)
        office::deselect(selection_);
}

} // namespace velquin::office
