#pragma once

#include "graphs/figure.h"
#include "graphs/parameters.h"

namespace velquin::graphs {

/// The option of the axes, in the order of its list.
enum class TickStyle { None, Even, Halves, HorizontalOnly, NumberLine };

/// The texts of the axes with "0" for each end of a range that would leave the origin out.
QStringList withOriginInRanges(const Parameters& parameters);

/// From the shift to the right and downward, the start and end of x, and those of y.
Figure drawAxes(const Parameters& parameters);

/// From the numbers of columns and rows. Its place does not depend on the origin.
Figure drawGraphPaper(const Parameters& parameters);

} // namespace velquin::graphs
