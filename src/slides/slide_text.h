#pragma once

// Text on a slide. What throws here has taken back what it had begun, as far as PowerPoint allowed.

#include "office/powerpoint.h"
#include "richtext/rich_text.h"

namespace velquin::slides {

/// Whether the selection is text, or one shape that can hold some.
bool takesText(const ppt::Selection& selection);

/// Inserts an empty text behind the text, and returns that empty range. It changes no character,
/// but it is a write, and the one sure way to reach behind the end: PowerPoint's reference promises
/// no more than the last character for Characters that start past it.
ppt::TextRange insertNothingBehind(const ppt::TextRange& text);

/// Writes the text behind `place`, with its scripts but none of its other formats, and puts the
/// caret behind it. The pane that shows `place` must be the active one.
void writeSlideRun(const ppt::Selection& selection, const ppt::TextRange& place,
                   const richtext::RichText& text);

/// Writes the text, which may be empty, into a new box that is just as wide, and leaves the caret
/// there. The slide pane must be the active one.
void writeInNewBox(const ppt::Selection& selection, const ppt::Shapes& shapes, QPointF corner,
                   const richtext::RichText& text);

/// Keeps the text on one line, and the shape as large as the text.
void fitToText(const ppt::TextFrame& frame);

/// The font of all that the input line puts on a slide.
inline constexpr char slideFontName[] = "Times New Roman";
/// Sets the whole text of the selected shape in that font.
void setFontNames(const ppt::Selection& selection);

} // namespace velquin::slides
