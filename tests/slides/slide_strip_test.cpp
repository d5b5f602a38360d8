#include "slides/slide_strip_target.h"
#include "slides/tools_fixture.h"

namespace velquin::slides {
namespace {

using enum toolbox::StripButton;

class SlideStrip : public SlideTools {
protected:
    void click(toolbox::StripButton button) {
        // A refusal ends as a dialog text instead of an exception, so the tests read it from
        // dialogs.
        attempt([&] { strip.apply(button); });
    }

    void selectAll() { editor().selectShapes(*editor().currentSlide(), slideShapes()); }
    ppt::TextRange wholeText() {
        return powerPoint.activeWindow().selection().shapeRange().textFrame().textRange();
    }

    SlideStripTarget strip{powerPoint};
};

TEST_F(SlideStrip, ShapeToolsWantShapesSelectedAsShapes) {
    click(Group);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    const standin::ShapePtr box = addTextBox("a");
    click(TurnRight);
    selectAll();
    click(Group);
    // A cursor in the text is not a selected shape, which gives the first text; a single shape is
    // too few to group, which gives the second.
    EXPECT_EQ(dialogs.takeTexts(), QStringList({"请选中图形！", "至少需要选中两个非嵌入式图形！"}));

    click(TurnRight);
    click(NudgeLeft);
    EXPECT_EQ(box->rotation, 90);
    EXPECT_EQ(box->box.left(), 49.25);

    addTextBox("b");
    selectAll();
    click(Group);
    EXPECT_EQ(slideShapes().size(), 1U);
    click(Ungroup);
    EXPECT_EQ(editor().selectedShapes().size(), 2U);
}

TEST_F(SlideStrip, WordsOwnToolsDoNothing) {
    addTextBox("a b");
    selectAll();
    const QByteArray before = store::readFile(savePresentation());
    for (const int index : {4, 5, 6, 14, 25, 26, 27, 38, 39, 40, 41, 42, 43, 44, 46, 47, 48, 49})
        click(static_cast<toolbox::StripButton>(index));
    EXPECT_EQ(store::readFile(savePresentation()), before);
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(SlideStrip, ScriptsAndOffsetsGoToTheSelectedTextAndSizesToAllOfIt) {
    addTextBox("x2y");
    wholeText().characters(2, 1).select();
    click(Superscript);
    click(Superscript);
    EXPECT_EQ(slideTexts(), QStringList{"x^{2}y"});
    click(Subscript);
    EXPECT_EQ(slideTexts(), QStringList{"x_{2}y"});

    // Three steps up and one down leave two, so 0.1 means 0.05 a step. The offset stays with the
    // selected 2, while the size changes for the whole text.
    for (const auto button : {ResetTextPosition, RaiseText, RaiseText, RaiseText, LowerText,
                              GrowFont, GrowFont, GrowFont, ShrinkFont})
        click(button);
    EXPECT_NEAR(wholeText().characters(2, 1).font().baselineOffset(), 0.1, 1e-6);
    EXPECT_EQ(wholeText().characters(1, 1).font().baselineOffset(), 0);
    EXPECT_EQ(wholeText().font().size(), 20);
}

TEST_F(SlideStrip, ReversingKeepsScriptsAndWideCharactersAndEndsWithTheParagraph) {
    addTextBox("=H2O𠮷\rnext");
    wholeText().characters(3, 1).font().setSubscript(true);
    // The eight characters run past the paragraph break into "next", yet the turning stops at the
    // break. The wide character is two UTF-16 units that must keep their order, and the subscript
    // moves with its 2.
    wholeText().characters(2, 8).select();
    click(ReverseText);
    EXPECT_EQ(slideTexts(), QStringList{"=𠮷O_{2}H\nnext"});
}

TEST_F(SlideStrip, TheEquationObjectIsOpenedAndEnlarged) {
    click(EquationObject);
    ASSERT_EQ(slideShapes().size(), 1U);
    const standin::Shape& shape = *slideShapes().front();
    EXPECT_EQ(shape.object.value().className, "Equation");
    EXPECT_TRUE(shape.object->wasActivated);
    // Dividing by 1.6 gives back the size before enlarging. The object grows about its centre, so
    // the centre is still that of the smaller box at 50, 50.
    const QSizeF added = shape.box.size() / 1.6;
    EXPECT_PRED2(isNear, shape.box.center(), QRectF({50, 50}, added).center());
}

TEST_F(SlideStrip, NoFailedCallScalesTheUsersShapeLosesItsTextOrLeavesTheGridOff) {
    // The text reads the same both ways, so it must be found unchanged whether the reversal
    // succeeded or failed.
    const standin::ShapePtr own = addTextBox("aba");
    const QSizeF size = own->box.size();
    for (const auto button : {EquationObject, NudgeUp, ReverseText}) {
        test::forEachFailingCall(
            backend, [&] { editor().selectShapes(*editor().currentSlide(), {own}); },
            [&] { click(button); },
            [&] {
                EXPECT_EQ(own->box.size(), size);
                EXPECT_EQ(test::textOf(*own), "aba");
                EXPECT_TRUE(standinPresentation().snapsToGrid);
            });
    }
}

} // namespace
} // namespace velquin::slides
