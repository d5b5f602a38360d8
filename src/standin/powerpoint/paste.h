#pragma once

// PowerPoint's pasting from the real clipboard. Both throw a Failure if it holds nothing that fits.

#include "standin/drawing/shape.h"

namespace velquin::standin {

class Editor;
class Slide;

/// Puts the clipboard in the middle of the slide, and returns the new shapes: shapes as they are,
/// text as a text box, and anything else, fields included, as a picture.
ShapeList pasteOnto(Slide& slide);
/// The same on the slide that is shown, where it is selected. But text goes to the caret if there
/// is one.
void pasteInto(Editor& editor);

} // namespace velquin::standin
