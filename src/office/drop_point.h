#pragma once

#include "office/document_operations.h"

#include <functional>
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
    /// page. That is the text there, or over a shape the text beside it, or else the shape,
    /// beside whose own anchor the item goes.
    std::optional<std::variant<word::Range, word::Shape>> anchor;
};

/// Where the item goes, or nothing if the cursor is not over Word's window, or, while the caret is
/// out of view, over nothing of the body that it can be measured from: no text of the body, nor a
/// shape that is placed from the corner of its page or whose paragraph starts in view.
std::optional<PagePlace> dropPointToPage(const Caret& caret, const DropPoint& drop);

/// Leaves a plain insertion point, so that what is inserted replaces nothing.
void deselect(const word::Selection& selection);
/// False in a frame, a note or a comment.
bool canAnchorShape(const word::Selection& selection);

/// Where the item goes in, and what becomes of the user's selection meanwhile. At the caret, that
/// is first made a plain insertion point. Text that is the anchor is inserted at as a range and
/// the selection left as it is: were the caret, which is out of view, selected again afterwards,
/// Word would scroll to it. Beside a shape's anchor the caret has to go, as only a selected shape
/// tells which character holds it, and it goes back when this leaves its scope unless that is
/// dismissed. Made after `keepView`, so that the view is put back after the caret.
class InsertionPoint {
public:
    InsertionPoint(const Caret& caret, const PagePlace& place);

    /// Collapsed.
    word::Range range() const;
    /// False in a frame, a note or a comment.
    bool canAnchorShape() const;
    /// Adds a picture file there as a shape. One that will not float is not left in the text.
    word::Shape addFloatingPicture(const QString& path) const;
    /// Makes the selection a plain insertion point again where the item went in at it.
    void deselect() const;
    /// The selection stays where the insertion has left it.
    void dismiss() { caretBack_.dismiss(); }

private:
    word::Selection selection_;
    /// The anchor, where the selection is left alone.
    std::optional<word::Range> text_;
    Restore<std::function<void()>> caretBack_;
};

/// The view of a window as it stands, to be put back if what is done meanwhile moves it. Word sets
/// its scroll position no finer than a whole percent, which in a long document is most of a page,
/// so a view that has not moved is left alone, and one that has is brought back by the line that
/// stood at its top where there is one.
class KeptView {
public:
    /// Knows the view by its percentages only.
    explicit KeptView(const word::Window& window);
    /// Knows it also by what stands at its top, above the cursor of a drop.
    KeptView(const Caret& caret, const DropPoint& drop);

    /// Scrolls back if the view has moved, as near to where it was as Word lets.
    void putBack() const;

private:
    /// What the view shows at its top, and where the top of that is on the screen.
    struct Top {
        std::variant<word::Range, word::Shape> shown;
        int pixel = 0;
        int row = 0; ///< Of the screen, where the view begins.
    };

    /// Whether the view is where it was, or nearer to that than its top line would bring it.
    bool isNearEnough() const;
    /// How far the view would be from where it was, brought back by its top line, if what is
    /// shown at its top is text whose line is cut by the top of the view, or begins there.
    std::optional<int> lineOffBy() const;
    /// Says whether it has.
    bool bringBackTheTopLine() const;

    word::Window window_;
    int horizontal_;
    int vertical_;
    std::optional<Top> top_;
};

/// Puts the view back when the result leaves its scope, if it has moved. Takes what `KeptView`
/// takes.
template <class... Arguments>
auto keepView(const Arguments&... arguments) {
    return Restore([kept = KeptView(arguments...)] { kept.putBack(); });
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

/// As `placeOnPage`, for a shape that has just been added: one that cannot be placed is taken out
/// again, so that the user, told to try again, does not get two.
template <KindName Kind>
void placeNewOnPage(const word::Floating<Kind>& shape, QPointF position) {
    Restore takeBack([&] { shape.remove(); });
    placeOnPage(shape, position);
    takeBack.dismiss();
}

} // namespace velquin::office
