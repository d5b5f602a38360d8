#include "richtext/picture.h"
#include "standin/word/drawing_layer.h"
#include "standin/word/viewport.h"
#include "support/word_fixture.h"
#include "widgets/document_drop_target.h"

namespace velquin::widgets {
namespace {

class DocumentDrop : public test::WordTest {
protected:
    // The marks « and » enclose the selection, so b is selected and would be the first thing lost
    // if a drop replaced text.
    DocumentDrop() {
        session.completeUserTemplate({labelTemplateEntry()});
        setBody("a«b»c");
    }

    word::Document document() { return session.activeDocument(); }
    word::Zoom zoom() { return document().activeWindow().activePane().view().zoom(); }

    /// A drop of a ghost whose corner is 60 and 30 screen points from the selection's.
    Drop nearSelection() {
        // At 0.6 point a pixel, 100 by 50 pixels are the 60 by 30 points. The selection has to be
        // in view, since getPoint throws when it is not.
        const word::Window window = document().activeWindow();
        const QPoint caret = window.getPoint(window.selection().range()).topLeft();
        return {{caret + QPoint(100, 50)}, {350, 200}};
    }

    QPointF selectionOnPage() {
        using enum word::Information;
        const word::Selection selection = document().activeWindow().selection();
        // Rounded to whole points, so that the sums in the tests can be compared exactly.
        return {std::nearbyint(selection.information(HorizontalPositionOnPage)),
                std::nearbyint(selection.information(VerticalPositionOnPage))};
    }

    void dropPicture(const Drop& drop) {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        target.placeTermPicture(richtext::encodePng(image), drop);
    }

    DocumentDropTarget target{session};
};

TEST_F(DocumentDrop, APictureLandsUnderItsGhostAndReplacesNothing) {
    zoom().setPercentage(200);
    // At 200 % a point on the page covers two on the screen, so 60 by 30 screen points are 30 by
    // 15 on the page. The position is read before the drop, as the drop may change the document.
    const QPointF expected = selectionOnPage() + QPointF(30, 15);
    dropPicture(nearSelection());

    const word::Shape shape = document().shapes().item(1);
    EXPECT_EQ(QPointF(shape.left(), shape.top()), expected);
    // The mark ⚓ stands for the anchor of a shape in the text. With it removed, the selected b
    // must still be there.
    EXPECT_EQ(body().remove("⚓"), "abc");
}

TEST_F(DocumentDrop, ALabelBecomesATextBoxAndAddsNoParagraph) {
    // The box stands 2 points left of the ghost's corner, so 60 becomes 58. The height stays at
    // 30.
    const QPointF expected = selectionOnPage() + QPointF(58, 30);
    target.placeLabel({"y=x", 45}, nearSelection());

    const word::Shape box = document().shapes().item(1);
    EXPECT_EQ(box.textFrame().textRange().text().trimmed(), "y=x");
    EXPECT_EQ(QPointF(box.left(), box.top()), expected);
    EXPECT_EQ(box.width(), 69.5);
    EXPECT_EQ(body().remove("⚓"), "abc");
}

TEST_F(DocumentDrop, LeavesTheViewOrScrollsItBackBeforeWordShowsTheResult) {
    // Each entry names the property that is set while the item is being placed, followed by the
    // drop that sets it. The name is used below to scroll the view at that very moment.
    const std::pair<const char*, std::function<void()>> placings[] = {
        {"Shape.Top=", [this] { dropPicture(nearSelection()); }},
        {"ShapeRange.Top=", [this] {
             target.placeLabel({"A", 9}, nearSelection());
         }}};
    const auto scrolled = [this] { return standin::Viewport(standinDocument()).scrolled(); };
    for (const auto& [placing, place] : placings) {
        SCOPED_TRACE(placing);
        backend.reset();
        place();
        EXPECT_FALSE(backend.calls().contains("Window.VerticalPercentScrolled="));

        // Word scrolls down as the item is placed.
        const QPointF before = scrolled();
        backend.beforeMember(placing, [this] {
            standin::Viewport(standinDocument()).scrollToShare({0, 0.3});
        });
        backend.reset();
        place();
        // The hook is taken off again, or it would still scroll the view in later drops.
        backend.beforeMember(placing, {});
        EXPECT_EQ(scrolled(), before);
        const QStringList& calls = backend.calls();
        // Needed before the order is compared: lastIndexOf gives -1 for a call that was never
        // made, and -1 would pass as being earlier.
        ASSERT_TRUE(calls.contains("Window.VerticalPercentScrolled="));
        EXPECT_LT(calls.lastIndexOf("Window.VerticalPercentScrolled="),
                  calls.lastIndexOf("Application.ScreenUpdating="));
    }
}

TEST_F(DocumentDrop, BesideWordsWindowNothingHappensAndWithoutADocumentItFails) {
    // A point far to the upper left of the screen's origin, outside Word's window.
    const Drop beside{{{-500, -500}}, {350, 200}};
    dropPicture(beside);
    target.placeLabel({"A", 9}, beside);
    EXPECT_EQ(bodyWithSelection(), "a«b»c");

    closeDocuments();
    // The missing document is reported even for a drop that would have had no effect. Preparing a
    // label, in contrast, still gives a result.
    EXPECT_THROW(dropPicture(beside), Failure);
    EXPECT_THROW(target.placeLabel({"A", 9}, beside), Failure);
    EXPECT_TRUE(target.prepareForLabel(LabelKind::Palette));
}

TEST_F(DocumentDrop, WithTheCaretOutOfViewEachKindLandsUnderItsGhostOnTheShownPage) {
    struct Kind {
        const char* name;
        Anchor anchor;
        std::function<void()> prepare;
        std::function<void(const Drop&)> place;
        QPointF boxFromCorner;
    };
    const Kind kinds[] = {
        {"toolbox term picture", Anchor::BottomRight, [] {}, [this](auto& at) { dropPicture(at); }},
        {"term window picture", Anchor::TopLeft, [] {}, [this](auto& at) { dropPicture(at); }},
        {"expression label",
         Anchor::BottomRight,
         [this] { target.prepareForLabel(LabelKind::Expression); },
         [this](auto& at) {
             target.placeLabel({"y=x", 45}, at);
         },
         {-2, 0}},
        {"palette character",
         Anchor::BottomRight,
         [this] { target.prepareForLabel(LabelKind::Palette); },
         [this](auto& at) {
             target.placeLabel({"α", 9}, at);
         },
         {-2, 0}},
    };
    const QPoint cursor(700, 500);
    for (const test::CaretOutOfView& away : test::caretsOutOfView()) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(testing::Message() << kind.name << ", " << away.name);
            zoom().setPercentage(150);
            // Preparing comes before scrolling because it can change the zoom, which would move
            // the page under the cursor.
            kind.prepare();
            scrollAwayFromTheCaret(away);
            const word::Window window = document().activeWindow();
            // Makes sure that the caret really is out of view, so that the drop cannot be placed
            // by the caret's screen position.
            ASSERT_THROW(window.getPoint(window.selection().range()), office::Error);
            const QString before = bodyWithSelection();
            const int scrolled = window.verticalPercentScrolled();
            const Drop drop{{cursor}, {600, 300}, kind.anchor};
            const office::DropPoint point = drop.point();
            const auto [shown, corner] =
                pagePointAt(cursor, cursor + point.offset / point.pointsPerPixel);
            EXPECT_EQ(shown, away.shownPage);

            // The second drop is over the picture that the first one left.
            kind.place(drop);
            kind.place(drop);
            const standin::DrawingLayer& drawing = standinDocument().drawing();
            // Each round has to start on a document without shapes for this count to hold.
            ASSERT_EQ(drawing.shapes().size(), 2U);
            for (const standin::ShapePtr& placed : drawing.shapes()) {
                EXPECT_EQ(drawing.pageOf(*placed), shown);
                EXPECT_LT(QLineF(placed->box.topLeft(), corner + kind.boxFromCorner).length(), 1);
            }
            EXPECT_EQ(bodyWithSelection().remove("⚓"), before);
            EXPECT_EQ(window.verticalPercentScrolled(), scrolled);
        }
    }
}

