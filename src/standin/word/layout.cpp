/*
 * Sets a text as lines on pages and answers where positions and points lie. The constructor cuts
 * the text into pieces, gathers them into paragraphs and hands these to addParagraph or, in a
 * table, to addRow. Both build lines with linesOf, measured from their own column or cell, reserve
 * height with takeRoom and let addLine shift them to the page. takeRoom may step column_, which
 * addLine reads, so it must come first. The queries and paint only read the finished lines.
 */
#include "standin/word/layout.h"

#include "standin/word/equation.h"
#include "standin/word/table.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace velquin::standin {
namespace {

using Piece = Layout::Piece;

constexpr double leading = 4;
constexpr double tabWidth = 21;

/// Cuts a text into what is set as units, and leaves out what its fields hide.
std::vector<Piece> piecesOf(const Fragment& text) {
    std::vector<Piece> pieces;
    std::vector<Field> open;
    // Each turn adds a piece that starts where the last one ended, so hidden positions belong to a
    // piece too and can be found again.
    for (int start = 0; start < text.size(); start = pieces.back().span.end) {
        const Character& character = text[start];
        int end = start + 1;
        Box box;
        if (character.code == mark::fieldBegin) {
            const Field field = fieldFrom(text, start);
            // Take marks at 4, 10 and 13. With the code shown, "{" is 4, the code follows, and "}"
            // spans 10 to 13 and so hides the result. With the result shown, one empty box spans 4
            // to 10, the result follows, and 13 closes the field.
            if (character.showsCode) {
                box = textBox("{", character.format);
            } else if (fieldKind(text, field) == "EQ") {
                box = equationBox(text, field);
                end = field.end + 1;
            } else {
                end = field.separator + 1;
            }
            // A field taken in whole, as an equation or one without a result, has no mark left to
            // wait for.
            if (end <= field.end)
                open.push_back(field);
        } else if (!open.empty() && (start == open.back().separator || start == open.back().end)) {
            if (text[open.back().begin].showsCode)
                box = textBox("}", character.format);
            end = open.back().end + 1;
            open.pop_back();
        } else if (character.format.twoLinesInOne && character.code >= u' ') {
            while (end < text.size() && text[end].format.twoLinesInOne && text[end].code >= u' ')
                ++end;
            box = twoLinesBox(text.mid(start, end - start));
        } else {
            box = characterBox(text, start);
        }
        pieces.push_back({{start, end}, std::move(box), character.code});
    }
    return pieces;
}

/// Lines break anywhere in Chinese text, but not inside a Latin word or before a closing mark.
bool mayBreakBetween(QChar before, QChar after) {
    // Covers digits and Western punctuation too, but not the space, so a line may break after a
    // space, while the list below allows no break before it.
    const auto isLatin = [](QChar code) { return code > ' ' && code.unicode() < 0x2000; };
    return !(isLatin(before) && isLatin(after)) && !after.isLowSurrogate() &&
           !QStringView(u" ，。、；：？！）》”").contains(after);
}

double alignmentShare(word::Alignment alignment) {
    return alignment == word::Alignment::Right ? 1 : alignment == word::Alignment::Center ? 0.5 : 0;
}

} // namespace

Layout::Layout(const Fragment& text, const QRectF& area, Columns columns)
    : area_(area), columns_(columns), bottom_(area.top()) {
    // The added mark gives even an empty text a line, which pageCount and lineAround need for
    // lines_.back().
    const Fragment whole = withFinalMark(text);
    std::vector<Paragraph> paragraphs(1);
    for (Piece& piece : piecesOf(whole)) {
        const Character& first = whole[piece.span.start];
        paragraphs.back().pieces.push_back(std::move(piece));
        // A paragraph mark hidden inside a field is not the first of its piece and so ends
        // nothing.
        if (first.code == mark::paragraph) {
            paragraphs.back().format = first.paragraph;
            paragraphs.emplace_back();
        }
    }
    paragraphs.pop_back();

    const std::vector<TableRow> rows = rowsOf(whole);
    const auto rowOf = [&](const Paragraph& paragraph) {
        return rowAt(rows, paragraph.pieces.back().span.start);
    };
    for (auto next = paragraphs.begin(); next != paragraphs.end();) {
        const TableRow* row = rowOf(*next);
        if (!row) {
            addParagraph(std::move(*next++));
            continue;
        }
        std::vector<Paragraph> inRow;
        while (next != paragraphs.end() && rowOf(*next) == row)
            inRow.push_back(std::move(*next++));
        addRow(*row, std::move(inRow));
    }
}

