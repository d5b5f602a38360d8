#pragma once

// y = A f(ωx + φ) + k, each from A, ω, φ, k and one length.

#include "graphs/figure.h"
#include "graphs/parameters.h"

namespace velquin::graphs {

// The length is the width.
Figure drawSine(const Parameters& parameters);
Figure drawCosine(const Parameters& parameters);

// About 3ω branches between their asymptotes. The length is the height.
Figure drawTangent(const Parameters& parameters);
Figure drawCotangent(const Parameters& parameters);

} // namespace velquin::graphs
