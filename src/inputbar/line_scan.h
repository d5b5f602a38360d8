#pragma once

#include "inputbar/piece.h"

#include <optional>

namespace velquin::inputbar {

/// Which markup counts at this point of the line. What does not is plain text.
struct ScanOptions {
    bool conditions = true;
    bool designedEquals = false;
    /// Where both count, "<" and "=" are alike: either opens a condition if a ">" follows, and
    /// stands for the designed connector if none does.
    bool connectorSignsAlike = false;
    /// Otherwise a picture is a piece of its own even where no markup counts.
    bool runsHoldPictures = true;
};

/// A stretch of the line, and what it stands for.
struct Token {
    qsizetype start = 0;
    qsizetype length = 0;
    std::optional<Piece> piece; ///< None for "[]", and for a condition without a style.
    bool lacksStyle = false;
};

/// The line's first "@{…}", wherever it stands.
std::optional<Token> findFieldMarkup(const richtext::RichText& line);

/// The token with which a line that is not empty begins.
Token scanLineTokens(const richtext::RichText& line, const ScanOptions& options);

/// Splits what stands between "<" and ">". Nothing if it names no style.
std::optional<InlineCondition> parseInlineCondition(const richtext::RichText& content);

} // namespace velquin::inputbar
