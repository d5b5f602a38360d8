#pragma once

#include "standin/word/served_range.h"

namespace velquin::standin {

/// The pictures that stand in a range.
class ServedInlineShapes : public ServedRangePart {
public:
    explicit ServedInlineShapes(std::shared_ptr<TextRange> text);
};

} // namespace velquin::standin
