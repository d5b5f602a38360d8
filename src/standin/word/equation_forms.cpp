/*
 * Arranges the arguments of an EQ switch, which arrive as finished boxes, into one new box.
 * Offsets are measured from the baseline with y growing downwards, so what lies above it is
 * negative. Gaps, rules and signs are mostly shares of the font's size and grow with it. setSwitch
 * is the way in, and checks the number of arguments before a form that needs a certain number
 * indexes them.
 */
#include "standin/word/equation_forms.h"

#include <QPainter>
#include <QPainterPath>

namespace velquin::standin {
namespace {

// Shares of the font's size.
constexpr double axisHeight = 0.32; ///< Where a minus sign and a fraction's rule are.
constexpr double ruleWeight = 0.05;
constexpr double clearance = 0.1;

// The path must already be placed relative to the baseline, so callers add the box without an
// offset. The ascent allows for the pen: a rule at -3.2 in 10 points has a pen of 0.5, an ascent
// of 3.7 and a descent of -3.2.
Box strokeBox(const QPainterPath& path, const CharacterFormat& format) {
    const QRectF bounds = path.boundingRect();
    const QPen pen(format.color.isValid() ? format.color : Qt::black, format.pointSize * ruleWeight,
                   Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    return {bounds.right(), pen.widthF() - bounds.top(), bounds.bottom(),
            [=](QPainter& painter) { painter.strokePath(path, pen); }};
}

Box strokeBox(const QList<QPointF>& corners, const CharacterFormat& format) {
    QPainterPath path;
    path.addPolygon(corners);
    return strokeBox(path, format);
}

// A positive rise goes up, hence the minus sign.
Box raised(const Box& box, double rise) {
    return combined({{box, {0, -rise}}});
}

/// A character stretched to the height of another box.
Box stretched(const QString& character, const Box& beside, const CharacterFormat& format) {
    // An empty character stands for a bracket that is left out, and takes no width.
    if (character.isEmpty())
        return {};
    const Box glyph = textBox(character, format);
    // The glyph is stretched but never shrunk. With ascent 8 and descent 2 beside a box of 15 and
    // 5, the factor is 2; the stretched descent is 4, so a shift of 1 brings its bottom to 5 and
    // its top to -15.
    const double factor = std::max(1.0, beside.height() / glyph.height());
    const double shift = factor > 1 ? beside.descent - glyph.descent * factor : 0;
    return {glyph.width, beside.ascent, beside.descent, [=](QPainter& painter) {
                painter.translate(0, shift);
                painter.scale(1, factor);
                glyph.drawAt(painter, {});
            }};
}

QString option(const EquationSwitch& form, const QString& name, const QString& fallback = {}) {
    const auto found = form.options.find(name);
    return found == form.options.end() || found->second.isEmpty() ? fallback : found->second;
}

/// The share of the spare width that lies left of an argument.
double alignmentShare(const EquationSwitch& form) {
    // Centred unless told otherwise, and "al" wins over "ar".
    return form.options.contains("al") ? 0 : form.options.contains("ar") ? 1 : 0.5;
}

Box fraction(const EquationSwitch& form) {
    const Box& upper = form.arguments[0];
    const Box& lower = form.arguments[1];
    const double gap = form.format.pointSize * clearance;
    const double axis = -form.format.pointSize * axisHeight;
    // The rule juts out a gap on both sides of the wider argument and has another gap outside it.
    // In 10 points, arguments 6 and 10 wide give a width of 14, with the rule from 1 to 13. The
    // empty box at the end of the list reserves the last gap.
    const double width = std::max(upper.width, lower.width) + 4 * gap;
    // In 10 points the axis is at -3.2 and the gap is 1. An upper descent of 2 puts that baseline
    // at -6.2, and a lower ascent of 8 puts the other at 5.8.
    return combined({{upper, {(width - upper.width) / 2, axis - gap - upper.descent}},
                     {lower, {(width - lower.width) / 2, axis + gap + lower.ascent}},
                     {strokeBox({{gap, axis}, {width - gap, axis}}, form.format)},
                     {Box{width}}});
}

Box radical(const EquationSwitch& form) {
    constexpr double indexScale = 0.65;
    const double size = form.format.pointSize;
    // The radicand comes last; with two arguments, the first is the index.
    const Box& radicand = form.arguments.back();
    const Box index = form.arguments.size() == 2 ? form.arguments.front() : Box{};
    // A low radicand still gets a sign of at least 0.8 of the font's size.
    const double top = -std::max(radicand.ascent, size * 0.8) - size * clearance;
    const double bottom = radicand.descent / 2;
    // The height of the sign's left tip, on which the index stands. In 10 points, with a radicand
    // of ascent 8 and descent 2, top is -9, bottom 1 and hook -3.5.
    const double hook = bottom - std::min((bottom - top) * 0.45, size * 0.7);
    // The index may reach 0.3 of the font's size over the sign, and only what is wider pushes the
    // sign right. In 10 points an index 20 wide moves it by 10, one 4 wide not at all.
    const double left = std::max(0.0, index.width * indexScale - size * 0.3);
    const double inside = left + size * 0.65;
    const double right = inside + radicand.width + size * clearance;
    // Scaling the painter doesn't change a box's measures, so they are scaled separately.
    const Box smallIndex{index.width * indexScale, index.ascent * indexScale,
                         index.descent * indexScale, [index](QPainter& painter) {
                             painter.scale(indexScale, indexScale);
                             index.drawAt(painter, {});
                         }};
    const Box sign = strokeBox({{left + size * 0.05, hook + size * 0.1},
                                {left + size * 0.17, hook},
                                {left + size * 0.33, bottom},
                                {left + size * 0.58, top},
                                {right, top}},
                               form.format);
    return combined({{smallIndex, {0, hook - smallIndex.descent}},
                     {sign},
                     {radicand, {inside, 0}},
                     {Box{right + size * clearance}}});
}

Box array(const EquationSwitch& form, double alignment) {
    const auto& cells = form.arguments;
    // Without a usable number, "co" reads as 0 and becomes one column. The clamp needs at least
    // one cell.
    const std::size_t columns =
        std::clamp<std::size_t>(option(form, "co").toUInt(), 1, cells.size());
    std::vector<double> widths(columns);
    // Rounded up, so five cells in two columns make three rows, the last of them partly filled.
    std::vector<Box> rows((cells.size() + columns - 1) / columns);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        Box& row = rows[cell / columns];
        widths[cell % columns] = std::max(widths[cell % columns], cells[cell].width);
        row.ascent = std::max(row.ascent, cells[cell].ascent);
        row.descent = std::max(row.descent, cells[cell].descent);
    }
    const double rowGap = option(form, "vs").toDouble();
    // Starting below zero takes back the gap that the loop adds after the last row. Two rows of 10
    // with a gap of 2 come to 22.
    double height = -rowGap;
    for (const Box& row : rows)
        height += row.height() + rowGap;

    std::vector<PlacedBox> parts;
    // The block is centred on the axis, not on the baseline: in 10 points a height of 22 starts at
    // -14.2.
    QPointF corner(0, -form.format.pointSize * axisHeight - height / 2);
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        const Box& row = rows[cell / columns];
        const double width = widths[cell % columns];
        const double indent = (width - cells[cell].width) * alignment;
        // Adding the row's ascent puts the cells of a row on a common baseline, however their
        // heights differ.
        parts.push_back({cells[cell], corner + QPointF(indent, row.ascent)});
        corner.rx() += width + option(form, "hs").toDouble();
        if (cell % columns == columns - 1)
            corner = {0, corner.y() + row.height() + rowGap};
    }
    return combined(std::move(parts));
}

Box script(const EquationSwitch& form) {
    // Several arguments are stacked, aligned to the left, and then moved as one.
    Box content = form.arguments.size() == 1 ? form.arguments[0] : array(form, 0);
    if (form.options.contains("up"))
        return raised(content, option(form, "up", "2").toDouble());
    if (form.options.contains("do"))
        return raised(content, -option(form, "do", "2").toDouble());
    return content;
}

Box overstrike(const EquationSwitch& form) {
    const double width = std::ranges::max(form.arguments, {}, &Box::width).width;
    std::vector<PlacedBox> parts;
    parts.reserve(form.arguments.size());
    // The layers share the baseline and only move sideways. Centred, a layer 4 wide over one 10
    // wide starts at 3.
    for (const Box& layer : form.arguments)
        parts.push_back({layer, {(width - layer.width) * alignmentShare(form), 0}});
    return combined(std::move(parts));
}

Box brackets(const EquationSwitch& form) {
    // Parentheses are the default only if there are no options at all. With \lc alone, the right
    // side therefore stays empty.
    const QString both = option(form, "bc", form.options.empty() ? "(" : "");
    // An empty string would be found at index 0 and wrongly give a closing parenthesis. A
    // character outside the list, such as "|", closes with itself.
    const qsizetype pair = both.isEmpty() ? -1 : QString("([{<").indexOf(both);
    const QString closing = pair < 0 ? both : QString(")]}>").mid(pair, 1);
    const Box& content = form.arguments[0];
    return row({stretched(option(form, "lc", both), content, form.format), content,
                stretched(option(form, "rc", closing), content, form.format)});
}

Box border(const EquationSwitch& form) {
    const Box& content = form.arguments[0];
    const double gap = form.format.pointSize * clearance;
    // In 10 points, content 20 wide with ascent 8 and descent 2 gets a frame from (0, -9) that is
    // 22 wide and 12 high. The content moves right by a gap to stand inside it.
    const QRectF frame(0, -content.ascent - gap, content.width + 2 * gap,
                       content.height() + 2 * gap);
    const std::pair<QString, QList<QPointF>> sides[] = {
        {"to", {frame.topLeft(), frame.topRight()}},
        {"bo", {frame.bottomLeft(), frame.bottomRight()}},
        {"le", {frame.topLeft(), frame.bottomLeft()}},
        {"ri", {frame.topRight(), frame.bottomRight()}},
    };
    std::vector<PlacedBox> parts{{content, {gap, 0}}};
    for (const auto& [name, side] : sides) {
        // Without options, the four sides are drawn; otherwise, only those that are named.
        if (form.options.empty() || form.options.contains(name))
            parts.push_back({strokeBox(side, form.format)});
    }
    return combined(std::move(parts));
}

Box integral(const EquationSwitch& form) {
    CharacterFormat large = form.format;
    large.pointSize *= 1.5;
    const Box sign = textBox(form.options.contains("su")   ? "∑"
                             : form.options.contains("pr") ? "∏"
                                                           : "∫",
                             large);
    // A fresh switch keeps this one's options out of the array, which is then a single column
    // without gaps. The arguments come as lower limit, upper limit and expression, while the stack
    // runs from top to bottom.
    EquationSwitch stack{.format = form.format};
    stack.arguments = {form.arguments[1], sign, form.arguments[0]};
    return row({array(stack, 0.5), form.arguments[2]});
}

} // namespace

std::optional<Box> setSwitch(const EquationSwitch& form) {
    const std::size_t count = form.arguments.size();
    // A letter outside Latin-1 becomes 0 here and ends in the default case.
    switch (form.letter.toLatin1()) {
    case 'a': return array(form, alignmentShare(form));
    case 'b': return count == 1 ? std::optional(brackets(form)) : std::nullopt;
    case 'f': return count == 2 ? std::optional(fraction(form)) : std::nullopt;
    case 'i': return count == 3 ? std::optional(integral(form)) : std::nullopt;
    case 'o': return overstrike(form);
    case 'r': return count <= 2 ? std::optional(radical(form)) : std::nullopt;
    case 's': return script(form);
    case 'x': return count == 1 ? std::optional(border(form)) : std::nullopt;
    default: return std::nullopt;
    }
}

} // namespace velquin::standin
