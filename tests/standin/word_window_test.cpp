#include "standin/word/viewport.h"
#include "standin/word/word_window.h"
#include "word_test.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMessageBox>
#include <QSpinBox>
#include <QTest>

namespace velquin::standin {
namespace {

class WordInItsWindow : public StandinWordTest {
protected:
    WordInItsWindow()
        : StandinWordTest(office::WordSession::Target::ActiveDocument, Office::Windows::Shown) {
        // The members below are already set here, so the window exists; running the events lets it
        // settle before a test asks for places in it.
        QCoreApplication::processEvents();
    }

    /// Where Word says a position is, in the page view.
    QPoint pointOf(int position) const {
        const QRect onScreen = document.activeWindow().getPoint(document.range(position, position));
        // The typed layer answers in device pixels and Qt's events use logical ones, so the ratio
        // is divided out before mapping to the viewport.
        return pages.viewport()->mapFromGlobal(onScreen.center() / pages.devicePixelRatioF());
    }

    void closeAnswering(QMessageBox::StandardButton answer) {
        // Queued before closing, because close() does not return while the question is open. The
        // timer fires in the question's own loop, so the close must be one that asks.
        QTimer::singleShot(0, [answer] {
            qobject_cast<QMessageBox*>(QApplication::activeModalWidget())->button(answer)->click();
        });
        window.close();
        QCoreApplication::processEvents();
    }

    WordWindow& window = dynamic_cast<WordWindow&>(standinWord().display());
    QAbstractScrollArea& pages = *window.findChild<QAbstractScrollArea*>("pageView");
};

TEST_F(WordInItsWindow, ClicksLandWhereWordSaysTheTextIsAndKeysEditThere) {
    setBody("甲乙丙丁\n戊己");
    window.findChild<QSpinBox*>("zoom")->setValue(150);
    EXPECT_EQ(document.activeWindow().view().zoom().percentage(), 150);

    QTest::mouseClick(pages.viewport(), Qt::LeftButton, {}, pointOf(1));
    // With Shift the second click extends the selection from 1 to 3, and the keys then replace it.
    QTest::mouseClick(pages.viewport(), Qt::LeftButton, Qt::ShiftModifier, pointOf(3));
    EXPECT_EQ(bodyWithSelection(), "甲«乙丙»丁\n戊己");
    QTest::keyClicks(&pages, "ab");
    QTest::keyClick(&pages, Qt::Key_Down);
    QTest::keyClick(&pages, Qt::Key_Backspace);
    EXPECT_EQ(bodyWithSelection(), "甲ab丁\n戊|");
}

TEST_F(WordInItsWindow, ShapesAreSelectedAndMovedWithTheMouseWithoutScrolling) {
    const word::Shape line = document.shapes().addLine({100, 100, 200, 100});
    document.shapes().addShape(office::AutoShape::Oval, {100, 150, 60, 60});
    Viewport(standinDocument()).scrollToShare({0, 0.1});
    // Kept to place the clicks, and to show at the end that neither selecting nor dragging has
    // scrolled the view.
    const QTransform toView = Viewport(standinDocument()).pageToView(0);
    const auto at = [&](QPointF onPage) { return toView.map(onPage).toPoint(); };

    QTest::mouseClick(pages.viewport(), Qt::LeftButton, {}, at({150, 101}));
    QTest::mousePress(pages.viewport(), Qt::LeftButton, Qt::ShiftModifier, at({130, 180}));
    QTest::mouseMove(pages.viewport(), at({160, 180}));
    QTest::mouseRelease(pages.viewport(), Qt::LeftButton, {}, at({160, 180}));
    EXPECT_EQ(selection.shapeRange().count(), 2);
    // The line began 100 from the page's edge, which is 10 from the text. Dragged 30 to the right
    // along with the oval, it is at 40.
    EXPECT_NEAR(line.left(), 40, 1);
    EXPECT_EQ(Viewport(standinDocument()).pageToView(0), toView);
}

TEST_F(WordInItsWindow, ClosingAsksAboutAnUnsavedDocumentAndEndsWord) {
    // Saved once beforehand, the document has a path, so that answering with Save needs no file
    // name.
    document.saveAs(folder.file("卷.rtf"), word::SaveFormat::RichText);
    selection.typeText("unsaved");
    closeAnswering(QMessageBox::Cancel);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(body(), "unsaved");

    closeAnswering(QMessageBox::Save);
    EXPECT_TRUE(store::readFile(folder.file("卷.rtf")).contains("unsaved"));
    EXPECT_TRUE(standinOffice.words().empty());
}

} // namespace
} // namespace velquin::standin
