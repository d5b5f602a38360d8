/*
 * Drops items from the toolbox and the library onto a scrolled document of 300 lines, and checks
 * that the view stays put and that the new shape lies where the ghost was. The setup stores a
 * picture term, starts the program with the office window shown, and types the lines through that
 * window. The test then runs each kind of item over ten places, once with the caret out of view
 * and once in view. Positions are compared on the screen, so page coordinates are first converted
 * to logical pixels.
 */
#include "app/running_program.h"
#include "inputbar/input_line.h"
#include "richtext/picture.h"
#include "standin/word/application.h"
#include "standin/word/drawing_layer.h"
#include "standin/word/selection.h"
#include "standin/word/viewport.h"
#include "store/database.h"
#include "store/terms.h"
#include "support/printers.h"
#include "widgets/units.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <set>

namespace velquin::app {
namespace {

using test::child;
using test::MouseDrag;
using test::shownWindow;

/// The program with the toolbox open, before a long exam paper in Word's window.
class LongDocument : public test::ProgramTest {
protected:
    LongDocument() : ProgramTest(documentEdition(), standin::Office::Windows::Shown) {}

    void SetUp() override {
        {
            QImage image(30, 20, QImage::Format_RGB32);
            image.fill(Qt::red);
            store::Database cnDB(folder);
            store::Terms(cnDB).add({richtext::RichText(u"zz甲"), richtext::encodePng(image), {}});
        }
        // Word's window comes up after the bar, and may take the keyboard from it.
        program = std::make_unique<Program>(edition, backend, folder);
        ASSERT_TRUE(program->start([](const QString&) { return QString(); }));
        click("m_xkIME");
        ASSERT_TRUE(shownWindow("frmTools"));
        // The window appears some time after the start, and the typing below needs its page view
        // to exist.
        ASSERT_TRUE(QTest::qWaitFor([] { return shownWindow("standinWord"); }));
        for (int line = 1; line <= 300; ++line) {
            QTest::keyClicks(&pages(), QString("Line %1").arg(line));
            QTest::keyClick(&pages(), Qt::Key_Return);
        }
    }

    static QWidget& toolbox() { return *shownWindow("frmTools"); }
    static QAbstractScrollArea& pages() {
        return child<QAbstractScrollArea>(*shownWindow("standinWord"), "pageView");
    }
    standin::Document& document() const { return standinOffice.words().at(0)->activeDocument(); }
    /// How far down the pages the view is, in pixels.
    double scrolled() const { return standin::Viewport(document()).scrolled().y(); }
    // A set keeps the pointers sorted, which std::ranges::set_difference needs from both of its
    // inputs.
    std::set<standin::ShapePtr> shapes() const {
        const standin::ShapeList all = document().drawing().shapes();
        return {all.begin(), all.end()};
    }
    /// Where the corner of a shape is on the screen, in logical pixels.
    QPointF onScreen(const standin::Shape& shape, QPointF fromCorner) const {
        const standin::Viewport view(document());
        const int page = document().drawing().pageOf(shape);
        // Maps a point on the page, in points, to the view in device pixels. Adding the view's
        // position and dividing by the pixel ratio gives logical pixels, as widget geometry uses:
        // at a ratio of 2, pixel 600 becomes 300. The offset is subtracted, so {-2, 0} moves the
        // compared point 2 points to the right of the box.
        const QPointF pixels = view.pageToView(page).map(shape.box.topLeft() - fromCorner);
        return (pixels + view.place().view.topLeft()) / pages().devicePixelRatioF();
    }

    /// Goes to the start with Ctrl+Home, and scrolls some pages down with the wheel.
    static void scrollAwayFromTheStart() {
        // This takes the caret to the start, and the wheel then moves the view without it. The
        // caret ends up out of sight, which is the state that the first half of the test needs.
        QTest::keyClick(&pages(), Qt::Key_Home, Qt::ControlModifier);
        QTest::qWait(20);
        QWidget& view = *pages().viewport();
        for (int click = 0; click < 23; ++click) {
            const QPointF middle = view.rect().center();
            // An angle of 120 is one notch of a usual wheel, and a negative one scrolls down.
            QWheelEvent wheel(middle, view.mapToGlobal(middle), {}, {0, -120}, Qt::NoButton, {},
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(&view, &wheel);
        }
        QTest::qWait(20);
    }

    /// Ten places over the page, in two rows.
    static std::vector<QPoint> places() {
        const QWidget& view = *pages().viewport();
        std::vector<QPoint> all;
        for (const int row : {2, 3}) {
            for (int column = 0; column < 5; ++column)
                all.push_back(view.mapToGlobal(
                    QPoint(view.width() * (2 + column) / 8, view.height() * row / 5)));
        }
        return all;
    }
};

/// Lets a ghost that follows the cursor catch up with it at `place`, and drops it there. Returns
/// where its corner was.
QPoint dropFollowing(const QString& ghostName, QPoint place) {
    QCursor::setPos(place);
    QWidget* ghost = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // Looked up at every poll, as the ghost may not be there yet when the waiting begins.
        ghost = shownWindow(ghostName);
        return ghost && ghost->geometry().contains(place);
    }));
    // EXPECT does not stop the function, so a ghost that never came has to be caught before it is
    // used.
    if (!ghost)
        return {};
    // Read before the release, because the drop may close or move the ghost.
    const QPoint corner = ghost->geometry().topLeft();
    MouseDrag(*ghost, place).release();
    return corner;
}

