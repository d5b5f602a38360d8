#include "richtext/clipboard.h"
#include "richtext/picture.h"
#include "standin/word/drawing_layer.h"
#include "standin/word/rtf_input.h"
#include "standin/word/rtf_output.h"
#include "support/image_match.h"
#include "support/libre_office.h"
#include "support/shape_view.h"
#include "support/word_fixture.h"

#include <QPainter>

#include <gmock/gmock.h>

namespace velquin::test {
namespace {

using namespace office;
using standin::ShapeList;
using testing::ElementsAre;

// Takes groups apart on both sides and compares the outlines point by point in order, so a shape
// that has changed its place in the stack fails as well. A tenth of a point is allowed for
// rounding.
void expectSamePlaces(const ShapeList& actual, const ShapeList& expected) {
    const ShapeList these = ungrouped(actual), those = ungrouped(expected);
    ASSERT_EQ(these.size(), those.size());
    for (std::size_t index = 0; index < these.size(); ++index) {
        const QList<QPointF> points = pointsOf(*these[index]), others = pointsOf(*those[index]);
        ASSERT_EQ(points.size(), others.size());
        for (qsizetype at = 0; at < points.size(); ++at)
            EXPECT_LT(QLineF(points[at], others[at]).length(), 0.1) << "shape " << index;
    }
}

class WordShapes : public WordTest {
protected:
    // Asks for the shapes afresh, from the document active at the time, whereas the members below
    // stay with the document they were taken from.
    ShapeList seen() const { return shapesOnPage(standinDocument()); }

    // The first node starts the path and the rest are added to it, so the list must not be empty.
    // A last node equal to the first closes the outline.
    word::Shape addCurve(const QList<QPointF>& nodes, Segment segment = Segment::Curve) const {
        const word::FreeformBuilder builder = shapes.buildFreeform(nodes.front());
        for (const QPointF node : nodes.sliced(1))
            builder.addNode(segment, node);
        return builder.convertToShape();
    }

    word::Shape addLabel(const QRectF& box, const QString& text) const {
        const word::Shape label = shapes.addTextbox(box);
        label.textFrame().textRange().setText(text);
        return label;
    }

    /// One of each kind, and a group in a group.
    void drawSampler() const {
        const word::Shape arrow = shapes.addLine({200, 300, 120, 200});
        arrow.line().setEndArrowheadStyle(Arrowhead::Triangle);
        // A range of shapes is picked by name, so the label's name is fetched as soon as it is
        // made. The resulting group goes into a second one below, which gives two levels.
        const word::Shape inner =
            shapes.range({arrow.name(), addLabel({210, 200, 60, 30}, "点燃").name()}).group();
        const word::Shape wave = addCurve({{120, 350}, {160, 320}, {200, 380}, {240, 350}});
        wave.line().setDashStyle(Dash::Dash);
        const word::Shape group = shapes.range({inner.name(), wave.name()}).group();
        // The name has braces and a character outside ASCII, both of which a file must give back
        // unchanged.
        group.setName("图{1}");

        addLabel({330, 120, 90, 30}, "H2O").fill().setVisible(false);
        shapes.addLine({330, 260, 420, 180}).line().foreColor().setRgb(Qt::red);
        // Straight segments that return to the first node make a triangle.
        addCurve({{330, 400}, {400, 400}, {365, 340}, {330, 400}}, Segment::Line);
        shapes.addShape(AutoShape::Oval, {120, 450, 90, 40}).incrementRotation(60);
        const FillFormat grid = shapes.addShape(AutoShape::Rectangle, {330, 450, 60, 60}).fill();
        grid.patterned(Pattern::LargeGrid);
        grid.foreColor().setRgb(Qt::black);

        // LibreOffice starts a new paragraph between a picture and a text box.
        selection.endKey(word::Unit::Story);
        selection.typeParagraph();
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        store::writeFile(folder.file("blue"), richtext::encodePng(image));
        // The picture is inserted into the line and then made to float. It gets the page as
        // reference before its position, so that 250 and 550 count from the page's corner.
        const word::Shape picture =
            selection.inlineShapes().addPicture(folder.file("blue")).convertToShape();
        picture.setRelativeHorizontalPosition(word::RelativeTo::Page);
        picture.setRelativeVerticalPosition(word::RelativeTo::Page);
        picture.setLeft(250);
        picture.setTop(550);
    }

