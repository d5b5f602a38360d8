#pragma once

// LibreOffice reads neither arrowheads nor patterns from RTF, and misplaces what is turned or in a
// group. A file therefore hides such a shape from other readers, and shows them plain shapes that
// look like it.

#include "standin/drawing/shape.h"

namespace velquin::standin {

bool needsLikeness(const Shape& shape);
/// Back to front, anchored like the shape, on the levels from its own upwards.
ShapeList likenessOf(const Shape& shape);

} // namespace velquin::standin
