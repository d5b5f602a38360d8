/*
 * Reads and edits a stretch of a story, which stands either for the text of a span or for a set of
 * picked shapes. Changes of position end in setSpan, which clips the span and drops shapes and
 * typing format, so code that keeps shapes assigns them after it. While picked shapes are still
 * there, content, replace and clear spare the text of the span. Edits go to the story first and
 * then mark the document as changed.
 */
#include "standin/word/text_range.h"

#include "standin/word/document.h"
#include "standin/word/field.h"
#include "standin/word/table.h"

namespace velquin::standin {
namespace {

/// A table starts on a line of its own, and what is put into a cell stays in that cell.
Fragment fittedInto(const Story& story, int position, Fragment text) {
    const Span paragraph = story.paragraphAt(position);
    const Character& paragraphMark = story[paragraph.end - 1];
    if (paragraphMark.paragraph.inTable) {
        // A cell takes text only: pasted table rows lose their Cell attachments and become
        // ordinary content of this cell.
        for (Character& character : text) {
            character.paragraph.inTable = true;
            if (character.attached<Cell>())
                character.attachment.reset();
        }
    } else if (position > paragraph.start && rowAt(rowsOf(text), 0)) {
        // The copied mark ends the text before the position as a paragraph of its own, in its old
        // format. At the start of a paragraph there is nothing to end.
        text.prepend(paragraphMark);
    }
    return text;
}

} // namespace

TextRange::TextRange(Document& document, std::shared_ptr<Story> story, Span span)
    : document_(document), story_(std::move(story)), span_(story_->track({})) {
    TextRange::setSpan(span);
}

TextRange::TextRange(const TextRange& other)
    : document_(other.document_), story_(other.story_), span_(story_->track(other.span())),
      shapes_(other.shapes_), typingFormat_(other.typingFormat_) {}

void TextRange::setSpan(Span span) {
    const int end = std::clamp(span.end, 0, story_->size());
    const int start = std::clamp(span.start, 0, end);
    // A start behind the last character moves in front of it: with ten characters, {10, 10}
    // becomes {9, 9}, while {4, 10} stays. A reversed {7, 3} collapses to {3, 3}.
    const int last = story_->size() - 1;
    *span_ = start > last ? Span{last, last} : Span{start, end};
    shapes_.clear();
    typingFormat_.reset();
}

void TextRange::moveTo(const TextRange& other) {
    // Copied first because setSpan clears shapes_, which is the other's list too when a range is
    // moved to itself.
    const auto shapes = other.shapes_;
    story_ = other.story_;
    span_ = story_->track(other.span());
    setSpan(span());
    shapes_ = shapes;
}

void TextRange::pickShapes(std::shared_ptr<Story> story, const Shapes& shapes) {
    // Starts inverted so that the first shape sets both ends: anchors at 4 and 9 give {4, 10}.
    // Without shapes, setSpan turns this into the start of the story.
    Span anchors{story->size(), 0};
    for (const auto& shape : shapes) {
        const int position = story->positionOf(shape.get());
        anchors = {std::min(anchors.start, position), std::max(anchors.end, position + 1)};
    }
    story_ = std::move(story);
    span_ = story_->track({});
    setSpan(anchors);
    shapes_.assign(shapes.begin(), shapes.end());
}

TextRange::Shapes TextRange::pickedShapes() const {
    Shapes shapes;
    // A shape that something else keeps alive still counts as gone once this story has no anchor
    // for it.
    for (const auto& picked : shapes_) {
        if (const auto shape = picked.lock(); shape && story_->positionOf(shape.get()) >= 0)
            shapes.push_back(shape);
    }
    return shapes;
}

QString TextRange::text() const {
    const Fragment& text = story_->text();
    const std::vector<bool> hidden = hiddenByFields(text);
    QString shown;
    for (int position = span_->start; position < span_->end; ++position) {
        if (!hidden[position] && text[position].code != mark::anchor)
            shown += QChar(text[position].code);
        // The bell is added even where the character itself is hidden, so offsets in the result
        // don't match positions in the story.
        if (text[position].attached<Cell>())
            shown += u'\a';
    }
    return shown;
}

Fragment TextRange::content() const {
    const Shapes shapes = pickedShapes();
    if (shapes.empty())
        return story_->copy(span());
    Fragment anchors;
    // Walking the story puts the anchors in text order, whatever the order of picking.
    for (const Character& character : story_->text()) {
        if (std::ranges::find(shapes, character.attachment) != shapes.end())
            anchors.append(character);
    }
    return cloned(anchors);
}

CharacterFormat TextRange::typingFormat() const {
    if (typingFormat_)
        return *typingFormat_;
    const Story& story = *story_;
    int source = std::min(span_->start, story.size() - 1);
    // An insertion point continues the character before it, looking past anchors. Behind a
    // paragraph mark, or at the start of the story, it takes the format of what follows instead.
    if (span_->isEmpty()) {
        int before = source - 1;
        while (before >= 0 && story[before].code == mark::anchor)
            --before;
        if (before >= 0 && story[before].code != mark::paragraph)
            source = before;
    }
    while (story[source].code == mark::anchor)
        ++source;
    CharacterFormat format = story[source].format;
    // Text put directly behind a two-lines-in-one stretch doesn't join it; only a place inside or
    // at its start does.
    format.twoLinesInOne &= span_->start < story.size() && story[span_->start].format.twoLinesInOne;
    return format;
}

Fragment TextRange::typed(const QString& text) const {
    const int paragraphMark = story_->paragraphAt(span_->start).end - 1;
    return toFragment(text, typingFormat(), (*story_)[paragraphMark].paragraph);
}

void TextRange::replace(const Fragment& text) {
    const Span replaced = pickedShapes().empty() ? span() : Span{span_->start, span_->start};
    setSpan(story_->replace(replaced, fittedInto(*story_, replaced.start, text)));
    document_.markChanged();
}

void TextRange::insert(const Fragment& text) {
    Selection& selection = document_.selection();
    // Compared before the edit, because replacing the text moves the spans.
    const bool carriesSelection = selection.story() == story_ && selection.span() == span();
    replace(text);
    if (carriesSelection)
        selection.collapseTo(span_->end);
}

void TextRange::clear() {
    const Shapes shapes = pickedShapes();
    for (const auto& shape : shapes) {
        // Looked up anew for each shape, since every removal shifts the rest: of anchors at 4 and
        // 9, the second is at 8 once the first is gone.
        const int anchor = story_->positionOf(shape.get());
        story_->replace({anchor, anchor + 1}, {});
    }
    collapseTo(shapes.empty() ? story_->replace(span(), {}).start : span_->start);
    document_.markChanged();
}

void TextRange::changeFormat(const std::function<void(CharacterFormat&)>& change) {
    Span changed = span();
    if (changed.isEmpty()) {
        // Starts from a typing format that is already set, so successive changes add up.
        typingFormat_ = typingFormat();
        change(*typingFormat_);
        // An empty paragraph keeps the format in its mark.
        changed = story_->paragraphAt(changed.start);
        if (changed.length() > 1)
            return;
    }
    story_->change(changed, [&](Character& character) { change(character.format); });
    document_.markChanged();
}

void TextRange::changeParagraphs(const std::function<void(ParagraphFormat&)>& change) {
    // The end is exclusive: a range {0, 5} over a paragraph of five characters, mark included,
    // leaves the next one alone. An empty range still touches its own paragraph.
    const int last = std::max(span_->start, span_->end - 1);
    story_->change({span_->start, story_->paragraphAt(last).end}, [&](Character& character) {
        if (character.code == mark::paragraph)
            change(character.paragraph);
    });
    document_.markChanged();
}

} // namespace velquin::standin
