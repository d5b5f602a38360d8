/*
 * Lays out coordinate axes and graph paper as figures in points. `Axes` first corrects its own
 * copy of the texts so that both ranges contain 0, then puts lines, letters and ticks on the page
 * through `place`, which takes centimetres from the shifted origin. Graph paper skips all this: it
 * reads two counts and starts at a fixed corner.
 */
#include "graphs/axes.h"

#include "graphs/sampling.h"
#include "richtext/numbers.h"

#include <array>
#include <charconv>

namespace velquin::graphs {
namespace {

// Indices into the texts, in the order of the boxes that the table of figure kinds gives the axes;
// the two must change together.
enum Box { ShiftRight, ShiftDown, XStart, XEnd, YStart, YEnd };

// In centimetres.
constexpr float tickSpacing = 0.5F;
constexpr double overhangAtEnd = 0.5;
// In points.
constexpr double overhangAtStart = 10;
constexpr double longTick = 5;
constexpr double shortTick = 3;

Label letter(const QString& text, QPointF corner) {
    return {{corner, QSizeF(30, 30)}, text, 14, {"Arial"}};
}

QString shortestText(float value) {
    // Without a precision, `to_chars` gives the fewest digits that read back as the same float, so
    // 0.5 becomes "0.5" and 2 becomes "2", with no trailing zeros.
    std::array<char, 64> digits{};
    const char* end =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed)
            .ptr;
    return QString::fromLatin1(digits.data(), end - digits.data());
}

/// Lays out the parts of one coordinate system.
class Axes {
public:
    explicit Axes(const Parameters& parameters)
        : parameters_(parameters), style_(static_cast<TickStyle>(parameters.option)) {
        // Must come before any range is read, since the lines and the ticks both take their ends
        // from `parameters_`.
        parameters_.texts = withOriginInRanges(parameters);
    }

    Figure figure() const {
        const bool hasYAxis =
            style_ != TickStyle::HorizontalOnly && style_ != TickStyle::NumberLine;
        // The arrow ends are lengthened in centimetres, before `place` converts them; the other
        // ends in points, after it. Page y grows downward, so the bottom end adds its overhang.
        const QPointF right = place(parameters_.number(XEnd) + overhangAtEnd, 0);
        const QPointF top = place(0, parameters_.number(YEnd) + overhangAtEnd);
        const QPointF left = place(parameters_.number(XStart), 0) - QPointF(overhangAtStart, 0);
        const QPointF bottom = place(0, parameters_.number(YStart)) + QPointF(0, overhangAtStart);

        Figure figure(Grouping::AtBack);
        figure.add(Line{{left, right},
                        style_ == TickStyle::HorizontalOnly ? Stroke::Plain : Stroke::Arrow});
        if (hasYAxis) {
            figure.add(letter("X", right - QPointF(5, 5)));
            figure.add(Line{{bottom, top}, Stroke::Arrow});
            figure.add(letter("y", top - QPointF(15, 10)));
        }
        figure.add(Label{{place(0, 0) - QPointF(10, 1), QSizeF(20, 20)}, "O", 12, {"Arial"}});
        if (style_ != TickStyle::None) {
            addTicks(figure, Qt::Horizontal);
            if (hasYAxis)
                addTicks(figure, Qt::Vertical);
        }
        return figure;
    }

private:
    // Here y still grows upward, so a shift downward is subtracted: with a shift of 1, the point
    // at y = 3 is placed at height 2.
    QPointF place(double x, double y) const {
        return parameters_.origin.place(parameters_.number(ShiftRight) + x,
                                        y - parameters_.number(ShiftDown));
    }

    void addTicks(Figure& figure, Qt::Orientation axis) const {
        const bool onX = axis == Qt::Horizontal;
        for (const float value : steps(parameters_.number(onX ? XStart : YStart),
                                       parameters_.number(onX ? XEnd : YEnd), tickSpacing)) {
            // Whole numbers get the long ticks. From −4 the values run −4, −3.5, −3: ten times
            // −3.5 is −35, which leaves −5 and is short, while −30 leaves 0 and is long. With
            // `Even`, every tick is long.
            const bool isLong =
                style_ == TickStyle::Even || richtext::roundHalfEven(10.0 * value) % 10 == 0;
            const double length = isLong ? longTick : shortTick;
            const QPointF foot = onX ? place(value, 0) : place(0, value);
            figure.add(Line{onX ? QLineF(foot - QPointF(0, length), foot)
                                : QLineF(foot, foot + QPointF(length, 0))});
            // Zero keeps its tick but gets no number, because `figure` has already put the "O"
            // there.
            if (!isLong || value == 0)
                continue;
            // In the other styles the box is left empty, for the teacher's own scale.
            figure.add(Label{{foot + (onX ? QPointF(-10, 0) : QPointF(8, -8)), QSizeF(20, 20)},
                             style_ == TickStyle::Halves ? shortestText(value) : QString(),
                             9,
                             {"Arial", "宋体"},
                             onX});
        }
    }

    Parameters parameters_;
    TickStyle style_;
};

} // namespace

QStringList withOriginInRanges(const Parameters& parameters) {
    QStringList texts = parameters.texts;
    // A range of 2 to 6 becomes 0 to 6, and one of −6 to −2 becomes −6 to 0; a range that already
    // spans 0 keeps its texts.
    for (const Box start : {XStart, YStart}) {
        if (parameters.number(start) > 0)
            texts[start] = "0";
    }
    for (const Box end : {XEnd, YEnd}) {
        if (parameters.number(end) < 0)
            texts[end] = "0";
    }
    return texts;
}

Figure drawAxes(const Parameters& parameters) {
    return Axes(parameters).figure();
}

Figure drawGraphPaper(const Parameters& parameters) {
    constexpr QPointF corner(90, 90);
    constexpr double cell = 6; // The mesh of Word's pattern, in points.
    constexpr double mostCells = 200;

    const auto side = [&](int box) {
        // Twenty columns give a width of 120 points. The upper bound keeps each side within 1200
        // points.
        const double cells = richtext::leadingNumber(parameters.texts.value(box));
        if (cells <= 0 || cells > mostCells)
            throw InvalidData("请输入1~200之间的数字");
        return cells * cell;
    };
    return Figure().add(Grid{{corner, QSizeF(side(0), side(1))}});
}

} // namespace velquin::graphs
