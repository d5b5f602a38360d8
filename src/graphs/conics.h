#pragma once

#include "graphs/figure.h"
#include "graphs/parameters.h"

namespace velquin::graphs {

/// x²/a² + y²/b² = 1, from a and b.
Figure drawEllipse(const Parameters& parameters);
/// x²/a² − y²/b² = 1, from a, b and the height.
Figure drawHyperbola(const Parameters& parameters);
/// y = ax² + bx + c, from a, b, c and the bound of |y|.
Figure drawParabola(const Parameters& parameters);
/// y = a(x − h)² + k, from a, h, k and the bound of |y|.
Figure drawParabolaVertex(const Parameters& parameters);
/// y = k/x, from k and the side of the square within which it is drawn.
Figure drawInverse(const Parameters& parameters);

} // namespace velquin::graphs
