#pragma once

#include "standin/word/fragment.h"

#include <functional>
#include <vector>

namespace velquin::standin {

/// One continuous text: a document's body, or that of a text box. It always ends in a paragraph
/// mark, which cannot be deleted, and its field marks are always paired.
class Story {
public:
    explicit Story(Fragment text = {});
    /// The copy has attachments of its own, and none of the tracked spans.
    Story(const Story& other) : Story(cloned(other.text_)) {}
    Story& operator=(const Story&) = delete;

    const Fragment& text() const { return text_; }
    int size() const { return static_cast<int>(text_.size()); }
    const Character& operator[](int position) const { return text_[position]; }
    Span whole() const { return {0, size()}; }

    /// The paragraph around a position, with its mark.
    Span paragraphAt(int position) const;
    /// The position of the character that holds the attachment, or -1.
    int positionOf(const Attachment* attachment) const;
    /// The span, widened to hold the whole of each field of which it holds a mark.
    Span balanced(Span span) const;
    /// The text of the balanced span, with attachments of its own.
    Fragment copy(Span span) const;

    /// Replaces the balanced span, short of the final mark, and returns where the new text is.
    Span replace(Span span, const Fragment& text);
    /// Puts texts on both sides of the span, whose own characters stay.
    void enclose(Span span, const Fragment& before, const Fragment& after);
    /// Changes formats in place.
    void change(Span span, const std::function<void(Character&)>& change);

    /// A span that follows its text through all edits for as long as it is held. What is inserted
    /// exactly at its end does not become part of it.
    std::shared_ptr<Span> track(Span span);

private:
    void splice(Span span, const Fragment& text);

    Fragment text_;
    std::vector<std::weak_ptr<Span>> tracked_;
};

} // namespace velquin::standin
