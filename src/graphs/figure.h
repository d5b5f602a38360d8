#pragma once

// A figure as a value: what is to be drawn, in points on the page, with y growing downward.

#include "office/drawing.h"

#include <QLineF>
#include <QRectF>
#include <QStringList>

#include <variant>
#include <vector>

namespace velquin::graphs {

enum class Stroke { Plain, Arrow, DashDot };

struct Line {
    QLineF ends;
    Stroke stroke = Stroke::Plain;
};

enum class Inside { Clear, WordDefault, Black };

/// One freeform through all its nodes.
struct Curve {
    QList<QPointF> nodes;
    office::Segment segment = office::Segment::Curve;
    Inside inside = Inside::Clear;
};

/// Bold text in a box without frame, fill or margins.
struct Label {
    QRectF box;
    QString text;
    double fontSize = 0;
    QStringList fontNames; ///< Set one after the other.
    bool centred = false;
};

/// A rectangle behind the text, filled with a grid pattern.
struct Grid {
    QRectF box;
};

using Element = std::variant<Line, Curve, Label, Grid>;

/// What becomes of a figure's shapes, if there are several.
enum class Grouping { None, AtBack, InFront };

/// The elements in the order of drawing. A figure never holds more than Word can draw in a few
/// seconds, nor a place that Word cannot express.
class Figure {
public:
    static constexpr int mostShapes = 1'000;
    static constexpr int mostNodes = 10'000;

    explicit Figure(Grouping grouping = Grouping::None) : grouping_(grouping) {}

    /// Leaves out a curve of fewer than two nodes. Throws InvalidData beyond the limits.
    Figure& add(Element element);

    const std::vector<Element>& elements() const { return elements_; }
    Grouping grouping() const { return grouping_; }

private:
    Grouping grouping_;
    std::vector<Element> elements_;
    qsizetype nodeCount_ = 0;
};

} // namespace velquin::graphs
