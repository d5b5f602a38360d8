/*
 * Holds a text and keeps its final paragraph mark, its paired field marks and its tracked spans in
 * order while it is edited. `replace` and `enclose` both go through `splice`, the one place where
 * the length changes and tracked spans are moved; `change` alters characters in place and needs
 * neither.
 */
#include "standin/word/story.h"

#include "standin/word/field.h"

namespace velquin::standin {

Story::Story(Fragment text) : text_(withFinalMark(std::move(text))) {}

Span Story::paragraphAt(int position) const {
    // Any position is accepted and pulled into the text. The final mark guarantees at least one
    // character, and also that the search for the end stops.
    int start = std::clamp(position, 0, size() - 1);
    int last = start;
    while (start > 0 && text_[start - 1].code != mark::paragraph)
        --start;
    while (text_[last].code != mark::paragraph)
        ++last;
    return {start, last + 1};
}

int Story::positionOf(const Attachment* attachment) const {
    const auto found = std::ranges::find_if(text_, [&](const Character& character) {
        return character.attachment.get() == attachment;
    });
    return found == text_.end() ? -1 : static_cast<int>(found - text_.begin());
}

Span Story::balanced(Span span) const {
    if (span.isEmpty())
        return span;
    Span wide = span;
    // Each field is tested against the span as given, not as widened so far.
    for (const Field& field : fieldsOf(text_)) {
        if (span.contains(field.begin) || span.contains(field.separator) ||
            span.contains(field.end))
            wide = {std::min(wide.start, field.begin), std::max(wide.end, field.end + 1)};
    }
    return wide;
}

Fragment Story::copy(Span span) const {
    span = balanced(span);
    return cloned(text_.mid(span.start, span.length()));
}

Span Story::replace(Span span, const Fragment& text) {
    span = balanced(span);
    // Keeps the final mark: in a text of 5 characters, {2, 5} becomes {2, 4}, and {5, 5} inserts
    // just before the mark.
    span = {std::min(span.start, size() - 1), std::min(span.end, size() - 1)};
    splice(span, text);
    return {span.start, span.start + static_cast<int>(text.size())};
}

void Story::enclose(Span span, const Fragment& before, const Fragment& after) {
    // The back goes in first, because text put in front would shift the end.
    splice({span.end, span.end}, after);
    splice({span.start, span.start}, before);
}

void Story::change(Span span, const std::function<void(Character&)>& change) {
    for (int position = span.start; position < span.end; ++position)
        change(text_[position]);
}

std::shared_ptr<Span> Story::track(Span span) {
    // Spans that nobody holds any more are cleared out here.
    std::erase_if(tracked_, [](const auto& held) { return held.expired(); });
    auto tracked = std::make_shared<Span>(span);
    tracked_.push_back(tracked);
    return tracked;
}

void Story::splice(Span span, const Fragment& text) {
    const int added = static_cast<int>(text.size());
    text_.remove(span.start, span.length());
    text_.insert(span.start, added, {});
    std::ranges::copy(text, text_.begin() + span.start);

    // With {2, 5} replaced by one character, position 2 stays, 7 becomes 5, and 3 goes to
    // `ifReplaced`.
    const auto follow = [&](int position, int ifReplaced) {
        if (position <= span.start)
            return position;
        return position < span.end ? ifReplaced : position + added - span.length();
    };
    for (const auto& held : tracked_) {
        if (const auto tracked = held.lock()) {
            // An end inside the replaced part moves behind the new text, but an empty span
            // collapses to the start, so that it stays empty.
            const int inside = tracked->isEmpty() ? span.start : span.start + added;
            *tracked = {follow(tracked->start, span.start), follow(tracked->end, inside)};
        }
    }
}

} // namespace velquin::standin
