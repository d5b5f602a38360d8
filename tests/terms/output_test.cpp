/*
 * Exercises the ways a term leaves the library window: a double click on its text or shortcut, and
 * a drag of its picture. The fixture stores CO_{2} without a picture in row 0 and H_{2}O with one
 * in row 1, then puts the caret between a and b so that the result shows where the term landed.
 * The failure tests repeat an action with one backend call failing at a time and check the
 * document after each run.
 */
#include "richtext/notation.h"
#include "store/connection.h"
#include "support/shape_view.h"
#include "terms/library_fixture.h"
#include "widgets/messages.h"
#include "widgets/picture_cell.h"
#include "widgets/rich_box.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace velquin::terms {
namespace {

class Output : public Library {
protected:
    Output() {
        data.addTerm("CO_{2}");
        data.addTerm("H_{2}O", samplePicture());
        open();
        setBody("a|b");
    }

    void doubleClick(int index) {
        QTest::mouseDClick(row(index).rtfTxtVis->viewport(), Qt::LeftButton);
    }
    void dragPicture(int index) {
        test::MouseDrag(*row(index).imgJGSpic).moveTo({400, 400}).release();
    }
};

TEST_F(Output, ADoubleClickOnEitherBoxWritesTheTermAsItStands) {
    doubleClick(1);
    EXPECT_EQ(grid().selectedIndex(), 1);
    append(0, "3");
    // The 3 just typed goes along, inside the subscript it follows, so what is written is the
    // present content of the text box.
    QTest::mouseDClick(row(0).txtQk, Qt::LeftButton);
    EXPECT_EQ(bodyWithSelection(), "aH_{2}OCO_{23}|b");
}

TEST_F(Output, AnotherTargetGetsTheClickedBoxAsItStandsAndNothingOfABlankRow) {
    struct : TermTarget {
        void putTerm(const richtext::RichText& term) override { put << richtext::toNotation(term); }
        void putShortcut(const QString& shortcut, const richtext::RichText& term) override {
            put << shortcut + '|' + richtext::toNotation(term);
        }
        QStringList put;
    } target;
    const auto openOn = [&] {
        window = std::make_unique<frmTh>(data.cnDB, target, dropTarget, "", nullptr);
    };
    openOn();
    doubleClick(1);
    QTest::keyClick(row(0).txtQk, Qt::Key_End);
    QTest::keyClicks(row(0).txtQk, "x");
    QTest::mouseDClick(row(0).txtQk, Qt::LeftButton);
    EXPECT_EQ(target.put, (QStringList{"H_{2}O", "CO2x|CO_{2}"}));

    data.cnDB.own().execute({"DELETE FROM yuansu"});
    openOn();
    doubleClick(0);
    QTest::mouseDClick(row(0).txtQk, Qt::LeftButton);
    EXPECT_EQ(target.put.size(), 2);
    // `target` is local and dies at the end of this test, before the fixture's members do, so the
    // window that refers to it must go first.
    window.reset();
}

TEST_F(Output, AnEarlierTermIsNotWrittenInPlaceOfOneThatCannotBeSaved) {
    doubleClick(0);
    const QString scratch = folder.writeScratch(store::Scratch::RichText, {});
    // A folder in place of the scratch file makes the next save fail; CO_{2} from the first double
    // click must not be written again.
    ASSERT_TRUE(QFile::remove(scratch) && QDir().mkdir(scratch));
    doubleClick(1);
    EXPECT_EQ(bodyWithSelection(), "aCO_{2}|b");
}

TEST_F(Output, WhicheverCallFailsTheTermIsWrittenWholeOrNotAtAll) {
    doubleClick(0);
    const int runs = test::forEachFailingCall(
        backend, [&] { setBody("a|b"); }, [&] { doubleClick(1); },
        [&] { EXPECT_TRUE(body() == "ab" || body() == "aH_{2}Ob") << body().toStdString(); });
    EXPECT_GT(runs, 5);
    EXPECT_EQ(body(), "aH_{2}Ob");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Output, WhicheverCallFailsADragLeavesTheTextAndNothingInvisible) {
    const int runs = test::forEachFailingCall(
        backend, [&] { setBody("a«b»c"); }, [&] { dragPicture(1); },
        [&] {
            // A failed drag may or may not leave the picture behind, so its marks are taken out
            // and only the letters have to match.
            EXPECT_EQ(body().remove("⚓").remove("▣"), "abc");
            for (const auto& shape : test::shapesOnPage(standinDocument()))
                EXPECT_TRUE(shape->visible);
            EXPECT_FALSE(test::shownWindow("frmInPic"));
        });
    EXPECT_GT(runs, 15);
    EXPECT_EQ(test::shapesOnPage(standinDocument()).size(), 1);
}

TEST_F(Output, WithoutADocumentOnlyADragOfAPictureComplains) {
    closeDocuments();
    const QSignalSpy lineWanted(window.get(), &frmTh::lineWanted);
    // The double click gives up without a message, and so does the drag, as row 0 has no picture
    // to carry.
    doubleClick(0);
    dragPicture(0);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    dragPicture(1);
    EXPECT_EQ(dialogs.takeTexts(), QStringList{widgets::noDocumentText});
    EXPECT_EQ(lineWanted.size(), 1);
}

} // namespace
} // namespace velquin::terms
