/*
 * Puts pictures and clipboard content on a slide, and turns a drop on the screen into a place
 * there. Pasting takes several steps, so a guard removes the pasted shapes again if a later step
 * throws, until it is dismissed.
 */
#include "slides/placement.h"

namespace velquin::slides {

bool showsSlidePane(const ppt::DocumentWindow& window) {
    return window.activePane().viewType() == ppt::ViewType::Slide;
}

ppt::Shapes currentSlideShapes(const ppt::DocumentWindow& window) {
    return window.selection().slideRange().shapes();
}

std::optional<QPointF> dropPointToSlide(const ppt::DocumentWindow& window,
                                        const office::DropPoint& drop) {
    const QPoint origin(window.pointsToScreenPixelsX(0), window.pointsToScreenPixelsY(0));
    // Left of or above the slide's origin there is no place to give.
    if (drop.cursor.x() < origin.x() || drop.cursor.y() < origin.y())
        return std::nullopt;
    return office::distanceInView(drop, origin, window.view().zoom());
}

void placePictureOnSlide(const ppt::Shapes& slide, const QString& path, QPointF corner,
                         ppt::Link link) {
    office::makeWhiteTransparent(slide.addPicture(path, corner, link));
}

void pasteOntoSlide(const ppt::Shapes& slide, std::optional<QPointF> corner) {
    const ppt::ShapeRange pasted = slide.paste();
    if (corner) {
        Restore takeBack([&] { pasted.remove(); });
        // Moving by a distance keeps several shapes in their arrangement. From (130, 90) to (100,
        // 100) each moves by -30 and 10.
        const QPointF distance = *corner - cornerOf(pasted);
        pasted.incrementLeft(distance.x());
        pasted.incrementTop(distance.y());
        takeBack.dismiss();
    }
    // Comes after the guard, so trouble with selecting does not undo the paste.
    attempt([&] { pasted.select(); });
}

ppt::Shape pasteAsOneShape(const ppt::Shapes& slide) {
    const ppt::ShapeRange pasted = slide.paste();
    Restore undo([&] { pasted.remove(); });
    // PowerPoint groups only two shapes or more, so a single one is taken as it is.
    ppt::Shape shape = pasted.count() > 1 ? pasted.group() : pasted.item(1);
    undo.dismiss();
    return shape;
}

} // namespace velquin::slides
