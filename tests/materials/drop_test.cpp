#include "materials/library_fixture.h"
#include "materials/starter_items.h"
#include "richtext/clipboard.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace velquin::materials {
namespace {

using test::MouseDrag;

class ItemDrop : public Library {
protected:
    static constexpr QPoint overPage{700, 500};

    static QWidget* ghost() { return test::shownWindow("frmInPic"); }
    // Presses and releases over the given screen position, which is a complete click on the ghost.
    static void clickGhost(QPoint position = overPage, Qt::MouseButton button = Qt::LeftButton) {
        ASSERT_TRUE(ghost());
        MouseDrag(*ghost(), button).moveTo(position).release();
    }

    /// Where on the page the corner of a ghost of this many twips is, with the cursor `overPage`.
    QPointF expectedCorner(QSize ghostSize) {
        const widgets::Drop drop{{overPage}, ghostSize};
        const office::Caret caret(session.activeDocument());
        return office::dropPointToPage(caret, drop.point()).value().corner;
    }

    /// An item of 36 × 72 points with an entry.
    void openWithShapeItem() {
        addItem("a");
        open();
        // The shape is saved through the window and then removed, so the shapes counted later come
        // from drops alone.
        const word::Shape shape = selectNewShape();
        click("cmdSave");
        shape.remove();
        setBody("a«b»c");
    }

    QString writePicture(const QString& name) const {
        QDir().mkpath(folder.pictureFolder());
        const QString path = folder.file("素材/" + name);
        store::writeFile(path, plainPicture({100, 50}));
        return path;
    }

