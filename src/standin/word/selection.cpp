/*
 * Moves a document's selection and edits at it as the keyboard does. Helper functions find what is
 * shown as one character, so that keys pass over surrogate pairs and fields in one step. Extending
 * moves go through setSpan(), which widens the span where needed, makes its end the active one and
 * notifies the document; goTo() corrects the active end afterwards. Deleting by key uses the same
 * helpers, for the selection as for other ranges.
 */
#include "standin/word/selection.h"

#include "standin/word/document.h"
#include "standin/word/field.h"
#include "standin/word/table.h"

namespace velquin::standin {
namespace {

/// What is shown as one character around a position. A field that shows its result is one.
Span shownAt(const Story& story, int position) {
    const char16_t code = story[position].code;
    // Either half finds the whole pair: if it occupies 4 and 5, both positions give {4, 6}.
    if (QChar::isHighSurrogate(code) && QChar::isLowSurrogate(story[position + 1].code))
        return {position, position + 2};
    if (QChar::isLowSurrogate(code) && position > 0)
        return {position - 1, position + 1};
    if (code < mark::fieldBegin || code > mark::fieldEnd)
        return {position, position + 1};
    for (const Field& field : fieldsOf(story.text())) {
        // While a field shows its code, its begin mark and code are passed one by one, and the
        // hidden result is passed as one step. With marks at 10, 15 and 20, position 10 gives {10,
        // 11}, whereas 15 gives {15, 21}. If the result is shown, the whole {10, 21} counts as
        // one.
        const Span shown =
            story[field.begin].showsCode ? Span{field.separator, field.end + 1} : field.whole();
        if (shown.contains(position))
            return shown;
    }
    return {position, position + 1};
}

// Keys pass over the anchors of shapes, which are not shown.

Span shownAfter(const Story& story, int position) {
    while (position < story.size() && story[position].code == mark::anchor)
        ++position;
    // At the end of the story the span is empty, which deleteByKey() takes as nothing to delete.
    return position < story.size() ? shownAt(story, position) : Span{position, position};
}

Span shownBefore(const Story& story, int position) {
    while (position > 0 && story[position - 1].code == mark::anchor)
        --position;
    return position > 0 ? shownAt(story, position - 1) : Span{};
}

/// A key that meets a field selects it first, and deletes it when pressed again.
void deleteByKey(TextRange& range, Span target) {
    const Story& story = *range.story();
    const char16_t code = story[target.start].code;
    // The mark that ends a table cell is left alone, as deleting it would take the cell's
    // description along.
    if (target.isEmpty() || story[target.start].attached<Cell>())
        return;
    range.setSpan(target);
    const bool isField = code >= mark::fieldBegin && code <= mark::fieldEnd;
    // The document's own selection stops at having selected the field. Its span is then no longer
    // empty, so the next key takes the branch that clears it. Other ranges delete the field at
    // once.
    if (!isField || &range != &range.document().selection())
        range.clear();
}

} // namespace

void Selection::setSpan(Span span) {
    TextRange::setSpan(span);
    // Balancing starts from the span as the base class has stored it, not from the argument.
    span = story()->balanced(this->span());
    for (const Field& field : fieldsOf(story()->text())) {
        // Starts after the begin mark, so a position just before the field stays outside. In a
        // field from 10 to 20, an insertion point at 12 becomes {10, 21}. The widened span is what
        // later fields are tested against.
        const Span inside{field.begin + 1, field.end + 1};
        if (!(*story())[field.begin].showsCode && inside.contains(span.start) &&
            inside.contains(span.end))
            span = field.whole();
    }
    TextRange::setSpan(span);
    startIsActive_ = false;
    document().selectionMoved();
}

word::SelectionType Selection::type() const {
    using enum word::SelectionType;
    // Picked shapes take precedence over whatever the span holds.
    if (!pickedShapes().empty())
        return Shape;
    if (span().isEmpty())
        return InsertionPoint;
    const bool isPicture = span().length() == 1 && (*story())[span().start].code == mark::picture;
    return isPicture ? InlineShape : Normal;
}

void Selection::goTo(int position, word::Movement movement) {
    if (movement == word::Movement::Move) {
        collapseTo(position);
        return;
    }
    // The end that is not active stays put: with {5, 9} and the end active, going to 3 gives {3,
    // 5} with the start active.
    const int fixed = startIsActive_ ? span().end : span().start;
    setSpan({std::min(fixed, position), std::max(fixed, position)});
    // Has to follow setSpan(), which resets it.
    startIsActive_ = position < fixed;
}

int Selection::move(int characters, word::Movement movement) {
    const bool forward = characters > 0;
    const bool extends = movement == word::Movement::Extend;
    // An insertion point stays before the story's last character, while an extended selection may
    // take it in.
    const int limit = story()->size() - (extends ? 0 : 1);
    int position = extends ? activeEnd() : forward ? span().end : span().start;
    // Collapsing uses up the first step: in plain text, move(3) from {5, 9} collapses to 9, then
    // passes two characters to 11 and returns 3.
    int steps = characters != 0 && !extends && !span().isEmpty() ? 1 : 0;
    for (; steps < std::abs(characters); ++steps) {
        if (forward ? position >= limit : position == 0)
            break;
        position =
            forward ? shownAfter(*story(), position).end : shownBefore(*story(), position).start;
    }
    // With no step made, the selection is left untouched and the document is not notified.
    if (steps > 0)
        goTo(position, movement);
    return steps;
}

void Selection::home(word::Unit unit, word::Movement movement) {
    const int from = movement == word::Movement::Extend ? activeEnd() : span().start;
    goTo(unitAt(unit, from).start, movement);
}

void Selection::end(word::Unit unit, word::Movement movement) {
    const int end = unitAt(unit, activeEnd()).end;
    // Extending takes the paragraph mark along.
    const bool takesMark = movement == word::Movement::Extend && end < story()->size() &&
                           (*story())[end].code == mark::paragraph;
    goTo(end + (takesMark ? 1 : 0), movement);
}

Span Selection::unitAt(word::Unit unit, int position) const {
    if (unit == word::Unit::Story)
        return story()->whole();
    if (story() == document().body())
        return document().layout().lineAt(position);
    const Span paragraph = story()->paragraphAt(position);
    // Outside the body, lines are not looked up; the whole paragraph without its mark stands in
    // for one.
    return {paragraph.start, paragraph.end - 1};
}

void Selection::typeText(const QString& text) {
    if (!text.isEmpty())
        insert(typed(text));
}

void Selection::typeBackspace() {
    if (span().isEmpty())
        deleteByKey(*this, shownBefore(*story(), span().start));
    else
        clear();
}

void Selection::insertFieldChars() {
    Span code = span();
    // A paragraph mark at the end stays outside, so that the field does not swallow the
    // paragraph's end.
    if (!code.isEmpty() && (*story())[code.end - 1].code == mark::paragraph)
        --code.end;
    const CharacterFormat format = typingFormat();
    const Character blank{u' ', format};
    story()->enclose(code, {{.code = mark::fieldBegin, .format = format, .showsCode = true}, blank},
                     {blank, {mark::fieldEnd, format}});
    // Skips the begin mark and the blank: text selected at {5, 9} now starts at 7.
    collapseTo(code.start + 2);
    document().markChanged();
}

void deleteForward(TextRange& range) {
    if (range.span().isEmpty())
        deleteByKey(range, shownAfter(*range.story(), range.span().start));
    else
        range.clear();
}

} // namespace velquin::standin
