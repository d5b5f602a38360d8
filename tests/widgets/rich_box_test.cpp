/*
 * Checks the rich text box through its content, written in a short notation where `_{}` lowers and
 * `^{}` raises. Content goes in by program calls or by simulated keys, and the tests compare how
 * the two differ in undo, in signals and in clipboard use. Cut and paste go through the real
 * clipboard, so its content outlasts a single test.
 */
#include "richtext/clipboard.h"
#include "richtext/notation.h"
#include "richtext/picture.h"
#include "support/printers.h"
#include "widgets/rich_box.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace velquin::widgets {
namespace {

using richtext::fromNotation;
using richtext::RichText;

class RichBoxTest : public testing::Test {
protected:
    QString shown() const { return richtext::toNotation(box.content()); }
    void pressControl(Qt::Key key) { QTest::keyClick(&box, key, Qt::ControlModifier); }

    RichBox box{"box"};
};

TEST_F(RichBoxTest, GivesBackWhatItWasGiven) {
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const RichText text = fromNotation(u"SO_{4}^{2-}\n硫酸根") +
                          RichText(richtext::Picture{richtext::encodePng(image), {6, 3}});
    box.setContent(text);
    EXPECT_EQ(box.content(), text);
    // The second argument is a length. One that reaches past the end selects up to the end, here
    // the same as `mid(2)`.
    box.select(2, 99);
    EXPECT_EQ(box.selectedContent(), text.mid(2));
}

TEST_F(RichBoxTest, AReplacementIsOneStepToUndoAndNewContentNone) {
    box.setContent(fromNotation(u"a+b"));
    box.select(1, 1);
    box.replaceSelection(fromNotation(u"_{1}x^{2}"));
    EXPECT_EQ(shown(), "a_{1}x^{2}b");
    // The cursor ends up behind the inserted text: "a", "1", "x" and "2" make four characters, as
    // script marks take no position.
    EXPECT_EQ(box.selectionStart(), 4);
    box.undo();
    EXPECT_EQ(shown(), "a+b");
    // Setting content leaves nothing to undo, so a second undo must not empty the box.
    box.undo();
    EXPECT_EQ(shown(), "a+b");
}

TEST_F(RichBoxTest, OnlyTheUsersChangesCountAsEdits) {
    const QSignalSpy edits(&box, &RichBox::edited);
    const QSignalSpy changes(&box, &RichBox::textChanged);
    box.setContent(fromNotation(u"x^{2}"));
    box.replaceContent(fromNotation(u"y^{2}"));
    box.setContent({});
    box.show();
    QCoreApplication::processEvents();
    // The three changes by program do emit `textChanged`, which shows that `edited` stays away by
    // design of the box and not for lack of changes.
    EXPECT_EQ(changes.size(), 3);
    EXPECT_EQ(edits.size(), 0);

    QTest::keyClicks(&box, "z");
    EXPECT_EQ(edits.size(), 1);
    EXPECT_EQ(shown(), "z");
}

TEST_F(RichBoxTest, CutAndPasteKeepScriptsAndAnEmptyClipboardWipesNothing) {
    box.setContent(fromNotation(u"H_{2}O"));
    box.select(0, 2);
    pressControl(Qt::Key_X);
    // After the cut only "O" is left, and the cursor goes behind it so that the paste reverses the
    // order.
    box.select(1);
    pressControl(Qt::Key_V);
    EXPECT_EQ(shown(), "OH_{2}");

    richtext::clipboard::clear();
    // With everything selected, a paste of nothing would delete the text if it still replaced the
    // selection.
    box.selectAll();
    pressControl(Qt::Key_V);
    box.setReadOnly(true);
    pressControl(Qt::Key_X);
    EXPECT_EQ(shown(), "OH_{2}");
}

TEST_F(RichBoxTest, ASingleLineStaysOne) {
    box.makeSingleLine();
    richtext::clipboard::put({.text = "a\nb\n"});
    pressControl(Qt::Key_V);
    QTest::keyClick(&box, Qt::Key_Return);
    // The inner line break has become a space, the one at the end is dropped, and Return adds
    // nothing.
    EXPECT_EQ(shown(), "a b");
}

} // namespace
} // namespace velquin::widgets
