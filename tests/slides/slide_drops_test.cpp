/*
 * Checks what lands on the slide when a term picture, a label or a library item is let go over it,
 * and what must stay untouched when that fails. A drop is counted in screen pixels from the
 * slide's corner and is turned into slide points through the zoom, the screen scaling and the
 * ghost's hold on the cursor. Both targets work on one PowerPoint session; library entries and
 * picture measuring also pass through the hidden Word's page, whose text must be empty afterwards.
 * The last tests fail the Office calls of a placement one after another.
 */
#include "slides/slide_drop_target.h"
#include "slides/slide_material_target.h"
#include "slides/tools_fixture.h"
#include "widgets/messages.h"

#include <QDir>

namespace velquin::slides {
namespace {

using widgets::LabelKind;

class SlideDrops : public SlideTools {
protected:
    /// The entry "7": a hidden box and a line 40 points right of it and 10 below, and a word.
    void addEntry() {
        // The line is added before the box, so after a drop it is the first shape on the slide and
        // the box the second. The word is part of the content handed back, but must not travel
        // with the shapes.
        session.completeUserTemplate({{"7", [](const word::Document& document) {
                                           document.content().setText("word");
                                           const word::Shapes shapes = document.shapes();
                                           shapes.addLine({140, 110, 180, 110});
                                           shapes.addTextbox({100, 100, 30, 20}).setVisible(false);
                                           return document.content();
                                       }}});
    }

    // The bytes are PNG whatever the ending of the name, so "a.jpg" holds a PNG too.
    QString writePicture(const QString& name) const {
        store::writeFile(folder.file(name), picture());
        return folder.file(name);
    }

