#pragma once

#include "standin/drawing/served_shapes.h"

namespace velquin::standin {

class Slide;

/// PowerPoint's Slide, or a SlideRange of one.
Value serveSlide(Slide& slide);
/// PowerPoint's Shape or ShapeRange.
Value serveOnSlide(Slide& page, const ShapeList& shapes, ServedAs kind);

} // namespace velquin::standin
