/*
 * Describes, as data, the things that the graph window can draw: for each kind its names, icon
 * outlines, boxes with their first texts, options and drawing function. A drawing function such as
 * `drawEllipse` knows its numbers only by position, so the order of the boxes is an agreement
 * between this table and that function. The table is built once, on the first request, and shared
 * from then on.
 */
#include "graphs/figure_kinds.h"

#include "graphs/axes.h"
#include "graphs/conics.h"
#include "graphs/plane_figures.h"
#include "graphs/power_curves.h"
#include "graphs/trigonometric_curves.h"

namespace velquin::graphs {
namespace {

// A horizontal and a vertical line that meet at 12, 12. Kinds whose origin lies elsewhere in the
// icon bring their own guides, as the logarithm does with its axes meeting at 4, 12.
constexpr std::string_view cross = "M1 12 H23 M12 1 V23";

// The four trigonometric kinds share their first four boxes and initial values. The caption of the
// last box varies, since sine and cosine are bounded by a width, tangent and cotangent by a
// height.
FigureKind trigonometric(const QString& name, const QString& function, std::string_view icon,
                         Figure (*draw)(const Parameters&), const QString& lengthCaption) {
    // With "sin" the formula reads y = A sin(ωx + φ) + k.
    return {.caption = name,
            .title = name,
            .formula = {{"y = A " + function + "(ωx + φ) + k"}},
            .iconGuides = cross,
            .iconFigure = icon,
            .draw = draw,
            .boxes = {{"A的值：", "1"},
                      {"周期比：", "2"},
                      {"φ的值：", "0"},
                      {"K的值：", "0"},
                      {lengthCaption, "8"}}};
}

// The boxes of an entry must match the indices that its drawing function reads: for the hyperbola,
// 0 is a, 1 is b and 2 is the height. The items of an option list must likewise match the values
// of its enumeration: the axes start with `TickStyle::Halves`, which is 2 and so selects the third
// item. Moving or inserting a box or an item means changing the drawing code with it.
std::vector<FigureKind> makeKinds() {
    // Copied into the entries of the power, exponential and logarithmic functions. No initial item
    // is given, so the first one, which sets no limit on x, is chosen at the start.
    const OptionList domain{"x的区间限制：", {"无", ">0", "<0"}};
    // The initialisers must follow the order in which `FigureKind` declares its members, as C++20
    // demands, and what an entry leaves out keeps its default, such as no formula or an empty
    // option list. Only the axes set `correct`: their drawing may replace an end of a range by 0,
    // and the boxes can then show it. Only the exponent of the power function accepts a fraction
    // such as "1/3".
    return {
        {.caption = "直角坐标系",
         .title = "平面直角坐标系",
         .iconFigure = "M2 16 H22 M19 13.5 l3 2.5 -3 2.5 M8 22 V2 M5.5 5 l2.5 -3 2.5 3",
         .draw = drawAxes,
         .boxes = {{"原点横向偏移：", "0"},
                   {"原点垂直偏移：", "0"},
                   {"X起始值：", "-4"},
                   {"X结束值：", "4"},
                   {"Y起始值：", "-4"},
                   {"Y结束值：", "4"}},
         .options = {"选项：",
                     {"无刻度", "等分刻度", "二分刻度", "仅水平刻度", "仅数轴"},
                     static_cast<int>(TickStyle::Halves)},
         .correct = withOriginInRanges},
        {.caption = "点",
         .title = "点",
         .iconGuides = cross,
         .iconFigure = "O18 6 0.6 O18 6 1.8",
         .draw = drawPoint,
         .boxes = {{"横坐标(x)：", "0"}, {"纵坐标(y)：", "0"}, {"点的半径(R)：", "0.04"}}},
        {.caption = "直线",
         .title = "直线：Y=ax+b",
         .iconGuides = cross,
         .iconFigure = "M2 18 L20 3",
         .draw = drawLine,
         .boxes = {{"a的值：", "1"}, {"b的值：", "0"}, {"水平宽度：", "8"}, {"竖直高度：", "8"}}},
        {.caption = "正多边形",
         .title = "正多边形",
         .iconFigure = "M22 12 L17 20.7 H7 L2 12 L7 3.3 H17 Z",
         .draw = drawRegularPolygon,
         .boxes =
             {{"中心横坐标(x)：", "0"}, {"中心纵坐标(y)：", "0"}, {"半径：", "2"}, {"边数：", "6"}},
         .options = {"选项：",
                     {"仅正多边形", "外接圆", "内切圆", "外接圆和内切圆"},
                     static_cast<int>(PolygonCircles::Both)}},
        {.caption = "圆",
         .title = "圆",
         .iconGuides = "M12 12 H21",
         .iconFigure = "O12 12 9",
         .draw = drawCircle,
         .boxes = {{"中心横坐标(x)：", "0"},
                   {"中心纵坐标(y)：", "0"},
                   {"圆的半径(R)：", "2"},
                   {"圆心角度数(°)：", "360"}}},
        {.caption = "椭圆",
         .title = "椭圆",
         .formula = {{"x^{2}", "a^{2}"}, {" + "}, {"y^{2}", "b^{2}"}, {" = 1"}},
         .iconGuides = cross,
         .iconFigure = "E12 12 9.5 5.5",
         .draw = drawEllipse,
         .boxes = {{"a的值：", "2"}, {"b的值：", "1"}}},
        {.caption = "双曲线",
         .title = "双曲线",
         .formula = {{"x^{2}", "a^{2}"}, {" − "}, {"y^{2}", "b^{2}"}, {" = 1"}},
         .iconGuides = cross,
         .iconFigure = "M2 3 C10 11 10 13 2 21 M22 3 C14 11 14 13 22 21",
         .draw = drawHyperbola,
         .boxes = {{"a的值：", "1"}, {"b的值：", "1"}, {"高度：", "8"}}},
        {.caption = "抛物线(一般式)",
         .title = "抛物线",
         .formula = {{"y = ax^{2} + bx + c"}},
         .iconGuides = cross,
         .iconFigure = "M4 2 Q12 36 20 2",
         .draw = drawParabola,
         .boxes = {{"a 的值：", "1"}, {"b 的值：", "0"}, {"c 的值：", "0"}, {"高度：", "5"}}},
        {.caption = "抛物线(顶点式)",
         .title = "抛物线",
         .formula = {{"y = a(x − h)^{2} + k"}},
         .iconGuides = "M1 21 H23 M3 1 V23",
         .iconFigure = "M7 2 Q14 30 21 2 O14 16 1.2",
         .draw = drawParabolaVertex,
         .boxes = {{"a的值：", "1"}, {"h的值：", "0"}, {"k的值：", "0"}, {"高度：", "5"}}},
        {.caption = "反比例函数",
         .title = "反比例函数",
         .formula = {{"y = "}, {"k", "x"}},
         .iconGuides = cross,
         .iconFigure = "M14.5 2 Q15 9 22 9.5 M2 14.5 Q9 15 9.5 22",
         .draw = drawInverse,
         .boxes = {{"k的值：", "1"}, {"高度：", "8"}}},
        trigonometric("正弦", "sin", "M2 12 Q7 26 12 12 Q17 -2 22 12", drawSine, "宽度："),
        trigonometric("余弦", "cos", "M2 19 C7 19 8 5 12 5 C16 5 17 19 22 19", drawCosine,
                      "宽度："),
        trigonometric("正切", "tan", "M6 22 C7 11 17 13 18 2", drawTangent, "高度："),
        trigonometric("余切", "cot", "M14 2 C14.5 13 21.5 11 22 22 M2 2 C2.5 13 9.5 11 10 22",
                      drawCotangent, "高度："),
        {.caption = "幂函数",
         .title = "幂函数",
         .formula = {{"y = x^{a}"}},
         .iconGuides = cross,
         .iconFigure = "M3 22 C6 2 18 22 21 2",
         .draw = drawPower,
         .boxes = {{"a的值：", "3", true}, {"宽度：", "8"}, {"高度：", "8"}},
         .options = domain},
        {.caption = "指数函数",
         .title = "指数函数",
         .formula = {{"y = a^{x}"}},
         .iconGuides = "M1 20 H23 M12 1 V23",
         .iconFigure = "M2 17.5 Q17 17 20 2",
         .draw = drawExponential,
         .boxes = {{"a的值：", "3"}, {"宽度：", "4"}, {"高度：", "4"}},
         .options = domain},
        {.caption = "对数函数",
         .title = "对数函数",
         .formula = {{"y = log_{a} x"}},
         .iconGuides = "M1 12 H23 M4 1 V23",
         .iconFigure = "M6.5 22 Q7 7 22 4",
         .draw = drawLogarithm,
         .boxes = {{"a的值：", "3"}, {"宽度：", "4"}, {"高度：", "6"}},
         .options = domain},
        {.caption = "坐标纸",
         .title = "坐标纸",
         .iconGuides = "M3 9 H21 M3 15 H21 M9 3 V21 M15 3 V21",
         .iconFigure = "R3 3 18 18",
         .draw = drawGraphPaper,
         .boxes = {{"列数：", "20"}, {"行数：", "20"}}},
    };
}

} // namespace

// The reference stays valid until the program's statics are destroyed, so callers may keep
// pointers to single kinds. The vector is const and never grows after it is built.
const std::vector<FigureKind>& figureKinds() {
    static const std::vector<FigureKind> kinds = makeKinds();
    return kinds;
}

} // namespace velquin::graphs
