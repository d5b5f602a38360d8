#pragma once

#include "standin/word/box.h"

#include <QRectF>

#include <limits>

namespace velquin::standin {

struct TableRow;

/// A text broken into lines, columns and pages. It keeps no reference to the text. Lengths are
/// points.
class Layout {
public:
    static constexpr double endless = std::numeric_limits<double>::infinity();
    static constexpr double ruleWeight = 0.5;

    /// Where a position is: a rectangle without width, as high as its line.
    struct Place {
        int page = 0; ///< Counted from 0.
        QRectF caret;
        double columnShift = 0; ///< How far its column lies right of the first one.
    };

    struct Columns {
        int count;
        double spacing;

        double widthIn(const QRectF& area) const {
            return (area.width() + spacing) / count - spacing;
        }
    };

    /// `area` is what the text may fill on each page. Its height may be `endless`.
    Layout(const Fragment& text, const QRectF& area, Columns columns = {1, 0});

    int pageCount() const { return lines_.back().page + 1; }
    /// The lower edge of the last line.
    double bottom() const { return bottom_; }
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
        double columnShift = 0;
        double left = 0; ///< Of the room that it has, which is its column or its cell.
        double width = 0;
        double top = 0;
        double ascent = 0;
        double height = 0;

        Span span() const { return {pieces.front().span.start, pieces.back().span.end}; }
    };

    struct Paragraph {
        std::vector<Piece> pieces;
        ParagraphFormat format;
    };

    /// The frame of a cell.
    struct Rule {
        int page = 0;
        QRectF frame;
    };

    static std::vector<Line> linesOf(Paragraph paragraph, double width);
    static Line makeLine(std::vector<Piece> pieces, const ParagraphFormat& format, double width);
    void addParagraph(Paragraph paragraph);
    void addRow(const TableRow& row, std::vector<Paragraph> paragraphs);
    /// The corner of room for something this high, in the next column if need be.
    QPointF takeRoom(double height);
    void addLine(Line line, QPointF corner);
    double columnShift() const;
    const Line& lineAround(int position) const;

    QRectF area_;
    Columns columns_;
    std::vector<Line> lines_;
    std::vector<Rule> rules_;
    int column_ = 0; ///< The last one, counted through all pages.
    double bottom_;
};

} // namespace velquin::standin
