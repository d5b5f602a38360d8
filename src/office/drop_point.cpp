#include "office/drop_point.h"

#include "richtext/numbers.h"

#include <algorithm>
#include <array>

namespace velquin::office {
namespace {

/// Below this, what Word gives for a shape's left or top is not a distance but a code for how the
/// shape is aligned, such as centred.
constexpr double leastDistance = -999'000;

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
        if (const auto corner = cornerFrom(window, *shape, drop, zoom))
            return PagePlace{*corner, *shape};
    }
    // Where a click would put the insertion point, or the start of the shape's paragraph.
    text.collapse();
    if (const auto corner = cornerFrom(window, text, drop, zoom))
        return PagePlace{*corner, text};
    return std::nullopt;
}

} // namespace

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

void selectAnchor(const word::Selection& selection,
                  const std::variant<word::Range, word::Shape>& anchor) {
    if (const auto* text = std::get_if<word::Range>(&anchor))
        return text->select();
    // The range of a selected shape holds its anchor, on whose page the shape stands.
    std::get<word::Shape>(anchor).select();
    const word::Range beside = selection.range();
    beside.collapse();
    beside.select();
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

word::Shape addFloatingPicture(const Caret& caret, const QString& path) {
    const word::InlineShape picture = caret.selection.inlineShapes().addPicture(path);
    Restore takeBack([&] { picture.remove(); });
    word::Shape shape = picture.convertToShape();
    takeBack.dismiss();
    return shape;
}

} // namespace velquin::office
