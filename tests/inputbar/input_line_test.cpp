#include "inputbar/candidate_list.h"
#include "inputbar/line_fixture.h"
#include "richtext/clipboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

namespace velquin::inputbar {
namespace {

struct InputLineTest : testing::Test, LineRig {
    // A preedit text alone leaves the composition open, while a commit with an empty preedit ends
    // it. The event is delivered before the call returns.
    void compose(const QString& preedit, const QString& commit = {}) {
        QInputMethodEvent event(preedit, {});
        event.setCommitString(commit);
        QApplication::sendEvent(&line, &event);
    }
};

// Notes each call as a word with a blank behind it, so that one string shows the kind, number and
// order of the calls.
struct Candidates : CandidateList {
    void turnPage(Direction direction) override {
        moves += direction == Direction::Back ? "previous " : "next ";
    }
    void moveHighlight(Direction direction) override {
        moves += direction == Direction::Back ? "left " : "right ";
    }
    richtext::RichText highlightedTerm() const override { return term; }

    QString moves;
    richtext::RichText term;
};

// A digit after a letter becomes a subscript, while the 2 at the start or after "=" stays as it
// is. Enter resets the script along with the line.
TEST_F(InputLineTest, EnterWritesTheLineAndStartsTheNextInNormalScript) {
    type(u"2H2+O2=2H2O«Up»x«Return»");
    EXPECT_EQ(bodyWithSelection(), "2H_{2}+O_{2}=2H_{2}O^{x}|");
    EXPECT_EQ(hint, "");
    type(u"«Down»«Enter»");
    EXPECT_EQ(hint, " 提示： 正常状态！") << "an empty line ends the script too";
    type(u"y");
    // The second Enter, on an empty line, has written a line break into the document.
    EXPECT_EQ(body(), "2H_{2}+O_{2}=2H_{2}O^{x}\n");
    EXPECT_EQ(lineText(), "y");
}

// The l is not inserted but turns the 3+ before it into a charge. One undo takes back that change
// alone, and cutting and pasting keeps the scripts.
TEST_F(InputLineTest, EditsLikeAnyBox) {
    type(u"Mg(OH)2«Home»2«End»+Fe3+l");
    EXPECT_EQ(lineText(), "2Mg(OH)_{2}+Fe^{3+}");
    type(u"«Ctrl+Z»");
    EXPECT_EQ(lineText(), "2Mg(OH)_{2}+Fe_{3}+");
    type(u"«Ctrl+A»«Ctrl+X»a«Ctrl+A»2«Ctrl+V»");
    EXPECT_EQ(lineText(), "22Mg(OH)_{2}+Fe_{3}+");
}

// One undo brings back both characters taken by successive backspaces. With a selection, Right
// goes to its end and no further, so the x lands behind the b.
TEST_F(InputLineTest, TakesAwayAndStepsOverAsAnyBoxDoes) {
    const QList<std::pair<QString, QString>> cases{
        {"abcd«Backspace»«Backspace»«Ctrl+Z»", "abcd|"},
        {"abc«Shift+Left»«Shift+Left»«Backspace»", "a|"},
        {"abc«Left»«Shift+Left»«Right»x", "abx|c"},
        {"abc«Home»«Shift+Right»«Backspace»", "|bc"},
    };
    for (const auto& [keys, written] : cases) {
        line.setContent({});
        type(keys);
        const richtext::RichText text = line.content();
        // Builds the text with a | at the start of the selection, in the form the cases are
        // written in.
        EXPECT_EQ(richtext::toNotation(text.mid(0, line.selectionStart())) + "|" +
                      richtext::toNotation(text.mid(line.selectionStart())),
                  written)
            << keys.toStdString();
    }
}

// One step left puts the caret behind the subscript 2, and the n joins it. Stepping right over the
// H returns to normal script.
TEST_F(InputLineTest, TypingGoesOnInTheScriptThatTheCaretIsMovedBehind) {
    type(u"C2H«Left»");
    EXPECT_EQ(hint, " 提示： 下标状态！");
    type(u"n«Right»x");
    EXPECT_EQ(hint, " 提示： 正常状态！");
    EXPECT_EQ(lineText(), "C_{2n}Hx");
}

TEST_F(InputLineTest, ListsTheQuickTextsWhileControlIsHeld) {
    line.showHint("before");
    QTest::keyPress(&line, Qt::Key_Control);
    EXPECT_TRUE(hint.contains("4 ⇌"));
    QTest::keyRelease(&line, Qt::Key_Control);
    EXPECT_EQ(hint, "before");
}

// The Return pressed during composition belongs to the input method, so its release must not
// write. The second release stands for an Enter whose press went to a dialog.
TEST_F(InputLineTest, AnEnterMeantForTheInputMethodOrADialogWritesNothing) {
    type(u"H2");
    compose("qi");
    QTest::keyPress(&line, Qt::Key_Return);
    compose({}, "气");
    QTest::keyRelease(&line, Qt::Key_Return);
    QTest::keyRelease(&line, Qt::Key_Return);
    EXPECT_EQ(lineText(), "H_{2}气");
    EXPECT_EQ(body(), "");
}

TEST_F(InputLineTest, BackspaceDeletesInTheDocumentUnlessItIsHeldFromTheLine) {
    setBody("abc");
    type(u"xy");
    QTest::keyPress(&line, Qt::Key_Backspace);
    // The last argument marks the events as repeats of a held key. The first two deletions empty
    // the line and the other four must not go on into the document; only a new press does.
    for (int repeat = 0; repeat < 5; ++repeat)
        QTest::simulateEvent(&line, true, Qt::Key_Backspace, {}, {}, true);
    EXPECT_EQ(lineText(), "");
    EXPECT_EQ(body(), "abc");
    type(u"«Backspace»");
    EXPECT_EQ(body(), "ab");
}

// The text is pasted before the blank and worked through as if typed, which makes the scripts. The
// line break at its end is dropped, and one undo removes the whole paste.
TEST_F(InputLineTest, ReplaysThePasteInMidLineAsOneStep) {
    richtext::clipboard::put({.text = "浓H2SO4\n"});
    line.setContent(richtext::RichText(u"a+ "));
    line.select(2);
    line.pasteAndReplay();
    EXPECT_EQ(lineText(), "a+浓H_{2}SO_{4} ");
    line.undo();
    EXPECT_EQ(lineText(), "a+ ");
}

TEST_F(InputLineTest, DrivesTheCandidateListWhileThereIsOne) {
    const QString keys = "«PgUp»«PgDown»«Ctrl+Return»«Alt+Return»«Ctrl+Alt+Return»";
    Candidates candidates;
    // Without a list the same keys do nothing here, so the moves below come from the second round
    // alone.
    type("a" + keys);
    line.setCandidateList(&candidates);
    type(keys);
    // Control with Return goes right and Alt with Return left. With both held, Alt decides.
    EXPECT_EQ(candidates.moves, "previous next right left left ");
    EXPECT_EQ(body(), "");

    // While the highlighted term is empty, Return writes the line itself. Once there is a term, it
    // is written in place of the typed h.
    type(u"«Return»h");
    candidates.term = richtext::fromNotation(u"H_{2}O");
    type(u"«Return»");
    EXPECT_EQ(body(), "aH_{2}O");
}

// Moving the caret to the start before Enter makes no difference to NH4+, as the end of the line
// counts and not the caret. In x=5+ no formula precedes the sign, so it stays. A candidate is
// written exactly as it was stored.
TEST_F(InputLineTest, EnterMakesAChargeOfASignAfterAFormulaAtTheEndButNotOfACandidate) {
    type(u"H2SO4=2H++SO42-«Return»NH4+«Home»«Return»x=5+«Return»");
    EXPECT_EQ(body(), "H_{2}SO_{4}=2H^{+}+SO_{4}^{2-}NH_{4}^{+}x=5+");

    Candidates candidates;
    candidates.term = richtext::fromNotation(u"Na+");
    line.setCandidateList(&candidates);
    setBody("");
    type(u"Na+«Return»");
    EXPECT_EQ(body(), "Na+");
}

TEST_F(InputLineTest, TheMenuKeyTogglesFullScreen) {
    const word::View view = session.activeDocument().activeWindow().view();
    type(u"«Menu»");
    EXPECT_TRUE(view.fullScreen());
    type(u"«Menu»");
    EXPECT_FALSE(view.fullScreen());
}

// The keys that need a document report its absence, and the typed formula stays in the line so
// that it can be entered later.
TEST_F(InputLineTest, WithoutADocumentItSaysSoAndKeepsTheLine) {
    closeDocuments();
    type(u"«Return»«Menu»«Backspace»H2«Return»");
    EXPECT_EQ(dialogs.takeTexts(), QStringList(3, "无法输入，请打开要输入的文档！"));
    EXPECT_EQ(lineText(), "H_{2}");
}

} // namespace
} // namespace velquin::inputbar