    // Each of these is taken from one declared above it, so their order matters.
    word::Application application{standinOffice.attach(Program::Word)};
    word::Document document = application.activeDocument();
    word::Selection selection = application.selection();
    word::Shapes shapes = document.shapes();
};

TEST_F(WordShapes, AreAddedOnThePageButMeasuredFromTheirParagraph) {
    setBody("一\n二|");
    const word::Shape box = shapes.addShape(AutoShape::Rectangle, {200, 300, 40, 20});
    EXPECT_EQ(body(), "一\n⚓二");
    EXPECT_EQ(seen()[0]->box, QRectF(200, 300, 40, 20));
    // The box is 200 from the page's edge but is measured from the text, which begins at 90, hence
    // 110.
    EXPECT_EQ(box.left(), 110);

    document.range(0, 0).setText("\r");
    // A new paragraph in front pushes the anchor down a line, and the box goes with it by more
    // than 10 points.
    EXPECT_GT(seen()[0]->box.top(), 310);

    // The selection sits in the box's text when the box is removed along with its anchor, so the
    // typing has to land in the main text.
    box.textFrame().textRange().select();
    document.content().remove();
    selection.typeText("三");
    EXPECT_EQ(body(), "三");
    EXPECT_EQ(shapes.count(), 0);
    EXPECT_THROW(box.left(), Error);
}

TEST_F(WordShapes, StayAsTheyAreSeenWhenATurnedGroupIsTakenApart) {
    const word::Shape line = shapes.addLine({100, 100, 200, 100});
    const word::Shape group =
        shapes.range({line.name(), addLabel({100, 120, 100, 20}, "a").name()}).group();
    // A single shape, even a group, is not enough to make a group.
    EXPECT_THROW(shapes.range({group.name()}).group(), Error);
    // The group now spans 100 to 150 across and 100 to 140 down, around (125, 120).
    group.setWidth(50);
    group.incrementRotation(90);
    group.flip(Flip::Horizontal);
    group.select();
    ASSERT_EQ(selection.type(), word::SelectionType::Shape);

    EXPECT_EQ(selection.shapeRange().ungroup().count(), 2);
    // The turn takes the line, at first (100, 100) to (150, 100), to (145, 95) and (145, 145). The
    // flip mirrors it at 125, which gives 105. Taking the group apart must leave the line there.
    EXPECT_THAT(pointsOf(*seen()[0]), ElementsAre(QPointF(105, 95), QPointF(105, 145)));
}

TEST_F(WordShapes, GoByNumberFromTheBackAndByNameToTheOldest) {
    for (const char* text : {"1", "2", "3"})
        addLabel({100, 100, 30, 30}, text).setName("s1");
    // From back to front the order is 1, 2, 3. Sending the third one backward gives 1, 3, 2. The
    // name is shared by all three and finds the oldest, "1", which moves to the front: 3, 2, 1.
    shapes.item(3).zOrder(ZOrder::SendBackward);
    shapes.item("s1").zOrder(ZOrder::BringToFront);
    EXPECT_THAT(textsOf(seen()), ElementsAre("3", "2", "1"));
}

TEST_F(WordShapes, TravelByClipboardAlongWithAPictureOfTrueSize) {
    addLabel({100, 100, 30, 30}, "stays");
    addLabel({200, 200, 72, 36}, "goes").select();
    selection.cut();
    EXPECT_THAT(textsOf(seen()), ElementsAre("stays"));

    const QSizeF size = richtext::naturalSize(richtext::clipboard::metafile());
    // The outline of 0.75 lies half inside and half outside the box, so 72 becomes 72.75 and 36
    // becomes 36.75.
    EXPECT_NEAR(size.width(), 72.75, 0.2);
    EXPECT_NEAR(size.height(), 36.75, 0.2);
    selection.paste();
    EXPECT_THAT(textsOf(seen()), ElementsAre("stays", "goes"));
    EXPECT_EQ(seen()[1]->box, QRectF(200, 200, 72, 36));
}

TEST_F(WordShapes, ComeBackFromAFileAsTheyWere) {
    drawSampler();
    // Turning, hiding and reordering move the sampler away from its defaults, so a file that
    // dropped any of these would show.
    shapes.item("图{1}").incrementRotation(100);
    shapes.item(2).setVisible(false);
    shapes.item(3).zOrder(ZOrder::SendToBack);
    const ShapeList before = seen();
    const QString path = saveCopy();

    application.documents().open(path);
    const ShapeList after = seen();
    expectSamePlaces(after, before);
    EXPECT_THAT(textsOf(seen()), ElementsAre("点燃", "H2O"));
    for (std::size_t index = 0; index < before.size(); ++index) {
        const standin::Shape &is = *after[index], &was = *before[index];
        // Places have been compared with a tolerance above; these properties must match exactly.
        EXPECT_EQ(
            std::tie(is.type, is.givenName, is.visible, is.fill, is.stroke, is.anchoring),
            std::tie(was.type, was.givenName, was.visible, was.fill, was.stroke, was.anchoring));
    }
}

TEST_F(WordShapes, LookTheSameInLibreOffice) {
    drawSampler();
    const QImage theirs = QImage::fromData(convertWithLibreOffice(saveCopy(), "png"));
    QImage ours(theirs.size(), QImage::Format_RGB32);
    ours.fill(Qt::white);
    QPainter painter(&ours);
    // Pixels per point, taken from the width of the other image, so that both pages have the same
    // size and can be compared pixel by pixel.
    const double scale = ours.width() / standinDocument().page().size.width();
    painter.scale(scale, scale);
    standinDocument().paintPage(painter, 0);
    // Fonts and edges are not drawn alike by two programs, so up to 2 percent of stray ink is
    // accepted.
    EXPECT_LT(shareOfStrayInk(ours, theirs), 0.02);
}

} // namespace
} // namespace velquin::test
