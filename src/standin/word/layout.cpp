#include "standin/word/layout.h"

#include "standin/word/equation.h"

#include <QPainter>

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
    for (int start = 0; start < text.size(); start = pieces.back().span.end) {
        const Character& character = text[start];
        int end = start + 1;
        Box box;
        if (character.code == mark::fieldBegin) {
            const Field field = fieldFrom(text, start);
            if (character.showsCode) {
                box = textBox("{", character.format);
            } else {
                end = field.separator + 1;
                if (fieldKind(text, field) == "EQ") {
                    box = equationBox(text, field);
                    end = field.end + 1;
                }
            }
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
    const auto isLatin = [](QChar code) { return code > ' ' && code.unicode() < 0x2000; };
    return !(isLatin(before) && isLatin(after)) && !after.isLowSurrogate() &&
           !QStringView(u" ，。、；：？！）》”").contains(after);
}

double alignmentShare(word::Alignment alignment) {
    return alignment == word::Alignment::Right ? 1 : alignment == word::Alignment::Center ? 0.5 : 0;
}

} // namespace

Layout::Layout(const Fragment& text, const QRectF& area) : area_(area) {
    const Fragment whole = withFinalMark(text);
    std::vector<Piece> paragraph;
    for (Piece& piece : piecesOf(whole)) {
        const Character& first = whole[piece.span.start];
        paragraph.push_back(std::move(piece));
        if (first.code == mark::paragraph)
            addParagraph(std::exchange(paragraph, {}), first.paragraph);
    }
}

void Layout::addParagraph(std::vector<Piece> pieces, const ParagraphFormat& format) {
    for (auto start = pieces.begin(); start != pieces.end();) {
        auto end = start;
        auto lastBreak = start;
        for (double left = 0; end != pieces.end(); ++end) {
            if (end != start && end[-1].code == mark::lineBreak)
                break;
            if (end != start && mayBreakBetween(end[-1].code, end->code))
                lastBreak = end;
            if (end->code == u'\t')
                end->box.width = tabWidth - std::fmod(left, tabWidth);
            const bool takesRoom = end->box.width > 0 && end->code != u' ';
            if (left > 0 && takesRoom && left + end->box.width > area_.width()) {
                end = lastBreak == start ? end : lastBreak;
                break;
            }
            end->left = std::exchange(left, left + end->box.width);
        }
        addLine({std::make_move_iterator(start), std::make_move_iterator(end)}, format);
        start = end;
    }
}

void Layout::addLine(std::vector<Piece> pieces, const ParagraphFormat& format) {
    const double spare = area_.width() - pieces.back().left - pieces.back().box.width;
    Box extent;
    for (Piece& piece : pieces) {
        piece.left += area_.left() + std::max(0.0, spare) * alignmentShare(format.alignment);
        extent.ascent = std::max(extent.ascent, piece.box.ascent);
        extent.descent = std::max(extent.descent, piece.box.descent);
    }
    Line line{.pieces = std::move(pieces),
              .top = area_.top(),
              .ascent = extent.ascent + leading / 2,
              .height = extent.height() + leading};
    if (format.spacingRule == word::LineSpacing::Exactly) {
        line.height = format.lineSpacing;
        line.ascent = line.height * 0.8;
    }
    if (!lines_.empty()) {
        const bool fits = bottom() + line.height <= area_.bottom();
        line.page = lines_.back().page + (fits ? 0 : 1);
        line.top = fits ? bottom() : area_.top();
    }
    lines_.push_back(std::move(line));
}

double Layout::bottom() const {
    return lines_.back().top + lines_.back().height;
}

const Layout::Line& Layout::lineAround(int position) const {
    const auto found = std::ranges::partition_point(
        lines_, [&](const Line& line) { return line.span().end <= position; });
    return found == lines_.end() ? lines_.back() : *found;
}

Layout::Place Layout::placeOf(int position) const {
    const Line& line = lineAround(position);
    double left = line.pieces.front().left;
    for (const Piece& piece : line.pieces) {
        if (piece.span.start <= position)
            left = piece.left;
    }
    return {line.page, {left, line.top, 0, line.height}};
}

int Layout::positionAt(int page, QPointF point) const {
    const Line* nearest = &lines_.front();
    for (const Line& line : lines_) {
        if (line.page < page ||
            (line.page == page && (line.top <= point.y() || nearest->page < page)))
            nearest = &line;
    }
    for (const Piece& piece : nearest->pieces) {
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
}

} // namespace velquin::standin
