/*
 * Converts centimetres to points and reads typed numbers, refusing unusable ones.
 */
#include "graphs/parameters.h"

#include "office/drawing.h"
#include "richtext/numbers.h"

#include <cmath>

namespace velquin::graphs {

void require(bool condition) {
    if (!condition)
        throw InvalidData();
}

float pt(double centimetres) {
    return static_cast<float>(static_cast<float>(centimetres) * office::pointsPerCentimetre);
}

double Parameters::number(int box) const {
    const double value = richtext::leadingNumber(texts.value(box));
    // Checked as a float: 1e39 is finite as a double but not in single precision.
    require(std::isfinite(static_cast<float>(value)));
    return value;
}

} // namespace velquin::graphs
