#include "graphs/axes.h"
#include "graphs/conics.h"
#include "graphs/graph_target.h"
#include "graphs/plane_figures.h"
#include "graphs/trigonometric_curves.h"
#include "standin/word/drawing_layer.h"
#include "support/libre_office.h"
#include "support/shape_view.h"
#include "support/word_fixture.h"

#include <QImage>

#include <gmock/gmock.h>

namespace velquin::graphs {
namespace {

using standin::ShapeList;
using testing::ElementsAre;

// Splits at single spaces, so "0 0 1" gives three fields; a doubled space would give an empty one.
Parameters typed(const QString& texts, int option = 0) {
    return {texts.split(' '), option};
}

Figure usualAxes() {
    return drawAxes(typed("0 0 -4 4 -4 4", static_cast<int>(TickStyle::Halves)));
}

struct Rig : test::WordRig {
    // Each draw makes its own target, so nothing in one carries over to the next figure.
    void draw(const Figure& figure) { DocumentGraphTarget(session).draw(figure); }
    standin::DrawingLayer& drawing() const { return standinDocument().drawing(); }
    ShapeList shapes() const { return test::shapesOnPage(standinDocument()); }
};

class FigureWriter : public testing::Test, public Rig {};

TEST_F(FigureWriter, GroupsOnlyItsOwnShapesAndSelectsTheGroup) {
    setBody("第1题|");
    draw(drawPoint(typed("0 0 1")));
    draw(drawCircle(typed("0 0 2 90")));
    draw(usualAxes());
    ShapeList all = drawing().shapes();
    ASSERT_EQ(all.size(), 3);
    // Only the axes form this group; the point and the circle drawn before keep their names and
    // stay outside.
    EXPECT_EQ(all[0]->members.size(), 55);
    EXPECT_EQ(all[1]->name(), "已有图形21");
    EXPECT_EQ(all[2]->name(), "已有图形22");
    EXPECT_THAT(drawing().selectedShapes(), ElementsAre(all[0]));

    draw(drawHyperbola(typed("1 1 8")));
    all = drawing().shapes();
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[3]->members.size(), 2);

