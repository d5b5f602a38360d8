/*
 * Works out where a ghost's corner lies from the cursor, and converts such offsets from twips to
 * points.
 */
#include "widgets/drop.h"

namespace velquin::widgets {

// A ghost of 300 by 200 held at BottomRight gives (-250, -150).
QPoint anchorOffset(Anchor anchor, QSize ghostSize) {
    constexpr QPoint insideTopLeft(100, 100);
    constexpr QPoint insideBottomRight(50, 50);
    return anchor == Anchor::TopLeft
               ? -insideTopLeft
               : insideBottomRight - QPoint(ghostSize.width(), ghostSize.height());
}

office::DropPoint Drop::pointAt(QPointF offset) const {
    return {cursor.pixels, offset / richtext::twipsPerPoint, pixelsToPoints(1) / cursor.scale};
}

} // namespace velquin::widgets
