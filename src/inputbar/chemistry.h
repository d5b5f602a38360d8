#pragma once

// What the typing rules know of chemical formulas.

#include "richtext/rich_text.h"

namespace velquin::inputbar {

/// The unbroken run of letters, subscripts and round or square brackets before `end`. Empty unless
/// it holds a letter and does not end in an opening bracket.
richtext::RichText formulaBefore(const richtext::RichText& text, qsizetype end);

/// Whether the last character of an ion's formula is the size of its charge, as in Fe3+ and SO42-,
/// and no count of atoms, as in NO3-.
bool endsInChargeNumber(const richtext::RichText& formula);

/// Whether the formula spells element symbols. A lone B or C is taken for an answer option.
bool isSubstance(const richtext::RichText& formula);

} // namespace velquin::inputbar
