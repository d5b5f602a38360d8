#pragma once

#include "standin/drawing/canvas.h"

namespace velquin::standin {

/// A stretch of a shape's text. Unlike a range of Word, it is just a pair of positions: it does not
/// follow edits that are made elsewhere, and it never holds the final paragraph mark.
struct SlideText {
    ShapePtr shape;
    Span span;

    /// Gives a shape without text an empty one.
    static SlideText whole(const ShapePtr& shape);

    const Story& story() const { return *shape->text.story; }
    /// Another span of the same text, cut to what there is.
    SlideText at(Span other) const;
    Fragment characters() const { return story().text().mid(span.start, span.length()); }
    /// That of the first character or, at an insertion point, of the one before.
    CharacterFormat format() const;

    /// Returns where the new text is.
    SlideText replace(Canvas& page, const Fragment& text) const;
    /// The same with plain text in the format of this place.
    SlideText replace(Canvas& page, const QString& text) const;
    void changeFormat(Canvas& page, const std::function<void(CharacterFormat&)>& change) const;

    bool operator==(const SlideText&) const = default;
};

/// How far a script is raised, as a share of the font's size. Negative for a subscript.
double baselineOffsetOf(const CharacterFormat& format);
void setBaselineOffset(CharacterFormat& format, double offset);

constexpr double superscriptOffset = 0.3;
constexpr double subscriptOffset = -0.25;

} // namespace velquin::standin
