#pragma once

#include "richtext/clipboard.h"
#include "richtext/picture.h"
#include "slides/powerpoint_session.h"
#include "support/scripted_dialogs.h"
#include "support/slide_fixture.h"
#include "widgets/drop.h"

namespace velquin::slides {

/// What the targets of the toolbox, the libraries and the graph window work on.
class SlideTools : public test::SlideTest {
protected:
    /// A PNG of one colour, 60 by 30 points.
    static QByteArray picture(const QColor& color = Qt::blue) {
        QImage image(80, 40, QImage::Format_RGB32);
        image.fill(color);
        richtext::setNaturalSize(image, {60, 30});
        return richtext::encodePng(image);
    }

    static bool isNear(QPointF one, QPointF other) { return QLineF(one, other).length() < 0.1; }

    /// A ghost of 1000 by 400 twips, let go this many pixels from the slide's corner.
    widgets::Drop dropAt(QPoint pixels) const { return {{onScreen({0, 0}) + pixels}, {1000, 400}}; }

    /// The user's other work on the surface, as an exam part leaves it.
    void litterSurface() {
        setBody("密封线|");
        session.targetDocument().shapes().addLine({10, 10, 50, 50});
    }

    /// Fails each call of an operation that adds one shape in turn, with the user's own shape
    /// selected and the user's own text on the clipboard.
    void sweepFaults(const std::function<void()>& operation) {
        const standin::ShapePtr own = addTextBox("mine");
        const QRectF ownBox = own->box;
        const auto takeAdded = [&] {
            standin::ShapeList added = slideShapes();
            std::erase(added, own);
            editor().currentSlide()->remove(added);
            return added;
        };
        operation();
        const standin::ShapeList sound = takeAdded();
        ASSERT_EQ(sound.size(), 1U);

        test::forEachFailingCall(
            backend,
            [&] {
                editor().selectShapes(*editor().currentSlide(), {own});
                richtext::clipboard::put({.text = "stale"});
            },
            [&] { attempt(operation); },
            [&] {
                ASSERT_EQ(slideShapes().front(), own);
                EXPECT_EQ(own->box, ownBox);
                EXPECT_EQ(test::textOf(*own), "mine");
                // It has arrived whole and in its place, or not at all.
                if (const standin::ShapeList added = takeAdded(); !added.empty()) {
                    EXPECT_EQ(test::textsOf(added), test::textsOf(sound));
                    EXPECT_EQ(test::ungrouped(added).size(), test::ungrouped(sound).size());
                    EXPECT_LT(QLineF(boundsOf(added).topLeft(), sound[0]->box.topLeft()).length(),
                              2);
                }
                EXPECT_EQ(body(), "");
                EXPECT_TRUE(standinWord().appearance().screenUpdating);

                operation();
                const standin::ShapeList next = takeAdded();
                ASSERT_EQ(next.size(), 1U);
                EXPECT_EQ(next[0]->box, sound[0]->box);
            });
    }

    test::ScriptedDialogs dialogs;
    PowerPointSession powerPoint{backend};
};

} // namespace velquin::slides
