/*
 * Calls the drawing functions directly with the texts a user would type and checks the figures
 * they return, without a window or a Word document. A test picks a function, make() turns one
 * string into its Parameters, partsOf() pulls out the elements of one kind, and mathematical() or
 * IsAt turns page points back into the centimetres of the formulas. Expected values can therefore
 * be written as plain mathematics. Most tests are tables of cases run through one loop, so a new
 * figure is covered by adding rows.
 */
#include "graphs/axes.h"
#include "graphs/conics.h"
#include "graphs/plane_figures.h"
#include "graphs/power_curves.h"
#include "graphs/trigonometric_curves.h"
#include "support/printers.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace velquin::graphs {
namespace {

using std::numbers::pi;
using testing::ElementsAre;
using Draw = Figure (*)(const Parameters&);

// In points on the page, where y grows downward. The two coordinates differ, so a mix-up of x and
// y shows up in the results.
constexpr Origin origin{230, 310};

// Splitting at single blanks keeps empty parts, so " 8 8" gives three texts of which the first is
// empty, as from a box left blank. The option may be a number or any of the enumerations, since
// only its integer value is passed on.
Figure make(Draw draw, const QString& texts, auto option) {
    return draw({texts.split(' '), static_cast<int>(option), origin});
}

// Passes option 0, for figures whose result does not hang on a choice.
Figure make(Draw draw, const QString& texts) {
    return make(draw, texts, 0);
}

/// Back in centimetres, with y upward.
QPointF mathematical(QPointF place) {
    // There are 72 points to an inch of 2.54 cm. The point (302, 238) lies 72 to the right of the
    // origin and 72 above it, and so becomes (2.54, 2.54).
    return QPointF(place.x() - origin.sngOriginX, origin.sngOriginY - place.y()) * 2.54 / 72;
}

// Picks the elements of one type out of the variant and copies them in drawing order, so an index
// into the result counts only parts of that type. The copies outlive the figure, which lets
// callers pass a temporary.
template <class Part>
QList<Part> partsOf(const Figure& figure) {
    QList<Part> parts;
    for (const Element& element : figure.elements()) {
        if (const auto* part = std::get_if<Part>(&element))
            parts.append(*part);
    }
    return parts;
}

// Takes a point in page coordinates but expects x and y in centimetres. The distance between the
// two must stay below a hundredth of a millimetre, which absorbs rounding in the conversion.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << mathematical(arg).x() << ", " << mathematical(arg).y()
                     << ")";
    return QLineF(mathematical(arg), QPointF(x, y)).length() < 1e-3;
}

