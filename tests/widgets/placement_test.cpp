/*
 * Drives picture drags and label ghosts with simulated mouse input on real windows and checks what
 * reaches the drop target. The fixture holds a cell with a picture, a target that records drops
 * instead of writing a document, and scripted dialogs that collect the messages shown. A test sets
 * the target's `closed` flag to make its calls fail, then looks at the windows left on screen, the
 * recorded drops and the dialog texts. Taking the texts after the last step also shows that no
 * further message came up.
 */
#include "richtext/picture.h"
#include "support/printers.h"
#include "support/scripted_dialogs.h"
#include "support/window_input.h"
#include "widgets/label_placement.h"
#include "widgets/messages.h"
#include "widgets/picture_cell.h"
#include "widgets/term_picture_drag.h"

#include <QTest>

#include <gtest/gtest.h>

namespace velquin::widgets {
namespace {

using test::MouseDrag;
using test::shownWindow;

// Records a drop only after `failIfClosed` has passed, so the lists hold successful placements and
// a failed attempt leaves no trace in them.
struct RecordingTarget final : DropTarget {
    int zoom() override {
        failIfClosed();
        return 200;
    }
    void placeTermPicture(const QByteArray&, const Drop& drop) override {
        failIfClosed();
        drops += drop;
    }
    DragFailureTexts failureTexts(PictureSource) const override { return texts; }
    std::optional<LabelLook> prepareForLabel(LabelKind) override { return LabelLook(); }
    void placeLabel(const Label& label, const Drop& drop) override {
        failIfClosed();
        labels += label.text;
        drops += drop;
    }
    void failIfClosed() const {
        if (closed)
            throw Failure("closed");
    }

    bool closed = false;
    DragFailureTexts texts{"press", "drop"};
    QList<Drop> drops;
    QStringList labels;
};

class Placement : public testing::Test {
protected:
    Placement() {
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // The natural size is in points: 75 × 37.5 points are 100 × 50 pixels at 96 dpi. At the
        // target's zoom of 200 the dragged window must therefore measure 200 × 100.
        richtext::setNaturalSize(image, {75, 37.5});
        cell.setPicture(richtext::encodePng(image));
        cell.setGeometry(100, 100, 40, 40);
    }

