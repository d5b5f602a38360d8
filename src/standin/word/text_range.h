#pragma once

#include "standin/word/story.h"

#include <optional>

namespace velquin::standin {

class Document;

/// A live stretch of one of a document's stories, and the edits made through it.
class TextRange {
public:
    using Shapes = std::vector<std::shared_ptr<Attachment>>;

    TextRange(Document& document, std::shared_ptr<Story> story, Span span);
    /// The copy is over the same text and shapes, and moves on its own.
    TextRange(const TextRange& other);
    TextRange& operator=(const TextRange&) = delete;
    virtual ~TextRange() = default;

    Document& document() const { return document_; }
    const std::shared_ptr<Story>& story() const { return story_; }
    Span span() const { return *span_; }

    /// Clips the span to the story, and lets go of picked shapes and of the typing format.
    virtual void setSpan(Span span);
    void collapseTo(int position) { setSpan({position, position}); }
    /// Takes over the other's story, span and shapes.
    void moveTo(const TextRange& other);

    /// Makes the range stand for just these floating shapes, which are anchored in `story`.
    void pickShapes(std::shared_ptr<Story> story, const Shapes& shapes);
    /// Those of the picked shapes that are still there.
    Shapes pickedShapes() const;

    /// What is shown of the text: of each field its code or its result.
    QString text() const;
    /// A copy of the text, or of just the anchors of the picked shapes.
    Fragment content() const;

    /// The format that text put here takes.
    CharacterFormat typingFormat() const;
    /// Plain text in the formats of this place.
    Fragment typed(const QString& text) const;

    /// Afterwards the range holds the new text. Picked shapes stay: the text goes before them.
    void replace(const Fragment& text);
    /// The same, and a selection that was on this range goes behind the new text.
    void insert(const Fragment& text);
    /// Deletes the text, or just the picked shapes.
    void clear();
    /// At an insertion point this changes the typing format.
    void changeFormat(const std::function<void(CharacterFormat&)>& change);
    /// Changes each paragraph that the range touches.
    void changeParagraphs(const std::function<void(ParagraphFormat&)>& change);

private:
    Document& document_;
    std::shared_ptr<Story> story_;
    std::shared_ptr<Span> span_;
    std::vector<std::weak_ptr<Attachment>> shapes_;
    std::optional<CharacterFormat> typingFormat_;
};

} // namespace velquin::standin
