/*
 * Checks that figures, formulas and atom diagrams reach the slide by way of the hidden Word. Both
 * targets share one PowerPoint session and one Word session, so leftovers on Word's page must not
 * travel along, and figures and atoms must leave its text empty. Each call brings one new shape.
 * Without a slide the calls throw and the clipboard stays as it was.
 */
#include "graphs/figure_kinds.h"
#include "graphs/figure_writer.h"
#include "slides/slide_builder_target.h"
#include "slides/slide_graph_target.h"
#include "slides/tools_fixture.h"
#include "toolbox/atom_diagram.h"
#include "toolbox/formula.h"

namespace velquin::slides {
namespace {

using toolbox::FormulaKind;

class SlideTransfer : public SlideTools {
protected:
    static graphs::Figure defaultFigure(const graphs::FigureKind& kind) {
        graphs::Parameters parameters{.option = kind.options.initial};
        // The texts have no names, so their order has to be that of the boxes.
        for (const graphs::ParameterBox& box : kind.boxes)
            parameters.texts.append(box.initial);
        return kind.draw(parameters);
    }

    // Groups are taken apart first, so that a figure can be compared point by point however it is
    // grouped.
    static QList<QPointF> outlineOf(const standin::ShapeList& shapes) {
        QList<QPointF> points;
        for (const standin::ShapePtr& shape : test::ungrouped(shapes))
            points += test::pointsOf(*shape);
        return points;
    }

    SlideBuilderTarget builders{powerPoint, session};
    SlideGraphTarget figures{powerPoint, session};
};

TEST_F(SlideTransfer, EveryFigureArrivesAloneAtTheCoordinatesThatItHasOnAPage) {
    for (const graphs::FigureKind& kind : graphs::figureKinds()) {
        SCOPED_TRACE(kind.caption.toStdString());
        const graphs::Figure figure = defaultFigure(kind);
        // The points are read from the page before the draw below, which must leave the page
        // empty. The figure written here also occupies the page, so the draw has to bring one copy
        // and not two.
        graphs::writeFigure(session.targetDocument(), figure);
        const QList<QPointF> onPage = outlineOf(test::shapesOnPage(standinDocument()));

        const std::size_t before = slideShapes().size();
        figures.draw(figure);
        ASSERT_EQ(slideShapes().size(), before + 1);
        // The outlines must agree in the number and order of their points too, each within 0.1
        // points.
        EXPECT_TRUE(std::ranges::equal(outlineOf({slideShapes().back()}), onPage, isNear));
        EXPECT_EQ(body(), "");
    }
}

TEST_F(SlideTransfer, EachFormulaArrivesAsAPictureOfItsOwnWidthAndLeavesTheUsersTextAlone) {
    litterSurface();
    addTextBox("mine");
    for (const toolbox::Formula& formula : {toolbox::Formula{FormulaKind::Fraction, "1", "2"},
                                            {FormulaKind::Radical, "3", "x"},
                                            {FormulaKind::Valence, "+2", "Fe"},
                                            {FormulaKind::Isotope, "235", "92"}}) {
        builders.write(formula);
        const standin::ShapePtr shape = slideShapes().back();
        ASSERT_TRUE(shape->picture);
        // The bound tells a picture trimmed to its formula from one as wide as a line of text.
        EXPECT_LT(shape->box.width(), 50);
        EXPECT_EQ(editor().selectedShapes(), standin::ShapeList{shape});
    }
    // Four formulas and the user's own box make five; a formula that arrived as text would show in
    // the list below.
    EXPECT_EQ(slideShapes().size(), 5U);
    EXPECT_EQ(slideTexts(), QStringList{"mine"});
}

TEST_F(SlideTransfer, TheAtomArrivesAsOneGroupWithoutWhatLayOnTheSurface) {
    litterSurface();
    builders.draw({"11", "60", {"2", "8", "1"}});
    EXPECT_EQ(slideShapes().size(), 1U);
    EXPECT_EQ(slideTexts(), QStringList({"+11", "2", "8", "1"}));
    EXPECT_EQ(body(), "");
}

TEST_F(SlideTransfer, WithoutASlideNothingIsDrawnAndTheClipboardIsKept) {
    closePresentations();
    // A call that cut its drawing to the clipboard before looking for a slide would lose this
    // text.
    richtext::clipboard::put({.text = "kept"});
    EXPECT_THROW(figures.draw(defaultFigure(graphs::figureKinds().front())), Failure);
    EXPECT_THROW(builders.write({FormulaKind::Fraction, "1", "2"}), Failure);
    EXPECT_THROW(builders.draw({"1", "60", {"1"}}), Failure);
    EXPECT_EQ(richtext::clipboard::text(), "kept");
}

TEST_F(SlideTransfer, NoFailedCallOfAFormulaDoesHarm) {
    sweepFaults([this] { builders.write({FormulaKind::Fraction, "1", "2"}); });
}

TEST_F(SlideTransfer, NoFailedCallOfAnAtomDoesHarm) {
    sweepFaults([this] { builders.draw({"1", "60", {"1"}}); });
}

TEST_F(SlideTransfer, NoFailedCallOfAFigureDoesHarm) {
    // Line and curve arrive as one group, which is the single shape the sweep asks for. Its count
    // of ungrouped pieces would notice a figure that came without one of them.
    graphs::Figure figure(graphs::Grouping::AtBack);
    figure.add(graphs::Line{{100, 200, 300, 200}})
        .add(graphs::Curve{{{150, 150}, {200, 250}, {250, 150}}, office::Segment::Line});
    sweepFaults([&] { figures.draw(figure); });
}

} // namespace
} // namespace velquin::slides
