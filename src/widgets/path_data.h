#pragma once

#include <QPainterPath>

#include <string_view>

namespace velquin::widgets {

/// Reads an outline in the notation of SVG paths: M, L, H, V, C, Q, A (unrotated) and Z, relative
/// in lower case. Three more commands add a whole figure: "R x y width height" a rectangle,
/// "O x y radius" a circle and "E x y rx ry" an ellipse.
/// Outlines are part of the program, so a malformed one throws `std::invalid_argument`.
QPainterPath parsePath(std::string_view data);

} // namespace velquin::widgets
