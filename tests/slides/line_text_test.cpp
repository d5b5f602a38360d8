/*
 * Enters plain and formatted text and checks where it goes: into the box with the caret, behind a
 * selection, into the notes, or into a new box placed in the current row. The tests set up a
 * selection or pane through editor(), send the line and read back pieces(), box() or
 * textWithSelection(). Text that cannot be delivered has to stay in the line until a later Enter
 * succeeds.
 */
#include "slides/slide_line_fixture.h"

namespace velquin::slides {
namespace {

using ppt::NormalPane;

struct LineText : testing::TestWithParam<test::OfficeWay>, SlideLineRig {
    LineText() { standinOffice.leeway() = GetParam().leeway; }
};

TEST_P(LineText, OpensOneBoxAndGoesOnAtItsCaret) {
    enter("H_{2}O x^{2+}");
    // An empty line starts a new paragraph in the same box, and the next entry goes on there.
    enter("");
    enter("═[2_]═[0_]═");
    EXPECT_EQ(textWithSelection(), "H_{2}O x^{2+}\n═__═=|");
    EXPECT_EQ(lineText(), "");

    ASSERT_EQ(slideShapes().size(), 1);
    EXPECT_EQ(box(0).topLeft(), QPointF(50, 50));
    const standin::TextFrame& frame = slideShapes()[0]->text;
    EXPECT_EQ(frame.margins.left() + frame.margins.right(), 0);
    // The box grows with its text and has no side margins, so its edges are those of the text and
    // a neighbour can be set right against it.
    EXPECT_TRUE(frame.sizesShape && !frame.wraps);
    const ppt::Font font = powerPoint.activeWindow().selection().textRange().font();
    EXPECT_EQ(font.size(), 28);
    EXPECT_EQ(font.nameAscii(), "Times New Roman");
}

TEST_P(LineText, GoesBehindSelectedTextWhoseFormatStays) {
    const standin::ShapePtr own = addTextBox("前中后");
    editor().selectText(*editor().currentSlide(), standin::SlideText::whole(own).at({1, 2}));
    enter("_{2}a");
    EXPECT_EQ(textWithSelection(), "前中_{2}a|后");
}

TEST_P(LineText, OpensABoxWhereTheSelectionTakesNoText) {
    enter("[1/2]");
    // None of the three states offers a place for a caret: a selected picture, the thumbnail pane
    // and two boxes selected together. Each has to lead to a new box.
    editor().selectShapes(*editor().currentSlide(), slideShapes());
    enter("a");
    editor().activate(NormalPane::Thumbnails);
    enter("b");
    editor().selectShapes(*editor().currentSlide(), {slideShapes()[1], slideShapes()[2]});
    enter("[2_]");
    EXPECT_EQ(pieces(), (QStringList{"▣", "a", "b", "__"}));
}

TEST_P(LineText, GoesIntoTheNotesWhileTheyAreEdited) {
    editor().activate(NormalPane::Notes);
    enter("a[1/2]═");
    // The notes take the text from both sides of the code, but the picture goes to the slide, at
    // the start of its row.
    EXPECT_EQ(notes(), "a═");
    EXPECT_EQ(pieces(), QStringList{"▣"});
    EXPECT_EQ(box(0).left(), 50);
}

TEST_P(LineText, FillsARowAcrossSlidesAndThenStartsTheNext) {
    enter("abc");
    const QRectF first = box(0);
    standinPresentation().addSlide(1);
    editor().goTo(1);
    enter(QString(40, 'W'));
    // The slide is new, yet the row goes on: the box starts where abc ended on the slide before.
    // The 40 letters fill that row, so d moves to the left edge, below them.
    EXPECT_EQ(box(0).topLeft(), QPointF(qRound(first.right()), 50));
    editor().unselect();
    enter("d");
    EXPECT_EQ(box(1).topLeft(), QPointF(50, qRound(box(0).bottom())));
}

TEST_P(LineText, GoesOnPastABoxThatSeveralLinesHaveFilled) {
    enter("abc");
    enter("def");
    // Without this the caret would still be in the box and g would simply continue its text.
    editor().unselect();
    enter("g");
    ASSERT_EQ(slideShapes().size(), 2);
    EXPECT_EQ(box(1).topLeft(), QPointF(qRound(box(0).right()), 50));
}

TEST_P(LineText, KeepsItsSignsWhereTheyAreNoMarkup) {
    // An unclosed < and a bracket without a code stay as text, while the field leaves the slide
    // text and arrives in the Word document.
    enter("a<b=c@{PAGE}[d]");
    enter("[]");
    EXPECT_EQ(pieces(), QStringList{"a<b=c[d]"});
    EXPECT_EQ(body(), "{PAGE=1}");
}

TEST_P(LineText, EnterMakesAChargeOfASignAfterAFormulaAtTheEndInChemicalEquationMode) {
    test::pressKeys(line, u"NH4+«Return»«F3»H2SO4=2H++SO42-«Return»");
    EXPECT_EQ(pieces(), QStringList{"NH^{4}+H_{2}SO_{4}=2H^{+}+SO_{4}^{2-}"});
}

TEST_P(LineText, StaysInTheLineUntilThereIsASlide) {
    enter("");
    closePresentations();
    enter("a");
    standinPowerPoint().addPresentation();
    pressEnter();
    standinPowerPoint().quit();
    pressEnter();
    // Four attempts, four messages: no slide, no presentation, a presentation without slides, and
    // no PowerPoint at all. The first counts although the line was empty.
    EXPECT_EQ(dialogs.takeTexts(), QStringList(4, "无法输入，请打开要编辑的幻灯片！"));
    // A failed Enter must not start PowerPoint by itself.
    EXPECT_EQ(standinOffice.powerPoint(), nullptr);

    standinOffice.create(office::Program::PowerPoint);
    standinPowerPoint().addPresentation().addSlide(0);
    // The letter was typed once, before the failures, so it arrives here only if the line kept it
    // through all of them.
    pressEnter();
    EXPECT_EQ(pieces(), QStringList{"a"});
}

TEST_P(LineText, IsNotReachedByBackspace) {
    // The caret stands behind 图, so a Backspace passed on from the empty line to Word would delete
    // it.
    setBody("图|");
    enter("a");
    test::pressKeys(line, u"«Backspace»«Backspace»");
    EXPECT_EQ(pieces(), QStringList{"a"});
    EXPECT_EQ(body(), "图");
}

INSTANTIATE_TEST_SUITE_P(Office, LineText, test::eachOfficeWay(), test::officeWayName);

} // namespace
} // namespace velquin::slides
