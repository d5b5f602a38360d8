#pragma once

#include "graphs/figure.h"
#include "office/word.h"

namespace velquin::graphs {

/// Activates the document and draws the figure into it as shapes, with screen updating off.
/// Several shapes become one selected group; if Word refuses that, they stay as they are.
/// If it throws, it has taken back what it had drawn, as far as Word allowed.
void writeFigure(const word::Document& document, const Figure& figure);

} // namespace velquin::graphs