    void expectOneShapeAt(QPointF corner) {
        ASSERT_EQ(shapes().size(), 1U);
        const standin::Shape& shape = *shapes().front();
        EXPECT_TRUE(shape.visible);
        EXPECT_EQ(shape.anchoring.vertical, word::RelativeTo::Page);
        EXPECT_LT(QLineF(shape.box.topLeft(), corner).length(), 0.1);
        // The anchor mark is taken out before comparing. The text must still be "abc", as a drop
        // must not replace the selected b.
        EXPECT_EQ(body().remove("⚓"), "abc");
    }
};

TEST_F(ItemDrop, AClickPicksUpAndASecondOneDropsUnderTheGhost) {
    openWithShapeItem();
    // The ghost is 20 twips larger each way than the item: 36 points are 720 twips and give 740,
    // and 72 points give 1460.
    const QPointF corner = expectedCorner({740, 1460});
    // This only presses; the button is still down when the library hides.
    MouseDrag press(cell(0));
    EXPECT_TRUE(window->isHidden());
    ASSERT_TRUE(ghost());
    // With the library hidden, the ghost gets the end of that first click.
    QMouseEvent release(QEvent::MouseButtonRelease, {}, QCursor::pos(), Qt::LeftButton, {}, {});
    QCoreApplication::sendEvent(ghost(), &release);
    clickGhost();
    expectOneShapeAt(corner);
    EXPECT_EQ(shapes().front()->box.size(), QSizeF(36, 72));
    EXPECT_FALSE(ghost());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ItemDrop, ARightClickOrADropBesideWordInsertsNothing) {
    openWithShapeItem();
    // The blank cell holds nothing to pick up, so no ghost may appear.
    materials.addBlanks("1", 1);
    open();
    MouseDrag(cell(1)).release();
    EXPECT_FALSE(ghost());

    MouseDrag(cell(0)).release();
    clickGhost(overPage, Qt::RightButton);
    EXPECT_TRUE(window->isVisible());
    MouseDrag(cell(0)).release();
    // This position is beside Word, so the drop is given up and the library comes back.
    clickGhost({10, 10});
    EXPECT_EQ(bodyWithSelection(), "a«b»c");

    // Without a document the pick-up must end quietly, with the library in view and no message.
    closeDocuments();
    MouseDrag(cell(0)).release();
    clickGhost();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ItemDrop, InDragModeOnlyAReleaseToTheSideDrops) {
    openWithShapeItem();
    const QPointF corner = expectedCorner({740, 1460});
    click("m_opt_drag");
    MouseDrag drag(cell(0));
    EXPECT_FALSE(ghost());
    // Moving straight down is enough to show the ghost, but a release there drops nothing. Only
    // the later release to the side does.
    drag.moveBy({0, 200});
    EXPECT_TRUE(ghost() && window->isHidden());
    drag.release();
    EXPECT_TRUE(shapes().empty());

    MouseDrag(cell(0)).moveTo(overPage).release();
    expectOneShapeAt(corner);
    EXPECT_TRUE(!ghost() && window->isVisible());
}

TEST_F(ItemDrop, AnItemWithoutAnEntryGoesInAsItsPreviewAndItsGhostComesBack) {
    addItem("a");
    open();
    setBody("a«b»c");
    const QPointF corner = expectedCorner({600, 300});
    MouseDrag(cell(0)).release();
    clickGhost();
    expectOneShapeAt(corner);
    // The ghost is back after the first drop, so another click places a second copy without a new
    // pick-up. Closing the library takes the ghost away.
    clickGhost();
    EXPECT_EQ(shapes().size(), 2U);
    window->close();
    EXPECT_FALSE(ghost());
}

TEST_F(ItemDrop, AFileIsMeasuredWithoutTouchingTheSelectedTextAndDraggedWithoutAnItem) {
    writePicture("a.bmp");
    open();
    setBody("a«b»c");
    const QPointF corner = expectedCorner({1510, 760});
    showTab(1);
    click("m_opt_drag");
    MouseDrag drag(cell(0));
    // The size of a file comes from an inline picture in Word, so measuring must leave the text
    // and its selection as they were.
    EXPECT_TRUE(backend.calls().contains("InlineShape.Width"));
    EXPECT_EQ(bodyWithSelection(), "a«b»c");
    drag.moveTo(overPage).release();
    expectOneShapeAt(corner);
    EXPECT_EQ(shapes().front()->anchoring.wrap, word::Wrap::TopAndBottom);
    EXPECT_EQ(standinDocument().drawing().selectedShapes(), shapes());
}

TEST_F(ItemDrop, WithTheCaretOutOfViewEachKindLandsUnderItsGhostOnTheShownPage) {
    writePicture("a.bmp");
    openWithShapeItem();
    addItem("b");
    open();
    struct Kind {
        const char* name;
        int tab;
        int cell;
        QSize ghost;
        bool staysSelected = false;
    };
    const Kind kinds[] = {{"item with an entry", 0, 0, {740, 1460}},
                          {"item without one", 0, 1, {600, 300}},
                          {"folder picture", 1, 0, {1510, 760}, true}};
    for (const test::CaretOutOfView& away : test::caretsOutOfView()) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(testing::Message() << kind.name << ", " << away.name);
            showTab(kind.tab);
            scrollAwayFromTheCaret(away);
            const word::Window window = session.activeDocument().activeWindow();
            // Checks the premise of the test: with the caret scrolled away, Word can't say where
            // it is on the screen, so the drop needs another reference.
            ASSERT_THROW(window.getPoint(window.selection().range()), office::Error);
            const QString before = bodyWithSelection();
            const int scrolled = window.verticalPercentScrolled();
            // The offset is in points. Divided by the points per pixel and added to the cursor's
            // position, it gives the ghost's corner on the screen, which `pagePointAt` turns into
            // a page and a point on it.
            const office::DropPoint point = widgets::Drop{{overPage}, kind.ghost}.point();
            const auto [shown, corner] =
                pagePointAt(overPage, overPage + point.offset / point.pointsPerPixel);
            EXPECT_EQ(shown, away.shownPage);

            // The second drop is over the item that the first one left.
            for (int drop = 0; drop < 2; ++drop) {
                MouseDrag(cell(kind.cell)).release();
                clickGhost();
            }
            ASSERT_EQ(shapes().size(), 2U);
            for (const standin::ShapePtr& placed : shapes()) {
                EXPECT_EQ(standinDocument().drawing().pageOf(*placed), shown);
                EXPECT_LT(QLineF(placed->box.topLeft(), corner).length(), 1);
            }
            // A folder picture stays selected after the drop, so the text no longer shows a caret;
            // the mark is removed from the expected text. The other kinds must give the selection
            // back.
            if (kind.staysSelected) {
                EXPECT_EQ(standinDocument().drawing().selectedShapes(),
                          standin::ShapeList{shapes().back()});
                EXPECT_EQ(body().remove("⚓"), QString(before).remove('|'));
            } else {
                EXPECT_EQ(bodyWithSelection().remove("⚓"), before);
            }
            // Placing a shape must not scroll the window back to the caret.
            EXPECT_EQ(window.verticalPercentScrolled(), scrolled);
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ItemDrop, ATargetWithAFailureTextEndsThePickUpBeforeTheCellIsSelected) {
    // A target that can never be prepared. Its own failure text is shown in place of the "closed"
    // that it throws.
    struct Absent final : MaterialTarget {
        void prepare() override { throw Failure("closed"); }
        int zoom() override { return 100; }
        QSizeF shownSize(const PictureFile&) override { return {}; }
        QString pickUpFailureText() const override { return "open one"; }
        bool isMinimized() override { return false; }
        void placeEntry(const QString&, const widgets::Drop&) override {}
        AfterDrop placePreview(const QByteArray&, const widgets::Drop&) override { return {}; }
        void placeFile(const QString&, const widgets::Drop&) override {}
    } absent;
    addItem("a");
    addItem("b");
    window = std::make_unique<frmPic>(store.cnDB, session, absent, "word");
    const MouseDrag press(cell(1));
    EXPECT_EQ(dialogs.takeTexts(), QStringList{"open one"});
    // The press was on the second cell, yet the first item is still the selected one, as the
    // failure comes before the selection.
    EXPECT_EQ(name(), "a");
    EXPECT_FALSE(ghost());
    // The window refers to the local `absent`, so it has to go before that does.
    window.reset();
}

TEST_F(ItemDrop, AFailedAttachKeepsTheLibrarysTemplate) {
    openWithShapeItem();
    // The new document becomes the active one and has yet to get the library's template. With that
    // assignment failing, the drop still works and the session keeps the template it had.
    session.activeDocument().application().documents().add();
    backend.failMember("Document.AttachedTemplate=");
    MouseDrag(cell(0)).release();
    clickGhost();
    EXPECT_EQ(shapes().size(), 1U);
    EXPECT_EQ(session.objTemplate().fullName(), folder.userTemplate());
}

TEST_F(ItemDrop, WhicheverCallFailsTheTextStaysAndScreenShapesAndLibraryShow) {
    writePicture("a.bmp");
    openWithShapeItem();
    addItem("b");
    open();
    for (const auto& [tab, index] : {std::pair(0, 0), {0, 1}, {1, 0}}) {
        showTab(tab);
        SCOPED_TRACE(testing::Message() << tab << ' ' << index);
        // Repeats the drop with another call failing each time, with the text set anew before each
        // round.
        test::forEachFailingCall(
            backend, [&] { setBody("a«b»c"); },
            [&] {
                MouseDrag(cell(index)).release();
                clickGhost();
            },
            [&] {
                EXPECT_EQ(body().remove("⚓"), "abc");
                EXPECT_TRUE(standinWord().appearance().screenUpdating);
                EXPECT_TRUE(window->isVisible());
                // Shapes hidden during the work must show again; an empty document passes too.
                EXPECT_TRUE(std::ranges::all_of(shapes(), &standin::Shape::visible));
            });
        // One shape at the end means that the last round got through and that the earlier ones
        // left no copies behind.
        EXPECT_EQ(shapes().size(), 1U);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(ItemDrop, StarterItemsComeOnceAndLeaveDocumentAndClipboardAlone) {
    setBody("a«b»c");
    richtext::clipboard::put({.text = "mine"});
    backend.failMember("Shapes.AddLine");
    EXPECT_THROW(addStarterItems(store.cnDB, session), Failure);
    // A failed attempt must leave the store unused, so that the next call can still add the items.
    EXPECT_TRUE(materials.isUnused());

    backend.reset();
    addStarterItems(store.cnDB, session);
    // The second call finds the store in use and adds nothing, so there are still 8 items and 8
    // entries.
    addStarterItems(store.cnDB, session);
    EXPECT_EQ(stored().size(), 8);
    EXPECT_EQ(savedEntries().size(), 8);
    EXPECT_EQ(bodyWithSelection(), "a«b»c");
    EXPECT_EQ(richtext::clipboard::text(), "mine");
    EXPECT_EQ(standinWord().documents().size(), 1U);

    open();
    for (int index = 0; index < shownCells(); ++index) {
        setBody("|");
        MouseDrag(cell(index)).release();
        clickGhost();
        const QSizeF twips = materials.page("1", {iPageSize}).rows[index].content.twips;
        ASSERT_EQ(shapes().size(), 1U);
        // The box is in points and the stored size in twips, 20 to a point, so the tolerance is
        // one point.
        EXPECT_NEAR(shapes().front()->box.width() * 20, twips.width(), 20);
        EXPECT_NEAR(shapes().front()->box.height() * 20, twips.height(), 20);
    }

    // "Once" applies to each store: a new one is filled although the session has already served
    // another.
    test::TemporaryStore later;
    addStarterItems(later.cnDB, session);
    EXPECT_TRUE(store::Materials(later.cnDB).isUnused());
}

} // namespace
} // namespace velquin::materials
