#pragma once

#include "standin/word/box.h"

#include <QRectF>

#include <limits>

namespace velquin::standin {

/// A text broken into lines and pages. It keeps no reference to the text. Lengths are points.
class Layout {
public:
    static constexpr double endless = std::numeric_limits<double>::infinity();

    /// Where a position is: a rectangle without width, as high as its line.
    struct Place {
        int page = 0; ///< Counted from 0.
        QRectF caret;
    };

    /// `area` is what the text may fill on each page. Its height may be `endless`.
    Layout(const Fragment& text, const QRectF& area);

    int pageCount() const { return lines_.back().page + 1; }
    /// The lower edge of the last line.
    double bottom() const;
    Place placeOf(int position) const;
    int positionAt(int page, QPointF point) const;
    /// The line around a position, without its paragraph mark.
    Span lineAt(int position) const;
    /// What the span covers on a page, line by line.
    QList<QRectF> extentOf(Span span, int page) const;
    void paint(QPainter& painter, int page = 0) const;

    /// What is set as a unit: a character, a picture, a field's result, two lines in one.
    struct Piece {
        Span span;
        Box box;
        char16_t code = 0; ///< Of its first character.
        double left = 0;
    };

private:
    struct Line {
        std::vector<Piece> pieces;
        int page = 0;
        double top = 0;
        double ascent = 0;
        double height = 0;

        Span span() const { return {pieces.front().span.start, pieces.back().span.end}; }
    };

    void addParagraph(std::vector<Piece> pieces, const ParagraphFormat& format);
    void addLine(std::vector<Piece> pieces, const ParagraphFormat& format);
    const Line& lineAround(int position) const;

    QRectF area_;
    std::vector<Line> lines_;
};

} // namespace velquin::standin
