#include "standin/word/equation.h"
#include "word_test.h"

namespace velquin::standin {
namespace {

using WordLayout = StandinWordTest;

// Wraps the code in field marks, as it would stand in a document, and measures the field that
// begins at position 0.
Box formula(const QString& code) {
    const Fragment text =
        Fragment{{mark::fieldBegin}} + toFragment(" EQ " + code) + Fragment{{mark::fieldEnd}};
    return equationBox(text, fieldFrom(text, 0));
}

TEST(Equation, StacksRaisesAndOverlaysItsArguments) {
    const Box plain = formula("abc");
    // The comma within the inner parentheses does not part arguments, so this fraction has two,
    // "abc" and "(a,b)", and stands more than two lines high.
    EXPECT_GT(formula(R"(\F(abc,(a,b)))").height(), 2 * plain.height());
    EXPECT_GT(formula(R"(\f(1,\R(3,\F(a,b))))").descent, formula(R"(\F(1,2))").descent);
    // Raising by 9 points adds exactly 9 to the ascent.
    EXPECT_DOUBLE_EQ(formula(R"(\s\up 9(abc))").ascent, plain.ascent + 9);
    // The overlay is as wide as its widest argument, "abc", and the formatting switches in front
    // add no width.
    EXPECT_DOUBLE_EQ(formula(R"(\* jc2 \* "Font:A B" \* hps20 \o\ad(\s\up 9(+),abc))").width,
                     plain.width);
    // Four cells in two columns make two rows: "abc" with an empty cell, and "a" with an empty
    // cell. The empty column has no width, so brace and matrix are as wide as "{abc" and two lines
    // high.
    const Box system = formula(R"(\B\lc\{(\a\al\co2(abc,,a,)))");
    EXPECT_DOUBLE_EQ(system.width, formula("{abc").width);
    EXPECT_DOUBLE_EQ(system.height(), 2 * plain.height());
}

TEST(Equation, ShowsAnErrorForACodeThatMakesNoSense) {
    CharacterFormat bold;
    bold.bold = true;
    // Among these are a wrong number of arguments, a missing parenthesis, an unknown switch and
    // 5000 roots opened inside one another, which must end in the same message as the short ones.
    for (const QString& code : QStringList{R"(\F(a,b,c))", R"(\F(a,b)", R"(\q(a))", R"(\F(a\b,c))",
                                           R"(\F)", QString(R"(\R()").repeated(5000)})
        EXPECT_EQ(formula(code).width, textBox("错误!", bold).width) << code.left(20).toStdString();
}

TEST_F(WordLayout, TextFlowsOverLinesAndPagesAndTheViewFollowsTheCaret) {
    const auto caret = [&] {
        return QPointF(selection.information(word::Information::HorizontalPositionOnPage),
                       selection.information(word::Information::VerticalPositionOnPage));
    };
    EXPECT_EQ(caret(), QPointF(90, 72));
    selection.typeText(QString(41, u'字'));
    // The line holds 39 characters of 10.5 points, so 2 of the 41 go to the next one and the caret
    // stands at 90 + 21 = 111.
    EXPECT_NEAR(caret().x(), 90 + 2 * 10.5, 0.1);
    EXPECT_GT(caret().y(), 72 + 10.5);

    const word::Window window = document.activeWindow();
    // The first paragraph takes two lines and the breaks add 100 more, so 102 lines spread over
    // three pages.
    selection.typeText(QString(100, '\n'));
    EXPECT_EQ(standinDocument().layout().pageCount(), 3);
    EXPECT_TRUE(ScreenPlace().view.contains(window.getPoint(selection.range()).topLeft()));
    EXPECT_GT(window.verticalPercentScrolled(), 40);
    window.setVerticalPercentScrolled(10);
    EXPECT_EQ(window.verticalPercentScrolled(), 10);
    // With the view scrolled back to 10 percent the caret is out of sight, and a place out of
    // sight has no point on the screen.
    EXPECT_THROW(window.getPoint(selection.range()), office::Error);

    // The zoom that is shown leaves the view where it is; another brings the caret back in view.
    const word::Zoom zoom = window.view().zoom();
    zoom.setPercentage(zoom.percentage());
    EXPECT_EQ(window.verticalPercentScrolled(), 10);
    zoom.setPercentage(zoom.percentage() + 10);
    EXPECT_GT(window.verticalPercentScrolled(), 40);
}

TEST_F(WordLayout, ARangeScrolledIntoViewComesToItsTopOrOtherwiseJustIntoIt) {
    setBody("|" + test::numberedLines(200));
    const word::Window window = document.activeWindow();
    const word::Range middle = document.range(500, 500);
    const QRect view = ScreenPlace().view;
    window.scrollIntoView(middle);
    EXPECT_NEAR(window.getPoint(middle).top(), view.top(), 1);

    // With this leeway the window scrolls no further than it must. Coming from the top, the range
    // then stops at the lower edge of the view.
    standinOffice.leeway().scrollsIntoViewLeast = true;
    window.setVerticalPercentScrolled(0);
    window.scrollIntoView(middle);
    const QRect shown = window.getPoint(middle);
    // Top plus height is used because QRect::bottom() lies one pixel higher.
    EXPECT_NEAR(shown.top() + shown.height(), view.top() + view.height(), 1);
}

TEST_F(WordLayout, APointOfTheScreenShowsTheShapeThereOrTheNearestTextOrNothing) {
    setBody("甲乙\n丙丁|");
    const word::Window window = document.activeWindow();
    const word::Shape box = document.shapes().addTextbox({200, 300, 50, 50});
    // Goes the other way from the window's answer: from a place on the first page, in points,
    // through the current view to a pixel of the screen.
    const auto onScreen = [&](QPointF onPage) {
        const Viewport pages(standinDocument());
        return (pages.pageToView(0).map(onPage) + pages.place().view.topLeft()).toPoint();
    };

    const QRect second = window.getPoint(document.range(4, 4));
    // Two pixels right of the position's edge and half a line down is still nearest to position 4,
    // not to the next character.
    const auto text = window.rangeFromPoint(second.topLeft() + QPoint(2, second.height() / 2));
    ASSERT_TRUE(text && std::holds_alternative<word::Range>(*text));
    EXPECT_EQ(std::get<word::Range>(*text).start(), 4);
    EXPECT_EQ(std::get<word::Range>(*text).storyType(), word::StoryType::MainText);

    // The middle of the box, which spans 200 to 250 across and 300 to 350 down.
    const auto shape = window.rangeFromPoint(onScreen({225, 325}));
    ASSERT_TRUE(shape && std::holds_alternative<word::Shape>(*shape));
    const word::Range anchor = std::get<word::Shape>(*shape).anchor();
    EXPECT_EQ(body().indexOf("⚓"), anchor.start());
    EXPECT_EQ(anchor.storyType(), word::StoryType::MainText);
    EXPECT_NE(box.textFrame().textRange().storyType(), word::StoryType::MainText);

    EXPECT_FALSE(window.rangeFromPoint(ScreenPlace().view.topLeft() - QPoint(1, 1)));
}

TEST_F(WordLayout, AShapeIsFoundOnTheScreenAsItIsSeenWhileItShows) {
    setBody("甲乙|");
    const word::Window window = document.activeWindow();
    const word::Shape box = document.shapes().addTextbox({0, 0, 100, 50});
    // Both references are set to the page before Left and Top, so that 200 and 300 are read as
    // distances from its corner.
    box.setRelativeHorizontalPosition(word::RelativeTo::Page);
    box.setRelativeVerticalPosition(word::RelativeTo::Page);
    box.setLeft(200);
    box.setTop(300);
    EXPECT_EQ(box.relativeHorizontalPosition(), word::RelativeTo::Page);
    const auto onScreen = [&](QRectF onPage) {
        const Viewport pages(standinDocument());
        return pages.pageToView(0).mapRect(onPage).translated(pages.place().view.topLeft());
    };

    EXPECT_EQ(window.getPoint(box), onScreen({200, 300, 100, 50}).toRect());
    box.incrementRotation(90);
    // A quarter turn keeps the centre and swaps the sides, so 100 by 50 is seen as 50 by 100.
    // QRectF is used because the centre of a QRect is rounded to whole pixels.
    const QPointF middle = QRectF(window.getPoint(box)).center();
    EXPECT_LT(QLineF(middle, onScreen({200, 300, 100, 50}).center()).length(), 1);
    EXPECT_EQ(window.getPoint(box).size(), onScreen({0, 0, 50, 100}).size().toSize());

    box.setTop(2000);
    EXPECT_THROW(window.getPoint(box), office::Error);
    // Back on the page first, so that hiding is the one reason left for the next failure.
    box.setTop(300);
    box.setVisible(false);
    EXPECT_THROW(window.getPoint(box), office::Error);
}

} // namespace
} // namespace velquin::standin