// Puts each node back into the equation of its curve and expects nothing to be left over. This
// holds however the nodes are spaced, so sampling may change without touching this table.
TEST(Curves, SatisfyTheirEquations) {
    using X = double;
    const struct {
        Draw draw;
        const char* texts;
        // How many separate curves the figure must consist of, such as 2 for the branches of a
        // hyperbola.
        int curves;
        // Zero where (x, y) lies on the curve. For tangent and cotangent it compares angles
        // through a sine or cosine, whose zeros are pi apart, so that it does not matter which
        // branch a node belongs to.
        double (*residual)(double x, double y);
    } cases[] = {
        {drawPoint, "1 -2 0.5", 1, [](X x, X y) { return std::hypot(x - 1, y + 2) - 0.5; }},
        {drawLine, "-0.5 1 8 8", 1, [](X x, X y) { return y + x / 2 - 1; }},
        {drawCircle, "-1 2 3 360", 1, [](X x, X y) { return std::hypot(x + 1, y - 2) - 3; }},
        {drawEllipse, "3 2", 1, [](X x, X y) { return x * x / 9 + y * y / 4 - 1; }},
        {drawHyperbola, "2 3 8", 2, [](X x, X y) { return x * x / 4 - y * y / 9 - 1; }},
        {drawParabola, "-1 2 3 5", 1, [](X x, X y) { return y + x * x - 2 * x - 3; }},
        {drawParabolaVertex, "2 1 -3 5", 1, [](X x, X y) { return y - 2 * (x - 1) * (x - 1) + 3; }},
        {drawInverse, "-2 8", 2, [](X x, X y) { return x * y + 2; }},
        {drawSine, "2 3 1 -1 8", 1, [](X x, X y) { return y - 2 * std::sin(3 * x + 1) + 1; }},
        {drawCosine, "2 3 1 -1 8", 1, [](X x, X y) { return y - 2 * std::cos(3 * x + 1) + 1; }},
        // As angles, since near a pole the least error in x is a large one in y.
        {drawTangent, "2 2 7 1 8", 6,
         [](X x, X y) { return std::sin(std::atan((y - 1) / 2) - 2 * x - 7); }},
        {drawCotangent, "-1 2 1 1 8", 5,
         [](X x, X y) { return std::cos(std::atan(1 - y) + 2 * x + 1); }},
        {drawPower, "2 8 8", 1, [](X x, X y) { return y - x * x; }},
        {drawPower, "1/3 8 8", 1, [](X x, X y) { return y * y * y - x; }},
        {drawPower, "2/3 8 8", 1, [](X x, X y) { return y * y * y - x * x; }},
        {drawPower, "0.5 8 8", 1, [](X x, X y) { return y - std::sqrt(x); }},
        {drawPower, "-2 8 8", 2, [](X x, X y) { return y * x * x - 1; }},
        {drawPower, "1/-3 8 8", 2, [](X x, X y) { return y * y * y * x - 1; }},
        {drawPower, "-1/-3 8 8", 1, [](X x, X y) { return y * y * y - x; }},
        {drawPower, " 8 8", 1, [](X, X y) { return y - 1; }},
        {drawExponential, "0.5 4 4", 1, [](X x, X y) { return y - std::exp2(-x); }},
        {drawLogarithm, "2 4 6", 1, [](X x, X y) { return y - std::log2(x); }},
    };
    for (const auto& [draw, texts, count, residual] : cases) {
        SCOPED_TRACE(texts);
        const auto curves = partsOf<Curve>(make(draw, texts));
        EXPECT_EQ(curves.size(), count);
        for (const Curve& curve : curves) {
            // Without a lower limit, a curve of very few nodes would pass, since the equation is
            // checked at the nodes alone.
            EXPECT_GE(curve.nodes.size(), 10);
            for (const QPointF node : curve.nodes)
                ASSERT_NEAR(residual(mathematical(node).x(), mathematical(node).y()), 0, 1e-3);
        }
    }
}

// Pins the number of nodes and the x of both ends, which the equations above leave open. The
// figures belong together: the line's 10 nodes from -3.786 to 3.414 span 7.2, or nine steps of
// 0.8, and the cube's 32 nodes span 3.1, or 31 steps of 0.1. Changing a step or a bound in a
// drawing function means changing its row here.
TEST(Curves, AreSampledOverTheirWholeRange) {
    const struct {
        Draw draw;
        const char* texts;
        int nodes;
        double firstX;
        double lastX;
    } cases[] = {
        {drawPoint, "0 0 1", 35, 1, 0.924},
        {drawLine, "1 0 8 8", 10, -3.786, 3.414},
        {drawCircle, "0 0 1 360", 38, 1, 0.985},
        {drawHyperbola, "1 1 8", 79, -4.026, -4.026},
        {drawParabola, "1 0 0 5", 22, -2.1333, 2.0667},
        {drawInverse, "1 8", 75, -3.9835, -0.2835},
        {drawSine, "1 2 0 0 8", 31, -3.7382, 4.1155},
        {drawPower, "3 8 8", 32, -1.587, 1.513},
        {drawExponential, "3 4 4", 52, -3.9, 1.2},
        {drawLogarithm, "3 4 6", 40, 0.1, 4},
    };
    for (const auto& [draw, texts, count, firstX, lastX] : cases) {
        SCOPED_TRACE(texts);
        // Looks at the first curve only. For the hyperbola that is the left branch, which starts
        // and ends at the same x, and for the inverse the part with negative x.
        const QList<QPointF> nodes = partsOf<Curve>(make(draw, texts)).at(0).nodes;
        EXPECT_EQ(nodes.size(), count);
        EXPECT_NEAR(mathematical(nodes.first()).x(), firstX, 1e-3);
        EXPECT_NEAR(mathematical(nodes.last()).x(), lastX, 1e-3);
    }
}

