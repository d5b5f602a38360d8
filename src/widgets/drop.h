#pragma once

#include "office/drop_point.h"
#include "widgets/units.h"

namespace velquin::widgets {

/// The corner of a ghost just inside which the cursor holds it.
enum class Anchor { BottomRight, TopLeft };

/// From the cursor to the top-left corner of a ghost, all in twips.
QPoint anchorOffset(Anchor anchor, QSize ghostSize);

/// Where an item was let go, and how it was held.
struct Drop {
    PhysicalPoint cursor;
    QSize ghostSize; ///< In twips.
    Anchor anchor = Anchor::BottomRight;

    /// For an item whose corner is to land where the ghost's was.
    office::DropPoint point() const { return pointAt(anchorOffset(anchor, ghostSize)); }
    /// For an item whose corner is to land `offset` twips from the cursor.
    office::DropPoint pointAt(QPointF offset) const;
};

} // namespace velquin::widgets