    // The reset forgets the earlier grouping calls. A polygon is a single closed path and needs no
    // group.
    backend.reset();
    draw(drawRegularPolygon(typed("0 0 2 5")));
    EXPECT_FALSE(backend.calls().contains("ShapeRange.Group"));
    EXPECT_TRUE(drawing().shapes().back()->path.isClosed());
    EXPECT_EQ(body().remove(u'⚓'), "第1题");
}

TEST_F(FigureWriter, PutsEveryNodeWhereTheFigureHasIt) {
    for (const Figure& figure :
         {drawSine(typed("1 2 0 3 8")), drawEllipse(typed("2 1")), drawLine(typed("20 1 8 8"))}) {
        draw(figure);
        const QList<QPointF> wanted = std::get<Curve>(figure.elements().at(0)).nodes;
        const standin::ShapePtr shape = shapes().back();
        ASSERT_EQ(shape->path.nodes.size(), wanted.size());
        for (int index = 0; index < wanted.size(); ++index)
            ASSERT_LT(QLineF(shape->path.nodes[index].point, wanted[index]).length(), 0.01);
        EXPECT_FALSE(shape->fill.visible);
    }
}

TEST_F(FigureWriter, GivesEachPartItsLook) {
    draw(drawPoint(typed("0 0 0.04")));
    EXPECT_TRUE(shapes().back()->fill.visible);
    EXPECT_EQ(shapes().back()->fill.color, QColor(Qt::black));

    draw(drawTangent(typed("1 1 0 0 8")));
    EXPECT_EQ(shapes().front()->members.at(0)->stroke.dash, office::Dash::DashDot);

    draw(usualAxes());
    const ShapeList parts = shapes().front()->members;
    EXPECT_EQ(parts.at(0)->stroke.arrowhead, office::Arrowhead::Triangle);
    const standin::Shape& number = *parts.at(6);
    EXPECT_EQ(test::textOf(number), "-4");
    EXPECT_TRUE(number.text.margins.isNull());
    EXPECT_FALSE(number.fill.visible || number.stroke.visible);

    draw(drawGraphPaper(typed("20 10")));
    const standin::ShapePtr paper = drawing().onPage(drawing().selectedShapes()).at(0);
    // A cell is 6 wide and high: 20 by 10 cells give 120 by 60.
    EXPECT_EQ(paper->box, QRectF(90, 90, 120, 60));
    EXPECT_TRUE(paper->fill.isGrid && paper->anchoring.behindText);
}

TEST(FigureWriterFaults, LeaveTheWholeFigureOrNoneOfIt) {
    const Figure figures[] = {drawAxes(typed("0 0 0 1 0 0", static_cast<int>(TickStyle::Halves))),
                              drawHyperbola(typed("1 1 0.5")), drawGraphPaper(typed("2 2"))};
    for (const Figure& figure : figures) {
        // The rig is optional so that it can be built anew for each failing call, which keeps one
        // failure's remains out of the next.
        std::optional<Rig> rig;
        standin::ShapePtr usersOwn;
        bool isDrawn = false;
        test::forEachFailingCall(
            rig,
            [&](Rig& made) {
                made.draw(drawLine(typed("8 0 8 8")));
                usersOwn = made.drawing().shapes().at(0);
            },
            [&] { isDrawn = attempt([&] { rig->draw(figure); }); },
            [&] {
                // One shape is the line drawn beforehand. The figure adds all its elements if the
                // draw succeeded and none if it failed, counted without regard to groups.
                EXPECT_EQ(test::ungrouped(rig->shapes()).size(),
                          1 + (isDrawn ? figure.elements().size() : 0));
                EXPECT_TRUE(standin::contains(rig->drawing().shapes(), usersOwn));
                EXPECT_TRUE(rig->standinWord().appearance().screenUpdating);
            });
    }
}

TEST_F(FigureWriter, FiguresLineUpInLibreOffice) {
    draw(usualAxes());
    draw(drawParabola(typed("1 0 -2 4")));
    draw(drawSine(typed("1 1 0 0 8")));
    draw(drawGraphPaper(typed("4 4")));
    const QImage page = QImage::fromData(test::convertWithLibreOffice(saveCopy(), "png"));
    const double scale = page.width() / standinDocument().page().size.width();
    const auto hasInkAt = [&](QPointF place) {
        // A spot of 3 by 3 pixels allows for rounding by one pixel.
        const QImage spot = page.copy(QRect((place * scale).toPoint() - QPoint(1, 1), QSize(3, 3)));
        for (int pixel = 0; pixel < 9; ++pixel) {
            if (qGray(spot.pixel(pixel % 3, pixel / 3)) < 200)
                return true;
        }
        return false;
    };

    const Origin origin;
    // None of these is a multiple of a half, so no tick is hit by chance. At 2.1 the parabola
    // stands at 2.1 * 2.1 - 2 = 2.41. The height -3.5 lies below both curves and off the axes, so
    // it must be blank.
    for (const double x : {-2.1, -0.7, 0.7, 2.1}) {
        EXPECT_TRUE(hasInkAt(origin.place(x, 0))) << x;
        EXPECT_TRUE(hasInkAt(origin.place(0, x))) << x;
        EXPECT_TRUE(hasInkAt(origin.place(x, x * x - 2))) << x;
        EXPECT_TRUE(hasInkAt(origin.place(x, std::sin(x)))) << x;
        EXPECT_FALSE(hasInkAt(origin.place(x, -3.5))) << x;
    }
    // Four cells of 6 run from 90 to 114: 102 is a grid line, 99 the middle of a cell, and 86 and
    // 118 lie outside.
    EXPECT_TRUE(hasInkAt({90, 90}) && hasInkAt({102, 99}) && hasInkAt({114, 114}));
    EXPECT_FALSE(hasInkAt({86, 86}) || hasInkAt({99, 99}) || hasInkAt({118, 118}));
}

} // namespace
} // namespace velquin::graphs