std::vector<Layout::Line> Layout::linesOf(Paragraph paragraph, double width) {
    std::vector<Piece>& pieces = paragraph.pieces;
    std::vector<Line> lines;
    for (auto start = pieces.begin(); start != pieces.end();) {
        auto end = start;
        auto lastBreak = start;
        for (double left = 0; end != pieces.end(); ++end) {
            if (end != start && end[-1].code == mark::lineBreak)
                break;
            if (end != start && mayBreakBetween(end[-1].code, end->code))
                lastBreak = end;
            // A tab reaches to the next multiple of 21: at 50 it is 13 wide and ends at 63.
            if (end->code == u'\t')
                end->box.width = tabWidth - std::fmod(left, tabWidth);
            // Spaces may hang over the edge, so one that does not fit stays on its line.
            const bool takesRoom = end->box.width > 0 && end->code != u' ';
            // With left above 0 the line holds something already. A piece wider than the line thus
            // still gets set, and the loop moves on.
            if (left > 0 && takesRoom && left + end->box.width > width) {
                // Without a place to break, as in a word longer than the line, the cut falls
                // before the piece that does not fit.
                end = lastBreak == start ? end : lastBreak;
                break;
            }
            end->left = std::exchange(left, left + end->box.width);
        }
        lines.push_back(makeLine({std::make_move_iterator(start), std::make_move_iterator(end)},
                                 paragraph.format, width));
        start = end;
    }
    return lines;
}

Layout::Line Layout::makeLine(std::vector<Piece> pieces, const ParagraphFormat& format,
                              double width) {
    // The last piece's right edge is the width in use. With 200 to fill and 120 used, centred
    // pieces move by 40 and right-aligned ones by 80; overfull lines stay at the left.
    const double spare = width - pieces.back().left - pieces.back().box.width;
    Box extent;
    for (Piece& piece : pieces) {
        piece.left += std::max(0.0, spare) * alignmentShare(format.alignment);
        extent.ascent = std::max(extent.ascent, piece.box.ascent);
        extent.descent = std::max(extent.descent, piece.box.descent);
    }
    Line line{.pieces = std::move(pieces),
              .width = width,
              .ascent = extent.ascent + leading / 2,
              .height = extent.height() + leading};
    if (format.spacingRule == word::LineSpacing::Exactly) {
        line.height = format.lineSpacing;
        line.ascent = line.height * 0.8;
    }
    return line;
}

void Layout::addParagraph(Paragraph paragraph) {
    for (Line& line : linesOf(std::move(paragraph), columns_.widthIn(area_))) {
        const QPointF corner = takeRoom(line.height);
        addLine(std::move(line), corner);
    }
}

// Lays out all cells before it places any, since the row's height depends on its tallest cell and
// the row moves to the next column as a whole.
void Layout::addRow(const TableRow& row, std::vector<Paragraph> paragraphs) {
    struct Content {
        std::vector<Line> lines;
        double height = 0;
    };
    std::vector<Content> contents;
    double height = 0;
    auto next = paragraphs.begin();
    for (const auto& [text, cell] : row.cells) {
        Content& content = contents.emplace_back();
        const double width = cell.right - cell.left - 2 * Cell::padding;
        while (next != paragraphs.end() && text.contains(next->pieces.back().span.start)) {
            for (Line& line : linesOf(std::move(*next++), width)) {
                line.top = std::exchange(content.height, content.height + line.height);
                content.lines.push_back(std::move(line));
            }
        }
        height = std::max({height, content.height, cell.leastHeight});
    }

    const QPointF corner = takeRoom(height);
    for (std::size_t index = 0; index < contents.size(); ++index) {
        const Cell& cell = row.cells[index].cell;
        const QRectF frame(corner + QPointF(cell.left, 0), QSizeF(cell.right - cell.left, height));
        const QPointF inset(Cell::padding, (height - contents[index].height) / 2);
        for (Line& line : contents[index].lines)
            addLine(std::move(line), frame.topLeft() + inset);
        if (cell.isRuled)
            rules_.push_back({column_ / columns_.count, frame});
    }
}

