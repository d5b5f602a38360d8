/*
 * Declares how slide text and the text frames of shapes are wrapped for automation callers.
 */
#pragma once

#include "standin/drawing/served_shape_part.h"
#include "standin/powerpoint/slide_text.h"

namespace velquin::standin {

class Slide;

/// PowerPoint's TextRange and TextFrame.
Value serveText(Slide& page, const SlideText& text);
Value serveSlideTextFrame(Slide& page, const ShapeList& shapes);

} // namespace velquin::standin
