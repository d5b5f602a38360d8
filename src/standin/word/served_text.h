#pragma once

#include "standin/word/served_range.h"

namespace velquin::standin {

/// Searches forward for plain text in what is shown. It knows "^l" and "^p".
class ServedFind : public ServedRangePart {
public:
    explicit ServedFind(std::shared_ptr<TextRange> range);

private:
    bool execute(word::Replace replace) const;
    std::vector<Span> matches() const;

    QString text_;
    std::shared_ptr<QString> replacement_ = std::make_shared<QString>();
    word::FindWrap wrap_ = word::FindWrap::Stop;
};

/// The paragraphs that a range touches.
class ServedParagraphs : public ServedRangePart {
public:
    explicit ServedParagraphs(std::shared_ptr<TextRange> range);

    office::Array enumerate() override;

private:
    std::vector<Span> spans() const;
    Value serve(Span paragraph) const;
};

} // namespace velquin::standin
