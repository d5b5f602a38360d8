#pragma once

#include "richtext/rich_text.h"

namespace velquin::inputbar {

/// The toolbox's candidates, as the input line's keys drive them.
class CandidateList {
public:
    enum class Direction { Back, Forward };

    virtual ~CandidateList() = default;

    virtual void turnPage(Direction direction) = 0;
    /// Goes round all six boxes, the empty ones too.
    virtual void moveHighlight(Direction direction) = 0;
    /// Empty unless the term page is shown and its highlighted box holds a term.
    virtual richtext::RichText highlightedTerm() const = 0;
};

} // namespace velquin::inputbar
