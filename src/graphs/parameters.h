#pragma once

#include "richtext/failure.h"

#include <QPointF>
#include <QStringList>

namespace velquin::graphs {

/// No figure can be made of what was typed. The description is for the user.
class InvalidData : public Failure {
public:
    explicit InvalidData(const QString& description = "不正确的数据!") : Failure(description) {}
};

/// Throws InvalidData unless the condition holds.
void require(bool condition);

/// Centimetres as points, in single precision as Word converts them.
float pt(double centimetres);

/// Where the mathematical origin lies on the page, in points.
struct Origin {
    float sngOriginX = 200; ///< From the left.
    float sngOriginY = 200; ///< From the top.

    /// The place of a mathematical point, given in centimetres with y growing upward.
    QPointF place(double x, double y) const { return {sngOriginX + pt(x), sngOriginY - pt(y)}; }
};

/// All that a figure is made from.
struct Parameters {
    QStringList texts; ///< Of the kind's boxes. Lengths are centimetres.
    int option = 0;    ///< The position of the chosen item of the kind's list.
    Origin origin;

    /// The number with which a box's text begins. Throws InvalidData if single precision cannot
    /// hold it.
    double number(int box) const;
};

} // namespace velquin::graphs
