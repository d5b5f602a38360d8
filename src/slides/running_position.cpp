#include "slides/running_position.h"

#include "richtext/numbers.h"
#include "slides/slide_text.h"

namespace velquin::slides {
namespace {

using richtext::roundHalfEven;

/// Below the top of the row.
constexpr double middleOfTextLine = 14;

/// The shape's upper right corner, once it is no wider than its text.
QPoint followSelectedShape(const ppt::Shape& shape, const Placing& placing) {
    if (shape.hasTextFrame()) {
        const ppt::TextFrame frame = shape.textFrame();
        fitToText(frame);
        if (placing.trimsTextBox)
            frame.setMarginLeft(0);
    }
    return {roundHalfEven(shape.left() + shape.width()), roundHalfEven(shape.top())};
}

QRectF boxInRow(QPointF corner, QSizeF ownSize, const Placing& placing) {
    const double offset =
        placing.centred ? middleOfTextLine - ownSize.height() / 2 : placing.topOffset;
    QRectF box({}, ownSize * placing.enlargement);
    box.moveBottomLeft(corner + QPointF(0, offset + ownSize.height()));
    return box;
}

} // namespace

void RunningPosition::place(const AddShape& add, const Placing& placing,
                            const std::optional<ppt::Shape>& neighbour) {
    const QPoint corner = neighbour ? followSelectedShape(*neighbour, placing) : next().toPoint();
    const ppt::Shape shape = add(corner);
    Restore undo([&] { shape.remove(); });
    const QRectF box = boxInRow(corner, {shape.width(), shape.height()}, placing);
    if (placing.enlargement != 1) {
        // Sizes, not factors, so that it is the same whether or not the proportions are locked.
        shape.setWidth(box.width());
        shape.setHeight(box.height());
    }
    shape.setLeft(box.left());
    shape.setTop(box.top());
    undo.dismiss();
    iNextLeft = roundHalfEven(box.right() - placing.overlap);
    iNextTop = corner.y();
}

void RunningPosition::finishLine(const ppt::Shape& box, double slideWidth) {
    int iCurLeft = roundHalfEven(iNextLeft + box.width());
    int iCurTop = iNextTop;
    if (iCurLeft > slideWidth) {
        iCurLeft = margin;
        iCurTop = roundHalfEven(iNextTop + box.height());
    }
    iNextLeft = iCurLeft;
    iNextTop = iCurTop;
}

} // namespace velquin::slides