TEST_F(LongDocument, ADropLeavesTheViewAndLandsUnderItsGhostWhereverTheCaretIs) {
    struct Kind {
        const char* name;
        std::function<void()> prepare;
        /// Drops the item at a place, and returns where its ghost's corner was.
        std::function<QPoint(QPoint)> dropAt;
        QPointF boxFromCorner; ///< In points.
    };
    auto& sTab = child<QTabWidget>(toolbox(), "sTab");
    const Kind kinds[] = {
        {"dynamic label",
         [&] {
             sTab.setCurrentIndex(0);
             // The label is picked up once here but dropped at ten places, so its ghost has to be
             // available again after each drop. The character and the library item are picked up
             // anew for every place.
             QTest::mouseClick(&child(toolbox(), "cmdDTZF_0"), Qt::LeftButton);
         },
         [](QPoint place) { return dropFollowing("frmInTxt", place); },
         {-2, 0}},
        {"palette character",
         [&] { sTab.setCurrentIndex(0); },
         [](QPoint place) {
             QTest::mouseClick(&child(toolbox(), "lblZF_0"), Qt::LeftButton);
             return dropFollowing("frmInTxt", place);
         },
         {-2, 0}},
        {"library item",
         [this] { click("cmdTool_2"); },
         [](QPoint place) {
             MouseDrag(child(*shownWindow("frmPic"), "img_0")).release();
             return dropFollowing("frmInPic", place);
         },
         {}},
        {"term picture",
         [&] {
             sTab.setCurrentIndex(2);
             // This preparation runs once for each caret position. Typing again would make the
             // line "zzzz", and a second click would switch the pictures off.
             if (bar().line().content().plainText() != "zz")
                 type(u"zz");
             auto& pictures = child<QAbstractButton>(toolbox(), "chkPic");
             if (!pictures.isChecked())
                 pictures.click();
         },
         [](QPoint place) {
             MouseDrag drag(child(toolbox(), "imgJGSpic_0"));
             drag.moveTo(place);
             // This ghost exists during the drag itself, so its corner is read between the move
             // and the release. The other kinds are picked up first and then follow the cursor.
             const QWidget* ghost = shownWindow("frmInPicTools");
             const QPoint corner = ghost ? ghost->geometry().topLeft() : QPoint();
             drag.release();
             return corner;
         },
         {}},
    };
    for (const bool caretInView : {false, true}) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(testing::Message()
                         << kind.name << (caretInView ? ", caret in view" : ", caret away"));
            scrollAwayFromTheStart();
            if (caretInView)
                QTest::mouseClick(pages().viewport(), Qt::LeftButton, {}, {300, 100});
            {
                // Confirms the precondition: the caret's rectangle overlaps the height of the view
                // exactly when it should. Otherwise both halves could test the same situation
                // without anyone noticing.
                const standin::Viewport view(document());
                const standin::Selection& caret = document().selection();
                const QRectF shown = view.rectangleOf(*caret.story(), caret.span());
                ASSERT_EQ(shown.bottom() > 0 && shown.top() < view.place().view.height(),
                          caretInView);
            }
            kind.prepare();
            for (const QPoint place : places()) {
                const double before = scrolled();
                const auto shapesBefore = shapes();
                const QPoint corner = kind.dropAt(place);
                // Compared exactly, since even a small scroll would mean that the drop had moved
                // the view.
                EXPECT_EQ(scrolled(), before) << "after the drop at " << place;
                std::vector<standin::ShapePtr> added;
                // Leaves the shapes that this drop has added, whatever the earlier drops put on
                // the pages.
                std::ranges::set_difference(shapes(), shapesBefore, std::back_inserter(added));
                // Without a new shape the loop below would check nothing and pass.
                ASSERT_FALSE(added.empty()) << "at " << place;
                for (const standin::ShapePtr& shape : added)
                    EXPECT_LT(QLineF(onScreen(*shape, kind.boxFromCorner), corner).length(), 2)
                        << "at " << place << ", the ghost's corner at " << corner;
            }
        }
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

} // namespace
} // namespace velquin::app
