#pragma once

#include "graphs/figure.h"
#include "graphs/parameters.h"

namespace velquin::graphs {

/// The option of the regular polygon, in the order of its list.
enum class PolygonCircles { None, Circumscribed, Inscribed, Both };

/// A black dot, from x, y and its radius.
Figure drawPoint(const Parameters& parameters);
/// y = ax + b, from a, b and the width and height within which it is drawn.
Figure drawLine(const Parameters& parameters);
/// From the centre's x and y, the distance to a vertex and the number of sides.
Figure drawRegularPolygon(const Parameters& parameters);
/// A circle or a clockwise arc, from the centre's x and y, the radius and the angle in degrees.
Figure drawCircle(const Parameters& parameters);

} // namespace velquin::graphs