TEST_F(DocumentDrop, OnlyAnExpressionLeavesTheZoomAndItsBoxNeverShrinks) {
    // The scale follows the zoom but never goes below 1: 150 % gives 1.5, while 50 % gives 1.0 and
    // not 0.5.
    for (const auto& [percent, scale] : {std::pair(50, 1.0), std::pair(150, 1.5)}) {
        zoom().setPercentage(percent);
        EXPECT_EQ(target.prepareForLabel(LabelKind::Expression)->labelScale, scale);
        EXPECT_EQ(target.zoom(), percent);
    }
    // The zoom is still 150 % from the loop, so 100 shows that this kind of label resets it.
    target.prepareForLabel(LabelKind::Dynamic);
    EXPECT_EQ(target.zoom(), 100);
}

TEST_F(DocumentDrop, WhicheverCallFailsTheTextStaysAndScreenAndShapesShow) {
    const std::function<void(const Drop&)> placings[] = {
        [this](const Drop& drop) { dropPicture(drop); },
        [this](const Drop& drop) {
            target.placeLabel({"A", 9}, drop);
        }};
    for (const auto& place : placings) {
        std::optional<Drop> drop;
        test::forEachFailingCall(
            backend,
            [&] {
                setBody("a«b»c");
                // The body is set anew for each failing call, so the drop is worked out again as
                // well. This is done in the preparation because nearSelection calls Word itself,
                // and those calls are not the ones under test.
                drop.emplace(nearSelection());
            },
            [&] { attempt([&] { place(*drop); }); },
            [&] {
                // A drop that is cut short may leave either mark in the text, so both are ignored
                // and just the letters must be intact.
                EXPECT_EQ(body().remove("⚓").remove("▣"), "abc");
                EXPECT_TRUE(standinWord().appearance().screenUpdating);
                for (const auto& shape : standinDocument().drawing().shapes())
                    EXPECT_TRUE(shape->visible);
            });
    }
}

} // namespace
} // namespace velquin::widgets