QPointF Layout::takeRoom(double height) {
    // The first line stays even if it is higher than the area, or the first column would be left
    // empty. With an endless area this never holds.
    if (!lines_.empty() && bottom_ + height > area_.bottom()) {
        ++column_;
        bottom_ = area_.top();
    }
    return {area_.left() + columnShift(), std::exchange(bottom_, bottom_ + height)};
}

void Layout::addLine(Line line, QPointF corner) {
    // With two columns, a column_ of 3 is the second column of page 1, pages counted from 0.
    line.page = column_ / columns_.count;
    line.columnShift = columnShift();
    line.left = corner.x();
    line.top += corner.y();
    for (Piece& piece : line.pieces)
        piece.left += corner.x();
    lines_.push_back(std::move(line));
}

double Layout::columnShift() const {
    return column_ % columns_.count * (columns_.widthIn(area_) + columns_.spacing);
}

const Layout::Line& Layout::lineAround(int position) const {
    // The search halves the lines and so needs them in text order. A position past the end gets
    // the last line, a negative one the first.
    const auto found = std::ranges::partition_point(
        lines_, [&](const Line& line) { return line.span().end <= position; });
    return found == lines_.end() ? lines_.back() : *found;
}

Layout::Place Layout::placeOf(int position) const {
    const Line& line = lineAround(position);
    double left = line.pieces.front().left;
    for (const Piece& piece : line.pieces) {
        // The last piece that starts at or before the position wins, so a position hidden inside a
        // piece gets that piece's left edge.
        if (piece.span.start <= position)
            left = piece.left;
    }
    return {line.page, {left, line.top, 0, line.height}, line.columnShift};
}

int Layout::positionAt(int page, QPointF point) const {
    const auto beyond = [](double at, double start, double length) {
        return std::max({0.0, start - at, at - start - length});
    };
    // Compared in order: page, column, then distance to the line, so a nearer line in another
    // column does not beat one in the point's own.
    const auto distanceTo = [&](const Line& line) {
        const double left = area_.left() + line.columnShift;
        const double width = columns_.widthIn(area_);
        const double toColumn = beyond(point.x(), left, width);
        const double toCell =
            beyond(std::clamp(point.x(), left, left + std::max(0.0, width)), line.left, line.width);
        // Of two lines that meet at the point, the lower one has it.
        return std::tuple(std::abs(line.page - page), toColumn,
                          toCell + beyond(point.y(), line.top, line.height), -line.top);
    };
    const auto nearest = std::ranges::min_element(lines_, {}, distanceTo);
    for (const Piece& piece : nearest->pieces) {
        // The middle decides: for a piece 10 wide at 100, an x of 104 gives its start and 106 goes
        // on to the next.
        if (point.x() < piece.left + piece.box.width / 2)
            return piece.span.start;
    }
    return lineAt(nearest->span().start).end;
}

Span Layout::lineAt(int position) const {
    const Line& line = lineAround(position);
    const char16_t last = line.pieces.back().code;
    const bool endsInMark = last == mark::paragraph || last == mark::lineBreak;
    return {line.span().start, line.span().end - (endsInMark ? 1 : 0)};
}

QList<QRectF> Layout::extentOf(Span span, int page) const {
    QList<QRectF> extent;
    for (const Line& line : lines_) {
        if (line.page != page)
            continue;
        QRectF covered;
        for (const Piece& piece : line.pieces) {
            if (piece.span.start < span.end && span.start < piece.span.end)
                covered |= QRectF(piece.left, line.top, piece.box.width, line.height);
        }
        // isNull needs both width and height to be 0, so a piece without width still counts.
        if (!covered.isNull())
            extent.append(covered);
    }
    return extent;
}

void Layout::paint(QPainter& painter, int page) const {
    for (const Line& line : lines_) {
        if (line.page != page)
            continue;
        for (const Piece& piece : line.pieces)
            piece.box.drawAt(painter, {piece.left, line.top + line.ascent});
    }
    for (const Rule& rule : rules_) {
        if (rule.page != page)
            continue;
        QPainterPath frame;
        frame.addRect(rule.frame);
        painter.strokePath(frame, QPen(Qt::black, ruleWeight));
    }
}

} // namespace velquin::standin
