#pragma once

#include "office/powerpoint.h"

#include <functional>
#include <optional>

namespace velquin::slides {

/// How a kind of picture stands in the row. Lengths are points.
struct Placing {
    bool centred = true; ///< On the text line; otherwise it hangs from the top of the row.
    double topOffset = 0;
    double enlargement = 1;    ///< Its left and bottom edges stay where they are.
    double overlap = 0;        ///< By how much the next piece reaches back over it.
    bool trimsTextBox = false; ///< The text box before it loses its left margin.
};

/// The place on the slide where the next piece of the input line goes. It lines up text boxes and
/// pictures from left to right, from one Enter to the next and on whichever slide is shown. What
/// throws leaves the position as it was, and no picture.
class RunningPosition {
public:
    using AddShape = std::function<ppt::Shape(QPointF corner)>;

    QPointF next() const { return QPoint(iNextLeft, iNextTop); }

    /// Puts the shape that `add` makes beside the shape that `neighbour` has selected, or else at
    /// the running position, and moves on past it.
    void place(const AddShape& add, const Placing& placing,
               const std::optional<ppt::Selection>& neighbour);
    /// Moves on past the text box that ends a line, and into a new row if that leaves the slide.
    void finishLine(const ppt::Shape& box, double slideWidth);

private:
    static constexpr int margin = 50;

    // In whole points.
    int iNextLeft = margin;
    int iNextTop = margin;
};

} // namespace velquin::slides