    SlideDropTarget drops{powerPoint, folder};
    SlideMaterialTarget items{powerPoint, session};
};

// At 96 pixels to the inch, 400 by 200 pixels are 300 by 150 points at zoom 100. The cursor is
// 47.5 by 17.5 points from the ghost's top-left corner, which gives 252.5 by 132.5. The ghost
// keeps its size on the screen, so at zoom 50 the offset doubles along with the distance: 600 - 95
// = 505. A scaling of 2 halves the distance alone: 150 - 47.5 = 102.5.
TEST_F(SlideDrops, ATermPictureLandsUnderItsGhostAtAnyZoomAndScaling) {
    using enum widgets::Anchor;
    // The ghost is 50 by 20 points, held 2.5 points inside its bottom-right corner, or the
    // library's 5 points inside its top-left.
    const struct {
        int zoom;
        double scale;
        QPoint pixels;
        widgets::Anchor anchor;
        QPointF corner;
    } cases[] = {{100, 1, {400, 200}, BottomRight, {252.5, 132.5}},
                 {50, 1, {400, 200}, BottomRight, {505, 265}},
                 {100, 2, {400, 200}, BottomRight, {102.5, 57.5}},
                 {100, 1, {0, 0}, BottomRight, {-47.5, -17.5}},
                 {100, 1, {2000, 1000}, BottomRight, {1452.5, 732.5}},
                 {100, 1, {400, 200}, TopLeft, {295, 145}}};
    for (const auto& [zoom, scale, pixels, anchor, corner] : cases) {
        editor().setZoom(zoom);
        widgets::Drop drop = dropAt(pixels);
        drop.cursor.scale = scale;
        drop.anchor = anchor;
        drops.placeTermPicture(picture(), drop);
        // The picture takes the ghost's corner but keeps its own 60 by 30 points.
        EXPECT_EQ(slideShapes().back()->box, QRectF(corner, QSizeF(60, 30))) << zoom << int(anchor);
    }
}

TEST_F(SlideDrops, NothingLandsLeftOfOrAboveTheSlideNorAnItemBesideTheWindow) {
    // One pixel outside is the tightest miss: a drop at pixel 0, 0 still lands, although the
    // picture's corner then lies at -47.5 by -17.5.
    for (const QPoint pixels : {QPoint(-1, 50), QPoint(50, -1)}) {
        drops.placeTermPicture(picture(), dropAt(pixels));
        drops.placeLabel({"A"}, dropAt(pixels));
        items.placePreview(picture(), dropAt(pixels));
    }
    items.placePreview(picture(), dropAt({5000, 50}));
    EXPECT_TRUE(slideShapes().empty());
}

TEST_F(SlideDrops, OnlyAFolderPictureIsLinkedAndEachKeepsItsOwnImage) {
    const QString path = writePicture("own.png");
    drops.placeTermPicture(picture(Qt::red), dropAt({50, 50}));
    EXPECT_EQ(items.placePreview(picture(Qt::green), dropAt({50, 50})),
              materials::AfterDrop::GhostGoes);
    // Of the three placements this one alone is given a path, so the other two must come out
    // without a linked file.
    items.placeFile(path, dropAt({50, 50}));

    const QList<std::pair<QColor, QString>> expected{
        {Qt::red, {}}, {Qt::green, {}}, {Qt::blue, path}};
    QList<std::pair<QColor, QString>> found;
    for (const standin::ShapePtr& shape : slideShapes()) {
        found.append({shape->picture->image().pixelColor(5, 5), shape->picture->linkedFile});
        EXPECT_TRUE(shape->picture->hasTransparentColor && !shape->fill.visible);
    }
    EXPECT_EQ(found, expected);
}

TEST_F(SlideDrops, TheLastPictureIsNotPlacedAgainWhenTheNextCannotBeWritten) {
    const QString scratch = folder.writeScratch(store::Scratch::Picture, picture());
    // A folder with something in it now stands where the scratch picture is to be written, so the
    // next write has to fail.
    ASSERT_TRUE(QFile::remove(scratch) && QDir().mkpath(scratch + "/in the way"));
    backend.reset();
    EXPECT_THROW(drops.placeTermPicture(picture(), dropAt({50, 50})), Failure);
    EXPECT_FALSE(backend.calls().contains("Shapes.AddPicture"));
}

TEST_F(SlideDrops, ALabelBecomesASelectedBoxFromAnyViewOfTheActivePresentation) {
    ASSERT_TRUE(drops.prepareForLabel(LabelKind::Dynamic));
    // The label was prepared for the first presentation, but must go to the one that is active
    // when it is dropped.
    closePresentations();
    standinPowerPoint().addPresentation().addSlide(0);
    editor().setZoom(50);
    // The drop is measured before the slide sorter replaces the view in which the slide's corner
    // is looked up.
    const widgets::Drop drop = dropAt({400, 200});
    editor().setViewType(ppt::ViewType::SlideSorter);

    drops.placeLabel({"y=2x"}, drop);
    ASSERT_EQ(slideTexts(), QStringList{"y=2x"});
    const QRectF box = slideShapes()[0]->box;
    EXPECT_PRED2(isNear, box.topLeft(), QPointF(491.59, 253.56));
    EXPECT_NEAR(box.width(), 151.02, 0.1);
    EXPECT_EQ(editor().selectedShapes(), slideShapes());
}

TEST_F(SlideDrops, ALabelIsShownInTheDefaultFontAndOnlyThePaletteResetsTheZoom) {
    editor().setZoom(50);
    const widgets::LabelLook look = drops.prepareForLabel(LabelKind::Expression).value();
    EXPECT_EQ(std::tuple(look.fontName, look.pointSize, look.ghostScale, look.ghostMargin),
              std::tuple("Arial", 20, 0.5, 50));
    EXPECT_EQ(drops.prepareForLabel(LabelKind::Dynamic).value().ghostScale, 0.5);
    // The palette comes last because it sets the zoom back to 100; the two kinds before it must
    // still find 50.
    EXPECT_EQ(drops.prepareForLabel(LabelKind::Palette).value().ghostScale, 1);
    EXPECT_EQ(editor().zoom(), 100);
}

TEST_F(SlideDrops, WithoutAPresentationOnlyThePressesComplain) {
    // A drop is counted from a slide's corner, so it is made while there still is a slide.
    const widgets::Drop drop = dropAt({50, 50});
    closePresentations();
    EXPECT_FALSE(drops.prepareForLabel(LabelKind::Palette));
    EXPECT_NO_THROW(drops.placeLabel({"A"}, drop));
    EXPECT_EQ(dialogs.takeTexts(), QStringList{noSlideText});
    EXPECT_THROW(items.prepare(), Failure);
}

TEST_F(SlideDrops, AnEntrysShapesAloneArriveVisibleAndAsTheyStoodToEachOther) {
    addEntry();
    litterSurface();
    editor().setZoom(100);
    items.placeEntry("7", dropAt({400, 200}));

    const standin::ShapeList shapes = slideShapes();
    ASSERT_EQ(shapes.size(), 2U);
    // The corner of the whole entry is that of the box, hidden or not, and goes to 252.5 by 132.5.
    // The line follows 40 points to the right and 10 below.
    EXPECT_PRED2(isNear, shapes[0]->box.topLeft(), QPointF(292.5, 142.5));
    EXPECT_PRED2(isNear, shapes[1]->box.topLeft(), QPointF(252.5, 132.5));
    EXPECT_TRUE(shapes[1]->visible);
    EXPECT_EQ(body(), "");
}

TEST_F(SlideDrops, AFolderPictureIsMeasuredOnTheSurfaceAndShownAtTheZoom) {
    editor().setZoom(50);
    // 60 by 30 points are 1200 by 600 twips, and zoom 50 halves them.
    EXPECT_EQ(items.shownSize({.path = writePicture("a.jpg")}), QSizeF(600, 300));
    EXPECT_EQ(items.shownSize({.twips = {3000, 1500}, .isPng = true}), QSizeF(1500, 750));
    EXPECT_EQ(body(), "");
}

TEST_F(SlideDrops, NoFailedCallOfAPictureDoesHarm) {
    sweepFaults([this] { drops.placeTermPicture(picture(), dropAt({300, 200})); });
}

TEST_F(SlideDrops, NoFailedCallOfALabelDoesHarm) {
    sweepFaults([this] { drops.placeLabel({"A"}, dropAt({300, 200})); });
}

TEST_F(SlideDrops, NoFailedCallOfAFolderPictureDoesHarm) {
    // The file is written once, when the lambda is made, and is not rewritten with each run of the
    // operation.
    sweepFaults([this, path = writePicture("a.jpg")] {
        items.shownSize({.path = path});
        items.placeFile(path, dropAt({300, 200}));
    });
}

TEST_F(SlideDrops, NoFailedCallOfAnEntryDoesHarm) {
    // The sweep wants an operation that adds exactly one shape, so this entry has a single line
    // instead of the two shapes of addEntry.
    session.completeUserTemplate({{"7", [](const word::Document& document) {
                                       document.shapes().addLine({140, 110, 180, 130});
                                       return document.content();
                                   }}});
    sweepFaults([this] { items.placeEntry("7", dropAt({300, 200})); });
}

} // namespace
} // namespace velquin::slides
