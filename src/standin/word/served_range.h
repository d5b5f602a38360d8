#pragma once

#include "standin/word/document.h"
#include "standin/word/served_part.h"

namespace velquin::standin {

/// Word's Range over a span of any of the document's stories.
Value serveRange(Document& document, std::shared_ptr<Story> story, Span span);
/// Word's Range over a copy of `range`.
Value serveRange(const TextRange& range);
Value serveSelection(Document& document);

/// What a Range that is passed as an argument stands for. Throws office::Error for anything else.
TextRange& rangeOf(const Value& argument);

/// A served object that works on a range as it is at the time of each call, like its font.
class ServedRangePart : public ServedPart<Document> {
public:
    explicit ServedRangePart(std::shared_ptr<TextRange> range)
        : ServedPart(range->document()), range_(std::move(range)) {}

    TextRange& range() const { return *range_; }

protected:
    /// Another part of the same range.
    template <class Part>
    Value part() const {
        return std::make_shared<Part>(range_);
    }

private:
    std::shared_ptr<TextRange> range_;
};

} // namespace velquin::standin
