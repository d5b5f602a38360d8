/*
 * Reads and edits a stretch of a shape's story through a pair of positions. Edits run inside
 * Canvas::change and return the new positions, since a SlideText does not change itself. Raised
 * and lowered text is converted between a single offset and the script and rise of a format.
 */
#include "standin/powerpoint/slide_text.h"

#include "standin/powerpoint/slide.h"

#include <cmath>

namespace velquin::standin {

using richtext::Script;

SlideText SlideText::whole(const ShapePtr& shape) {
    if (!shape->text.story)
        shape->text.story = std::make_shared<Story>(toFragment("\r", defaultSlideFormat()));
    // A story of just "\r" gives the empty span 0 to 0.
    return {shape, {0, shape->text.story->size() - 1}};
}

SlideText SlideText::at(Span other) const {
    // The end is cut first and then limits the start, so the two stay in order: 7 to 9 in a text
    // of five characters becomes 5 to 5.
    const int end = std::clamp(other.end, 0, story().size() - 1);
    return {shape, {std::clamp(other.start, 0, end), end}};
}

CharacterFormat SlideText::format() const {
    // At position 0 nothing comes before, so the character there counts; in an empty box that is
    // the final mark.
    const bool looksBack = span.isEmpty() && span.start > 0;
    return story()[looksBack ? span.start - 1 : span.start].format;
}

SlideText SlideText::replace(Canvas& page, const Fragment& text) const {
    Span written;
    // The story's size has changed by the time at() cuts the span, so the new text fits.
    page.change({shape}, [&](Shape& box) { written = box.text.story->replace(span, text); });
    return at(written);
}

SlideText SlideText::replace(Canvas& page, const QString& text) const {
    // A paragraph's format is read from its mark, the last character in it.
    const int paragraphMark = story().paragraphAt(span.start).end - 1;
    return replace(page, toFragment(text, format(), story()[paragraphMark].paragraph));
}

void SlideText::changeFormat(Canvas& page,
                             const std::function<void(CharacterFormat&)>& change) const {
    // The final mark goes with the whole text, so that an empty box keeps a format.
    const Span changed = *this == whole(shape) ? story().whole() : span;
    page.change({shape}, [&](Shape& box) {
        box.text.story->change(changed, [&](Character& character) { change(character.format); });
    });
}

double baselineOffsetOf(const CharacterFormat& format) {
    // An explicit rise wins. A script without one stands for the usual offset, 0.3 or -0.25.
    if (format.script == Script::Normal || format.scriptRise != 0)
        return format.scriptRise;
    return format.script == Script::Superscript ? superscriptOffset : subscriptOffset;
}

// PowerPoint keeps whole percentages, and sets any text that is off the base line small.
void setBaselineOffset(CharacterFormat& format, double offset) {
    // 0.333 becomes 0.33. The script follows the rounded value: 0.004 becomes 0 and Normal,
    // whereas a superscript with no rise would be read back as 0.3.
    format.scriptRise = std::round(offset * 100) / 100;
    format.script = format.scriptRise > 0   ? Script::Superscript
                    : format.scriptRise < 0 ? Script::Subscript
                                            : Script::Normal;
}

} // namespace velquin::standin
