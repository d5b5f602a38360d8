/*
 * Checks the two builders that write into a document, `writeFormula` for fields and bracketed text
 * and `drawAtomStructure` for shapes, and the ring and arc geometry behind the diagram. The
 * `Builders` tests run once for each way that `eachOfficeWay` supplies, set through `leeway`
 * before a test body starts; the `AtomDiagram` tests need no document.
 */
#include "support/shape_view.h"
#include "support/word_fixture.h"
#include "toolbox/atom_diagram.h"
#include "toolbox/formula.h"

namespace velquin::toolbox {
namespace {

using enum FormulaKind;

const Atom sodium{"11", "90", {"2", "8", "1"}};

class Builders : public testing::TestWithParam<test::OfficeWay>, public test::WordRig {
protected:
    Builders() { standinOffice.leeway() = GetParam().leeway; }

    void write(const Formula& formula) { writeFormula(session.activeDocument(), formula); }
    void draw(const Atom& atom) { drawAtomStructure(session.activeDocument(), atom); }
    standin::ShapeList shapes() const { return test::shapesOnPage(standinDocument()); }
};

TEST_P(Builders, WriteTheirFormsBetweenTheSurroundingText) {
    // `%2` must come through literally and not be taken for a `QString::arg` placeholder. A
    // radical's degree equal to 2 is left out and 1 turns into a blank, while 3 and 2.5 stay.
    // Isotope numbers are trimmed, padded on the left to the longer length and joined by a blank,
    // so 92 gets one extra blank beside 235.
    const std::pair<Formula, QString> cases[]{
        {{Fraction, "%2", "b"}, R"({EQ \F(%2,b)})"},
        {{Fraction, "", ""}, R"({EQ \F(,)})"},
        {{Radical, " 2.0", "5"}, R"({EQ \R(5)})"},
        {{Radical, "1", "5"}, R"({EQ \R( ,5)})"},
        {{Radical, " 3 ", "5"}, R"({EQ \R( 3 ,5)})"},
        {{Radical, "2.5", "5"}, R"({EQ \R(2.5,5)})"},
        {{Valence, "2", "O"},
         R"({EQ \* jc2 \* "Font:Times New Roman" \* hps20 \o\ad(\s\up 9(2), O)})"},
        {{Isotope, " 235", "92 "}, "〔235  92〕"},
        {{Isotope, "6", "12"}, "〔 6 12〕"},
    };
    for (const auto& [formula, written] : cases) {
        setBody("前|后面的文字");
        write(formula);
        EXPECT_EQ(bodyWithSelection(), "前" + written + "|后面的文字");
    }
}

TEST_P(Builders, DrawSodiumAsOneGroupAroundOneCentre) {
    setBody("一\n二\n三|");
    draw(sodium);
    ASSERT_EQ(shapes().size(), 1u);
    EXPECT_EQ(test::textsOf(shapes()), (QStringList{"+11", "2", "8", "1"}));

    const standin::ShapeList parts = test::ungrouped(shapes());
    ASSERT_EQ(parts.size(), 12u);
    const QPointF centre = standinDocument().page().textArea().topLeft() + QPointF(180, 120);
    // Each ring takes three parts in order, two half arcs and then its label, so `first` goes up
    // by 3 and four rings give 12. The nucleus label sits on the centre; a shell's label is moved
    // right by the shell's radius.
    for (std::size_t first = 0; const double radius : {12.0, 22.0, 38.5, 55.0}) {
        for (const std::size_t arc : {first, first + 1}) {
            for (const QPointF point : test::pointsOf(*parts[arc]))
                ASSERT_NEAR(QLineF(centre, point).length(), radius, 0.01);
        }
        const QRectF box = parts[first + 2]->box;
        EXPECT_NEAR(box.center().x(), centre.x() + (first == 0 ? 0 : radius), 0.01);
        EXPECT_NEAR(box.center().y(), centre.y(), 2.01);
        first += 3;
    }
}

TEST_P(Builders, LeaveAnEarlierDiagramAloneEvenIfItWasUngrouped) {
    draw(sodium);
    const word::Shapes onPage = session.activeDocument().shapes();
    onPage.range({onPage.item(1).name()}).ungroup();
    // The angle of -90 leaves the shell's arcs without points, so the new group has 4 members: two
    // arcs for the nucleus and two labels. With the 12 loose parts of sodium that makes 13 shapes.
    draw({"1", "-90", {"1"}});
    ASSERT_EQ(shapes().size(), 13u);
    EXPECT_EQ(shapes().back()->members.size(), 4u);
    EXPECT_EQ(test::textsOf(shapes()), (QStringList{"+11", "2", "8", "1", "+1", "1"}));
}

TEST_P(Builders, WriteAllOrNothingWhicheverCallFails) {
    const std::function<void()> builders[]{[this] {
                                               write({Fraction, "1", "2"});
                                           },
                                           [this] {
                                               write({Radical, "3", "2"});
                                           },
                                           [this] {
                                               write({Valence, "+1", "Na"});
                                           },
                                           [this] {
                                               write({Isotope, "235", "92"});
                                           },
                                           [this] { draw(sodium); }};
    const auto state = [this] { return body() + test::textsOf(shapes()).join(','); };
    for (const auto& build : builders) {
        backend.reset();
        setBody("前|后");
        build();
        const QString complete = state();
        bool done = false;
        // `done` tells whether the build came through: then the state must equal that of the
        // undisturbed run, and otherwise neither text nor shapes may remain.
        test::forEachFailingCall(
            backend, [&] { setBody("前|后"); }, [&] { done = attempt(build); },
            [&] { ASSERT_EQ(state(), done ? complete : "前后"); });
    }
}

INSTANTIATE_TEST_SUITE_P(Office, Builders, test::eachOfficeWay(), test::officeWayName);

TEST(AtomDiagram, HasShellsUpToTheLastThatIsFilled) {
    // With no shell filled all seven are drawn, from radius 22 to 22 + 6 × 16.5 = 121, plus the
    // nucleus. A shell holding only a blank counts as filled, though its label is empty.
    EXPECT_EQ(ringsOf({}).size(), 8);
    EXPECT_EQ(ringsOf({}).first().text, "+");
    EXPECT_EQ(ringsOf({}).last().radius, 121);
    const QList<Ring> rings = ringsOf({"", "", {"", "", " "}});
    ASSERT_EQ(rings.size(), 4);
    EXPECT_EQ(rings.last().text, "");
}

TEST(AtomDiagram, KeepsArcsBetweenNothingAndAFullCircle) {
    // The number at the front is what counts, so `90°` is read as 90; a value too large for a
    // double is held at the full circle.
    const std::pair<const char*, int> cases[]{
        {"90°", 127}, {"180", 256}, {"360", 511}, {"1e999", 511}, {"2", 0}, {"", 0}, {"-90", 0}};
    for (const auto& [angle, points] : cases)
        EXPECT_EQ(halfArc(ringsOf({"", angle, {}}).last(), Turn::Up, {}).size(), points) << angle;
}

} // namespace
} // namespace velquin::toolbox
