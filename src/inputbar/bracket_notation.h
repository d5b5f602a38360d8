#pragma once

// Fractions [a/b] and radicals [n\x], nested at will, as the code of an EQ field.

#include "richtext/rich_text.h"

namespace velquin::inputbar {

constexpr qsizetype noPosition = -1;

/// The position of the "]" that closes the "[" at `open`, or `noPosition`.
qsizetype closingBracket(QStringView text, qsizetype open);

/// The code of a bracket group, without the "EQ ". Every plain character stands in it once, in
/// order; brackets without a partner count as plain.
QString bracketToEQ(QStringView group);

/// The whole field code, in which the group's own characters keep their formats.
richtext::RichText weaveFieldCode(const richtext::RichText& group);

} // namespace velquin::inputbar
