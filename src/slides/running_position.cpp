#include "slides/running_position.h"

#include "richtext/numbers.h"
#include "slides/slide_text.h"

namespace velquin::slides {
namespace {

using richtext::roundHalfEven;

/// Below the top of the row.
constexpr double middleOfTextLine = 14;

/// Where the line with the caret ends, if the text has several. `top` is that of the first.
std::optional<QPointF> endOfCaretLine(const ppt::TextRange& whole, const ppt::Selection& selection,
                                      double top) {
    const QString text = whole.text().replace(u'\v', u'\r');
    if (!text.contains(u'\r'))
        return {};
    const ppt::TextRange selected = selection.textRange();
    const int caret = selected.start() - 1 + selected.length();
    const int start = int(text.left(caret).lastIndexOf(u'\r')) + 1;
    const int length = int(text.mid(start).section(u'\r', 0, 0).size());
    // An empty last line starts past the end of the text, where Characters may stop short, and the
    // selection cannot stand for it: with the box selected, it is the whole text. So what is
    // measured there is an insertion of nothing.
    const ppt::TextRange line =
        start < text.size() ? whole.characters(start + 1, length) : insertNothingBehind(whole);
    return QPointF(line.boundLeft() + line.boundWidth(), top + line.boundTop() - whole.boundTop());
}

/// The shape's upper right corner, once it is no wider than its text; or that of the caret's line.
QPoint followSelectedShape(const ppt::Selection& selection, const Placing& placing) {
    const ppt::Shape shape = selection.shapeRange().item(1);
    std::optional<QPointF> corner;
    if (shape.hasTextFrame()) {
        const ppt::TextFrame frame = shape.textFrame();
        fitToText(frame);
        if (placing.trimsTextBox)
            frame.setMarginLeft(0);
        attempt([&] { corner = endOfCaretLine(frame.textRange(), selection, shape.top()); });
    }
    if (!corner)
        corner.emplace(shape.left() + shape.width(), shape.top());
    return {roundHalfEven(corner->x()), roundHalfEven(corner->y())};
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
                            const std::optional<ppt::Selection>& neighbour) {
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
    // From the box's own left: a line that went on in the box of an earlier one has been counted.
    int iCurLeft = roundHalfEven(box.left() + box.width());
    int iCurTop = iNextTop;
    if (iCurLeft > slideWidth) {
        iCurLeft = margin;
        iCurTop = roundHalfEven(iNextTop + box.height());
    }
    iNextLeft = iCurLeft;
    iNextTop = iCurTop;
}

} // namespace velquin::slides
