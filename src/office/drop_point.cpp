#include "office/drop_point.h"

#include "richtext/numbers.h"

#include <algorithm>
#include <array>

namespace velquin::office {

QPointF distanceInView(const DropPoint& drop, QPoint origin, int zoom) {
    return (QPointF(drop.cursor - origin) * drop.pointsPerPixel + drop.offset) / zoom * 100;
}

std::optional<QPointF> dropPointToPage(const Caret& caret, const DropPoint& drop) {
    if (!isOverWindowOf(caret.application, drop))
        return std::nullopt;

    // The corner of a selection of several lines, or of a shape, is not where it starts.
    const word::Range start = caret.selection.range();
    start.collapse();
    const word::Window window = caret.document.activeWindow();
    const QPoint caretOnScreen = window.getPoint(start).topLeft();
    const int zoom = window.activePane().view().zoom().percentage();
    const QPointF caretOnPage(
        richtext::roundHalfEven(start.information(word::Information::HorizontalPositionOnPage)),
        richtext::roundHalfEven(start.information(word::Information::VerticalPositionOnPage)));
    return caretOnPage + distanceInView(drop, caretOnScreen, zoom);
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