// The texts are slope, intercept, width and height, so the box reaches 4 cm from the origin each
// way. y = 8x meets its top and bottom at x = 0.5 and -0.5. y = -20x + 80 enters at the top at x =
// 3.8 and reaches y = 0 just at the right edge. Exactly two nodes are expected, both on the
// bounds.
TEST(Curves, ASteepLineIsClippedToItsBounds) {
    EXPECT_THAT(partsOf<Curve>(make(drawLine, "8 0 8 8")).at(0).nodes,
                ElementsAre(IsAt(-0.5, -4), IsAt(0.5, 4)));
    EXPECT_THAT(partsOf<Curve>(make(drawLine, "-20 80 8 8")).at(0).nodes,
                ElementsAre(IsAt(3.8, 4), IsAt(4, 0)));
}

// An arc starts at the rightmost point and turns downward, hence the minus before the sine: 90
// degrees at radius 2 ends at (0, -2). Angles such as 1 and 359 show that the last node sits at
// the angle itself and not at the nearest step.
TEST(Curves, AnArcRunsClockwiseAndEndsAtItsAngle) {
    for (const int degrees : {1, 45, 90, 180, 359}) {
        const Figure arc = make(drawCircle, QString("0 0 2 %1").arg(degrees));
        const QList<QPointF> nodes = partsOf<Curve>(arc).at(0).nodes;
        const double angle = degrees * pi / 180;
        EXPECT_THAT(nodes.first(), IsAt(2, 0));
        EXPECT_THAT(nodes.last(), IsAt(2 * std::cos(angle), -2 * std::sin(angle))) << degrees;
    }
}

// Both functions get the same curve, y = x² - 6, once by coefficients and once by its vertex (0,
// -6). With a bound of 5 the part below y = -5, between x = -1 and x = 1, is missing, which leaves
// one stretch on either side.
TEST(Curves, AParabolaThatLeavesItsBoundIsDrawnInTwoStretches) {
    for (const Draw draw : {drawParabola, drawParabolaVertex}) {
        const Figure figure = make(draw, "1 0 -6 5");
        const auto stretches = partsOf<Curve>(figure);
        ASSERT_EQ(stretches.size(), 2);
        EXPECT_LT(mathematical(stretches[0].nodes.last()).x(), -1);
        EXPECT_GT(mathematical(stretches[1].nodes.first()).x(), 1);
        // Two stretches have to be grouped to act as one figure, while a single curve needs no
        // group.
        EXPECT_EQ(figure.grouping(), Grouping::AtBack);
        EXPECT_EQ(make(draw, "1 0 0 5").grouping(), Grouping::None);
    }
}

// The poles in view are pi apart, starting at -1.5 pi for the tangent and at -pi for the
// cotangent. Four asymptotes enclose three branches, and branch i runs between asymptotes i and i
// + 1.
TEST(Curves, BranchesLieBetweenAsymptotesAtThePoles) {
    for (const auto& [draw, firstPole] :
         {std::pair(&drawTangent, -1.5 * pi), std::pair(&drawCotangent, -pi)}) {
        const Figure figure = make(draw, "1 1 0 0 8");
        const auto asymptotes = partsOf<Line>(figure);
        const auto branches = partsOf<Curve>(figure);
        ASSERT_EQ(asymptotes.size(), 4);
        ASSERT_EQ(branches.size(), 3);
        for (int index = 0; index < 4; ++index) {
            EXPECT_THAT(asymptotes[index].ends.p1(), IsAt(firstPole + index * pi, -4));
            EXPECT_THAT(asymptotes[index].ends.p2(), IsAt(firstPole + index * pi, 4));
        }
        for (int index = 0; index < 3; ++index) {
            // Strictly inside, since a node on the pole would have no finite y. Page coordinates
            // serve as they are, because x runs to the right in both systems.
            EXPECT_GT(branches[index].nodes.first().x(), asymptotes[index].ends.x1());
            EXPECT_LT(branches[index].nodes.last().x(), asymptotes[index + 1].ends.x1());
        }
    }
}

// Writes the sign of x at both ends of each curve into one string. For exponent -1 over all x,
// "--++" means a left branch followed by a right one, and an empty string means that no curve was
// drawn. An end at x = 0 counts as '+'.
TEST(Curves, ThePowerFunctionKeepsToItsDomain) {
    const struct {
        const char* exponent;
        Domain domain;
        const char* sides; // Of each curve's two ends.
    } cases[] = {
        {"3", Domain::Positive, "++"},  {"3", Domain::Negative, "--"},
        {"1/2", Domain::All, "++"},     {"1/2", Domain::Negative, ""},
        {"-1", Domain::All, "--++"},    {"-1", Domain::Positive, "++"},
        {"-1", Domain::Negative, "--"}, {"-0.5", Domain::All, "++"},
    };
    for (const auto& [exponent, domain, expected] : cases) {
        QString sides;
        for (const Curve& curve :
             partsOf<Curve>(make(drawPower, exponent + QString(" 8 8"), domain))) {
            for (const QPointF end : {curve.nodes.first(), curve.nodes.last()})
                sides += mathematical(end).x() < 0 ? '-' : '+';
        }
        EXPECT_EQ(sides, expected) << exponent;
    }
}

