#pragma once

#include "office/document_operations.h"

#include <optional>
#include <variant>

namespace velquin::office {

/// Where on the screen an item was let go.
struct DropPoint {
    QPoint cursor; ///< In physical pixels, as Office counts them.
    /// From the cursor to the item's top-left corner, in points on the screen.
    QPointF offset;
    double pointsPerPixel = 72.0 / 96;
};

/// The item's corner in points from `origin`, a pixel in a view that is zoomed to `zoom` percent.
QPointF distanceInView(const DropPoint& drop, QPointF origin, int zoom);

/// Whether the cursor is over the window of Word, or of PowerPoint.
template <class Application>
bool isOverWindowOf(const Application& application, const DropPoint& drop) {
    const QRectF frame(application.left(), application.top(), application.width(),
                       application.height());
    return frame.contains(QPointF(drop.cursor) * drop.pointsPerPixel);
}

/// Where an item that was let go over the page goes.
struct PagePlace {
    /// The item's corner, in points on the page where it is anchored.
    QPointF corner;
    /// Where it is anchored if not at the caret: Word cannot say where a caret out of view is on
    /// the screen, so such a drop is measured from what is under the cursor, and lands on its
    /// page. That is the text there, or a shape there, beside whose own anchor the item goes.
    std::optional<std::variant<word::Range, word::Shape>> anchor;
};

/// Where the item goes, or nothing if the cursor is not over Word's window, or, while the caret is
/// out of view, over nothing of the body that it can be measured from: no text of the body, nor a
/// shape that is placed from the corner of its page or whose paragraph starts in view.
std::optional<PagePlace> dropPointToPage(const Caret& caret, const DropPoint& drop);

/// Puts an insertion point where the item is to be anchored.
void selectAnchor(const word::Selection& selection, const std::variant<word::Range, word::Shape>&);

/// Moves the caret to where the item is to be anchored, and back when the result leaves its scope,
/// unless that is dismissed. Made after `keepScrollPosition`, so that the view is put back after
/// the caret.
inline auto anchorAt(const Caret& caret, const PagePlace& place) {
    std::optional<word::Range> caretWas;
    if (place.anchor) {
        caretWas = caret.selection.range();
        selectAnchor(caret.selection, *place.anchor);
    }
    return Restore([caretWas] {
        if (caretWas)
            caretWas->select();
    });
}

/// Leaves a plain insertion point, so that what is inserted replaces nothing.
void deselect(const word::Selection& selection);
/// False in a frame, a note or a comment.
bool canAnchorShape(const word::Selection& selection);

/// Adds a picture file as a shape anchored at the caret. One that will not float is not left in the
/// text.
word::Shape addFloatingPicture(const Caret& caret, const QString& path);

/// Scrolls the window back to where it is now when the result leaves its scope.
inline auto keepScrollPosition(const word::Window& window) {
    return Restore([window, horizontal = window.horizontalPercentScrolled(),
                    vertical = window.verticalPercentScrolled()] {
        window.setHorizontalPercentScrolled(horizontal);
        window.setVerticalPercentScrolled(vertical);
    });
}

/// Lets the page or slide show through the white of a picture. Does not throw.
template <KindName Kind>
void makeWhiteTransparent(const Drawn<Kind>& picture) {
    attempt([&] {
        const PictureFormat format = picture.pictureFormat();
        format.setTransparentBackground(true);
        format.setTransparencyColor(Qt::white);
        picture.fill().setVisible(false);
    });
}

/// Moves a shape, or a range of them, to a position on its page.
template <KindName Kind>
void placeOnPage(const word::Floating<Kind>& shape, QPointF position) {
    shape.setRelativeHorizontalPosition(word::RelativeTo::Page);
    shape.setRelativeVerticalPosition(word::RelativeTo::Page);
    shape.setLeft(position.x());
    shape.setTop(position.y());
}

} // namespace velquin::office
