#include "office/drop_point.h"

#include "richtext/numbers.h"

#include <algorithm>
#include <array>

namespace velquin::office {
namespace {

/// The insertion point in the body under a pixel: where a click would put it, or at the anchor of
/// the shape there. Nothing over what is not the body's, such as a header or a text box's text.
std::optional<word::Range> bodyTextAt(const word::Window& window, QPoint pixel) {
    const auto found = window.rangeFromPoint(pixel);
    if (!found)
        return std::nullopt;
    const auto* shape = std::get_if<word::Shape>(&*found);
    const word::Range text = shape ? shape->anchor() : std::get<word::Range>(*found);
    if (text.storyType() != word::StoryType::MainText)
        return std::nullopt;
    text.collapse();
    return text;
}

} // namespace

QPointF distanceInView(const DropPoint& drop, QPoint origin, int zoom) {
    return (QPointF(drop.cursor - origin) * drop.pointsPerPixel + drop.offset) / zoom * 100;
}

std::optional<PagePlace> dropPointToPage(const Caret& caret, const DropPoint& drop) {
    if (!isOverWindowOf(caret.application, drop))
        return std::nullopt;

    // The corner of a selection of several lines, or of a shape, is not where it starts.
    word::Range reference = caret.selection.range();
    reference.collapse();
    const word::Window window = caret.document.activeWindow();
    const auto onScreen = [&](const word::Range& range) {
        return ifThere([&] { return window.getPoint(range).topLeft(); });
    };
    PagePlace place;
    std::optional<QPoint> referenceOnScreen = onScreen(reference);
    if (!referenceOnScreen) {
        place.anchor = bodyTextAt(window, drop.cursor);
        if (!place.anchor)
            return std::nullopt;
        reference = *place.anchor;
        referenceOnScreen = onScreen(reference);
        if (!referenceOnScreen)
            return std::nullopt;
    }
    const int zoom = window.activePane().view().zoom().percentage();
    const QPointF referenceOnPage(
        richtext::roundHalfEven(reference.information(word::Information::HorizontalPositionOnPage)),
        richtext::roundHalfEven(reference.information(word::Information::VerticalPositionOnPage)));
    place.corner = referenceOnPage + distanceInView(drop, *referenceOnScreen, zoom);
    return place;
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