// Fractions come in lowest terms with the sign in the numerator, so that -2.5 is -5/2.
TEST(Fractions, ComeFromDecimals) {
    EXPECT_EQ(toFraction(3), (Fraction{3, 1}));
    EXPECT_EQ(toFraction(-2.5), (Fraction{-5, 2}));
    EXPECT_EQ(toFraction(0.1), (Fraction{1, 10}));
    EXPECT_EQ(toFraction(0.6), (Fraction{3, 5}));
    // A decimal is taken as typed and not rounded to a nearby simple fraction: 0.333333 must not
    // turn into 1/3.
    EXPECT_GT(toFraction(0.333333).q, 900'000);
}

// The vertices start to the right of the centre and run clockwise, and the first is repeated at
// the end to close the outline, hence sides + 1 nodes. Next come the outer circle, with radius 3,
// and the inner one, with radius 3 cos(pi / sides). For a square the inner radius is about 2.121,
// so that circle ends at x = 3.121.
TEST(Polygons, AreClosedAndTouchTheirCircles) {
    for (const int sides : {3, 4, 13, 100}) {
        const QString texts = QString("1 2 3 %1").arg(sides);
        const auto curves = partsOf<Curve>(make(drawRegularPolygon, texts, PolygonCircles::Both));
        ASSERT_EQ(curves.size(), 3);
        const QList<QPointF>& vertices = curves[0].nodes;
        ASSERT_EQ(vertices.size(), sides + 1);
        for (int index = 0; index <= sides; ++index) {
            const double angle = 2 * pi * index / sides;
            EXPECT_THAT(vertices[index], IsAt(1 + 3 * std::cos(angle), 2 - 3 * std::sin(angle)));
        }
        EXPECT_EQ(curves[1].nodes.size(), 33);
        EXPECT_THAT(curves[1].nodes.last(), IsAt(4, 2));
        EXPECT_THAT(curves[2].nodes.last(), IsAt(1 + 3 * std::cos(pi / sides), 2));
        // When only the inner circle is asked for it moves up to index 1, but has the same nodes.
        EXPECT_EQ(
            partsOf<Curve>(make(drawRegularPolygon, texts, PolygonCircles::Inscribed)).at(1).nodes,
            curves[2].nodes);
    }
}

// From -4 to 4 in halves there are 17 marks, so one axis with its ticks makes 18 lines and two
// make 36. The label texts are joined in drawing order: first the names, then the numbers of x and
// of y, without 0.
TEST(Axes, HaveThePartsOfTheirStyle) {
    const struct {
        TickStyle style;
        int lines;
        int arrows;
        // Counts labels without text too. The even style has 35 of them, though only three say
        // anything.
        int labels;
        const char* texts;
    } cases[] = {
        {TickStyle::None, 2, 2, 3, "XyO"},
        {TickStyle::Even, 36, 2, 35, "XyO"},
        {TickStyle::Halves, 36, 2, 19, "XyO-4-3-2-11234-4-3-2-11234"},
        {TickStyle::HorizontalOnly, 18, 0, 9, "O"},
        {TickStyle::NumberLine, 18, 1, 9, "O"},
    };
    for (const auto& [style, lines, arrows, labels, texts] : cases) {
        const Figure figure = make(drawAxes, "0 0 -4 4 -4 4", style);
        QString written;
        for (const Label& label : partsOf<Label>(figure))
            written += label.text;
        EXPECT_EQ(written, texts);
        EXPECT_EQ(partsOf<Label>(figure).size(), labels);
        EXPECT_EQ(partsOf<Line>(figure).size(), lines);
        EXPECT_EQ(std::ranges::count(partsOf<Line>(figure), Stroke::Arrow, &Line::stroke), arrows);
    }
}

// The origin moves 2 right and 1 down. The range 0.5 to 1 is widened to start at 0, and -1 to -3
// becomes -1 to 0. Each axis then has three marks in halves, which with the two axes gives 8
// lines.
TEST(Axes, AreShiftedRightAndDownAndAlwaysHoldTheirOrigin) {
    const Figure figure = make(drawAxes, "2 1 0.5 1 -1 -3", TickStyle::Halves);
    const auto lines = partsOf<Line>(figure);
    ASSERT_EQ(lines.size(), 8);
    // The additions undo fixed distances in points: an axis starts 10 points before its range,
    // while its far end lies 0.5 cm beyond, here at 2 + 1 + 0.5 = 3.5.
    EXPECT_THAT(lines[0].ends.p1() + QPointF(10, 0), IsAt(2, -1));
    EXPECT_THAT(lines[0].ends.p2(), IsAt(3.5, -1));
    EXPECT_THAT(lines[1].ends.p1() - QPointF(0, 10), IsAt(2, -2));
    EXPECT_THAT(lines[1].ends.p2(), IsAt(2, -0.5));
    EXPECT_THAT(lines[3].ends.p1() + QPointF(0, 3), IsAt(2.5, -1));
    EXPECT_THAT(lines[5].ends.p2() - QPointF(5, 0), IsAt(2, -2));
    const auto labels = partsOf<Label>(figure);
    // The names of the axes and the origin take indices 0 to 2, so the numbers begin at 3, with x
    // before y.
    EXPECT_THAT(labels.at(3).box.topLeft() + QPointF(10, 0), IsAt(3, -1));
    EXPECT_THAT(labels.at(4).box.topLeft() + QPointF(-8, 8), IsAt(2, -2));
}

// Bounds of zero or below, or a curve that stays outside them, such as x² + 9 under a bound of 5,
// give an empty figure and no exception. The input is valid here, unlike in the next test.
TEST(Figures, AreEmptyWhereNothingLiesWithinTheBounds) {
    const std::pair<Draw, const char*> cases[] = {
        {drawLine, "0 5 8 8"},     {drawLine, "20 0 8 0"},     {drawLine, "1 0 -8 -8"},
        {drawParabola, "1 0 9 5"}, {drawHyperbola, "1 1 0"},   {drawInverse, "1 0"},
        {drawSine, "1 2 0 0 0"},   {drawTangent, "1 .3 0 0 8"}};
    for (const auto& [draw, texts] : cases)
        EXPECT_TRUE(make(draw, texts).elements().empty()) << texts;
}

// Throws InvalidData for values without meaning, such as a polygon of two sides or the exponent
// 1/0, for numbers beyond the range of a double, and for sizes that would call for far too many
// elements. Axes from -400 to 400 in halves would need 1601 marks each.
TEST(Figures, RefuseWhatIsMeaninglessOrEndless) {
    const std::pair<Draw, const char*> cases[] = {
        {drawAxes, "0 0 -4 1e9 -4 4"},
        {drawAxes, "0 0 -400 400 -4 4"},
        {drawPoint, "1e999 0 1"},
        {drawPoint, "1e30 0 1"},
        {drawLine, "1 0 1e20 8"},
        {drawRegularPolygon, "0 0 2 2"},
        {drawRegularPolygon, "0 0 2 -6"},
        {drawRegularPolygon, "0 0 2 4.5"},
        {drawRegularPolygon, "0 0 2 1e30"},
        {drawCircle, "0 0 2 0"},
        {drawCircle, "0 0 2 1e12"},
        {drawEllipse, "0 1"},
        {drawEllipse, "300 1"},
        {drawHyperbola, "1 0 8"},
        {drawParabola, "1 0 0 1e38"},
        {drawInverse, "1 99999999"},
        {drawSine, "1 0 0 0 8"},
        {drawSine, "1 1e-50 0 0 8"},
        {drawCosine, "1 -2 0 0 8"},
        {drawCosine, "1 3e38 0 0 8"},
        {drawTangent, "1 1e20 0 0 8"},
        {drawCotangent, "1 -1 0 0 8"},
        {drawPower, "1/0 8 8"},
        {drawPower, "1e12 8 8"},
        {drawExponential, "-2 4 4"},
        {drawLogarithm, "1 4 6"},
    };
    for (const auto& [draw, texts] : cases)
        EXPECT_THROW(make(draw, texts, TickStyle::Halves), InvalidData) << texts;
}

} // namespace
} // namespace velquin::graphs
