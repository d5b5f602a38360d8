/*
 * Declares the objects that serve the font and the paragraph format of a TextRange, both built on
 * ServedRangePart.
 */
#pragma once

#include "standin/word/served_range.h"

namespace velquin::standin {

class ServedFont : public ServedRangePart {
public:
    explicit ServedFont(std::shared_ptr<TextRange> range);

private:
    /// Word answers with a special number where the characters differ.
    template <class T>
    Value read(T CharacterFormat::*member) const;
    // The type_identity_t keeps value out of deduction, so T follows from member alone.
    template <class T>
    void write(T CharacterFormat::*member, const std::type_identity_t<T>& value) const;
    void scriptProperty(std::string_view name, richtext::Script script);
};

class ServedParagraphFormat : public ServedRangePart {
public:
    explicit ServedParagraphFormat(std::shared_ptr<TextRange> paragraphs);
};

} // namespace velquin::standin
