#pragma once

// How things get onto the current slide, and to their place there. Lengths are points. Everything
// here throws Failure.

#include "office/drop_point.h"
#include "office/powerpoint.h"

namespace velquin::slides {

bool showsSlidePane(const ppt::DocumentWindow& window);

/// Those of the slide that the window shows. Throws if it shows none.
ppt::Shapes currentSlideShapes(const ppt::DocumentWindow& window);

/// The item's corner on the slide, or nothing if the cursor is left of or above it. The window's
/// slide pane must be the active one.
std::optional<QPointF> dropPointToSlide(const ppt::DocumentWindow& window,
                                        const office::DropPoint& drop);

/// Adds a picture file at its own size, its white transparent.
void placePictureOnSlide(const ppt::Shapes& slide, const QString& path, QPointF corner,
                         ppt::Link link);

/// Pastes the clipboard, which the caller has just filled, and selects the result. Without a
/// `corner` it stays where PowerPoint puts it. What cannot be placed is taken away again.
void pasteOntoSlide(const ppt::Shapes& slide, std::optional<QPointF> corner = {});
/// Pastes the clipboard as one shape or group, and leaves the selection alone.
ppt::Shape pasteAsOneShape(const ppt::Shapes& slide);

/// The top-left corner of a range of shapes as a whole, in either application. A range's own left
/// and top mean nothing unless all its shapes have the same.
template <class ShapeRange>
QPointF cornerOf(const ShapeRange& shapes) {
    QPointF corner(qInf(), qInf());
    for (int index = shapes.count(); index >= 1; --index) {
        const auto shape = shapes.item(index);
        corner = {std::min(corner.x(), shape.left()), std::min(corner.y(), shape.top())};
    }
    return corner;
}

} // namespace velquin::slides