    test::ScriptedDialogs dialogs;
    RecordingTarget target;
    PictureCell cell{"imgJGSpic_0"};
};

TEST(DropGeometry, IsTheSameAtEveryScaling) {
    for (const double scale : {1.0, 1.5, 2.0}) {
        // At scale 1.5 the drop lies at pixel (750, 450) and the caret at (600, 450), 150 pixels
        // apart instead of 100. The distance in the view must not change with that.
        const Drop drop{toPhysical({500, 300}, {}, scale), {1000, 400}};
        const QPoint caret = toPhysical({400, 300}, {}, scale).pixels;
        EXPECT_EQ(office::distanceInView(drop.point(), caret, 100), QPointF(27.5, -17.5));
    }
}

TEST_F(Placement, ADraggedPictureIsShownAtTheZoomAndDroppedOnlySideways) {
    TermPictureDrag pictures(cell, target, PictureSource::Library);
    pictures.watch(cell);

    MouseDrag drag(cell);
    drag.moveBy({6, 6});
    // Six pixels in each direction still count as a click, so no window appears yet.
    EXPECT_FALSE(shownWindow("frmInPic"));
    drag.moveBy({0, 100});
    ASSERT_TRUE(shownWindow("frmInPic"));
    EXPECT_EQ(shownWindow("frmInPic")->geometry(),
              QRect(QCursor::pos() - QPoint(7, 7), QSize(200, 100)));
    // The cursor is now 106 pixels below the press but only 6 beside it, so the release places
    // nothing. Seven pixels to the left, in the next drag, are enough.
    drag.release();
    EXPECT_TRUE(target.drops.isEmpty());

    MouseDrag(cell).moveBy({-7, 0}).release();
    ASSERT_EQ(target.drops.size(), 1);
    EXPECT_EQ(target.drops[0].cursor.pixels, QCursor::pos());
    EXPECT_FALSE(shownWindow("frmInPic"));

    // Neither the right button nor a cell without a picture starts a drag, so the count stays at
    // one.
    MouseDrag(cell, Qt::RightButton).moveBy({50, 0}).release();
    cell.setPicture({});
    MouseDrag(cell).moveBy({50, 0}).release();
    EXPECT_EQ(target.drops.size(), 1);
}

TEST_F(Placement, AFailedDropFromTheToolboxCanBeTriedAgainByAClick) {
    TermPictureDrag pictures(cell, target, PictureSource::Toolbox);
    pictures.watch(cell);
    MouseDrag drag(cell);
    // Closing the target after the drag has begun makes the release fail, hence the text "drop".
    // Closed beforehand, as in the next test, it is the press that fails.
    target.closed = true;
    drag.moveTo({600, 400}).release();
    EXPECT_EQ(dialogs.takeTexts(), QStringList{"drop"});

    target.closed = false;
    ASSERT_TRUE(shownWindow("frmInPicTools"));
    MouseDrag(*shownWindow("frmInPicTools")).release();
    ASSERT_EQ(target.drops.size(), 1);
    EXPECT_EQ(target.drops[0].cursor.pixels, QPoint(600, 400));
    EXPECT_FALSE(shownWindow("frmInPicTools"));
}

TEST_F(Placement, WithoutADocumentThePressSaysSoIfTheTargetHasAText) {
    TermPictureDrag pictures(cell, target, PictureSource::Library);
    pictures.watch(cell);
    target.closed = true;
    MouseDrag(cell).moveBy({50, 0}).release();
    // With empty texts the second failure stays silent, which is why a single "press" is expected
    // below.
    target.texts = {};
    MouseDrag(cell).moveBy({50, 0}).release();
    EXPECT_EQ(dialogs.takeTexts(), QStringList{"press"});
    EXPECT_FALSE(shownWindow("frmInPic"));
}

TEST_F(Placement, ALabelFollowsTheCursorUntilItIsPlacedOrPutAway) {
    LabelPlacement ghost(target);
    ghost.showDragGhost(LabelKind::Expression, "y=x");
    QCursor::setPos(700, 500);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ghost.geometry().contains(700, 500); }));
    MouseDrag(ghost).release();
    EXPECT_FALSE(ghost.isVisible());

    // The right button hides the ghost without placing it, so "α" is missing from the labels.
    ghost.showDragGhost(LabelKind::Palette, "α");
    MouseDrag(ghost, Qt::RightButton).release();
    EXPECT_FALSE(ghost.isVisible());
    EXPECT_EQ(target.labels, QStringList{"y=x"});
}

TEST_F(Placement, DynamicLabelsRunToTheirEndOrToAFailure) {
    LabelPlacement ghost(target);
    const auto run = [&](const QString& first) {
        target.labels.clear();
        ghost.showDragGhost(LabelKind::Dynamic, first);
        // Each click places one label and the ghost moves on to the next. The limit of 30 ends the
        // loop if a sequence does not stop; with a closed target nothing is recorded, so there the
        // loop ends only because the failure hides the ghost.
        while (ghost.isVisible() && target.labels.size() < 30)
            MouseDrag(ghost).release();
        return target.labels.join(' ');
    };
    EXPECT_EQ(run("X'"), "X' Y' Z'");
    EXPECT_EQ(run("Y1"), "Y1 Z1");
    EXPECT_EQ(run("7"), "7 8 9");
    EXPECT_EQ(run("y"), "y z");
    target.closed = true;
    EXPECT_EQ(run("A"), "");
    EXPECT_EQ(dialogs.takeTexts(), QStringList{noDocumentText});
}

} // namespace
} // namespace velquin::widgets
