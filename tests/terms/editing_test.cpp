/*
 * Checks how edits, additions, deletions and pastes in the term window reach the database. Typed
 * edits wait for a save, while pastes into a row, additions and deletions are written at once. The
 * tests queue answers for the dialogs, act through the controls, and compare the stored terms,
 * listed by time as "rich text|quick text", with what the rows show. Reading the dialogs' texts
 * also empties them, so each check counts only what came since the last.
 */
#include "richtext/clipboard.h"
#include "richtext/notation.h"
#include "terms/library_fixture.h"
#include "widgets/picture_cell.h"
#include "widgets/rich_box.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace velquin::terms {
namespace {

namespace clipboard = richtext::clipboard;
using test::child;
using enum widgets::Answer;

const QString deleteQuestion = "确实要删除该词条吗？删除后无法恢复！";

class Editing : public Library {
protected:
    bool canSave() const { return child(*window, "cmdSave").isEnabled(); }
    // The position counts from 0 in the order of time, whatever order the window shows.
    QByteArray storedPicture(int position) {
        return store::Terms(data.cnDB).slice(store::TermOrder::Time, position, 1).at(0).JGSPic;
    }
    void add(const QString& text) {
        child<widgets::RichBox>(*window, "rtfAdd").setContent(richtext::fromNotation(text));
        click("cmdEdit_2");
    }
    void remove(int index) {
        QTest::mouseClick(row(index).txtQk, Qt::LeftButton);
        // Put in front because the deletion asks first; an answer queued by the test is then left
        // for the question about unsaved edits.
        dialogs.answers.prepend(Yes);
        click("cmdEdit_1");
    }
};

TEST_F(Editing, SavesTheRowsThatTheUserChangedAlsoOnesReachedByTab) {
    for (const char* term : {"c", "b", "A_{2}O"})
        data.addTerm(term);
    open();
    EXPECT_FALSE(canSave());
    append(0, "!");
    // Row 0 shows A_{2}O, the first by content though added last. Changing its rich text leaves
    // its quick text as it was.
    row(0).txtQk->setFocus();
    QTest::keyClick(row(0).txtQk, Qt::Key_Tab);
    EXPECT_EQ(grid().selectedIndex(), 1);
    // This second Tab arrives in row 1's quick text and selects it whole, so the typing replaces
    // "b".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "o k");

    click("cmdSave");
    EXPECT_EQ(stored(), (QStringList{"c|c", "b|o k", "A_{2}O!|A2O"}));
    EXPECT_FALSE(canSave());
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Editing, WhateverRefillsTheRowsAsksFirstAndSavesToTheEditedTerm) {
    data.addTerms(30, [](int number) { return QString::asprintf("t%02d", 30 - number); });
    const std::pair<const char*, std::function<void()>> moves[] = {
        {"page", [this] { click("cmdPage_2"); }},
        {"order", [this] { choose("cmbSort", 1); }},
        {"add", [this] { add("z"); }},
        {"delete", [this] { remove(5); }},
        {"close", [this] { window->close(); }},
    };
    // What t02 should hold by now. It grows by an x with each Yes: t02 after the first round, t02x
    // after the second, and t02xxxxx at the end.
    QString text = "t02";
    for (const auto& [name, move] : moves) {
        for (const widgets::Answer answer : {No, Yes}) {
            SCOPED_TRACE(name);
            open();
            append(1, "x");
            text += answer == Yes ? "x" : "";
            dialogs.answers = {answer};
            move();
            // Filtered, since the deletion also asks its own question.
            EXPECT_EQ(dialogs.takeTexts().filter("保存所作的修改").size(), 1);
            EXPECT_TRUE(stored().contains(text + "|t02"));
            // No second term may hold an x: the edit must not land on the term that comes into the
            // row after the move.
            EXPECT_LE(stored().filter("x").size(), 1);
            EXPECT_FALSE(canSave());
        }
    }
}

TEST_F(Editing, AnAddedTermIsShownSelectedAtTheEndOfTime) {
    addNumberedTerms(data, 8);
    open();
    click("cmdEdit_0");
    clipboard::putPicture(samplePicture());
    chooseItem(child(*window, "imgAdd"), "m_addPastePic");
    // Blanks alone, the wide one included, are no content. The refusal keeps the pasted picture,
    // which the next addition takes along.
    add(" \u3000\t");
    EXPECT_EQ(dialogs.takeTexts(), QStringList{"没有内容可以添加！"});

    add("CO_{2} 气");
    EXPECT_EQ(stored().last(), "CO_{2} 气|CO2气");
    EXPECT_FALSE(storedPicture(8).isEmpty());
    // The ninth term still fits on the first page, in its last row.
    EXPECT_EQ(grid().selectedIndex(), 8);
    EXPECT_EQ(child<QLineEdit>(*window, "txtAdd").text(), "");

    // The form was emptied by the last addition, so this term gets no picture. As the tenth it
    // opens page 2.
    add("a");
    EXPECT_TRUE(storedPicture(9).isEmpty());
    EXPECT_EQ(place(), "第2页/2 按时间排序");
    EXPECT_EQ(shown(), "a");
}

TEST_F(Editing, ADeletionKeepsThePlaceAsFarAsItCan) {
    addNumberedTerms(data, 12);
    open();
    // The No leaves the term in place, so only the second of the two questions removes one.
    dialogs.answers = {No};
    click("cmdEdit_1");
    remove(3);
    EXPECT_EQ(dialogs.takeTexts(), QStringList(2, deleteQuestion));
    EXPECT_EQ(shown(), "t01 t02 t03 t05 t06 t07 t08 t09 t10");
    EXPECT_EQ(grid().selectedIndex(), 3);

    // Eleven terms are left, so the last page holds t11 and t12, and the edit is made on t12,
    // which is deleted next.
    click("cmdPage_3");
    append(1, "an edit that goes with its term, unasked");
    remove(1);
    EXPECT_EQ(grid().selectedIndex(), 0);
    // Removes the only term of page 2, so the window has to fall back to page 1.
    remove(0);
    EXPECT_EQ(place(), "第1页/1 按内容排序");

    for (int left = 9; left > 0; --left)
        remove(0);
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(row(0).txtQk->text(), "");
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(Editing, PastesAreStoredAtOnceButAnEmptyClipboardChangesNothing) {
    data.addTerm("a");
    data.addTerm("b", samplePicture());
    open();
    clipboard::clear();
    // With nothing on the clipboard the items must keep both the text and the picture that the row
    // has.
    chooseItem(*row(1).rtfTxtVis, "m_RtfPaste");
    chooseItem(*row(1).imgJGSpic, "m_PicPaste");
    EXPECT_EQ(stored().last(), "b|b");
    EXPECT_EQ(storedPicture(1), samplePicture());
    EXPECT_FALSE(canSave());

    clipboard::putRichText(richtext::fromNotation(u"Fe^{3+} 离子"));
    chooseItem(*row(1).rtfTxtVis, "m_RtfPaste");
    EXPECT_EQ(stored(), (QStringList{"a|a", "Fe^{3+} 离子|Fe3+离子"}));
    EXPECT_EQ(row(1).txtQk->text(), "Fe3+离子");
    // The paste is already stored, yet it enables cmdSave without leaving an edit; the click then
    // only disables the button again.
    EXPECT_TRUE(canSave());
    EXPECT_TRUE(grid().edits().isEmpty());
    click("cmdSave");
    EXPECT_FALSE(canSave());
    EXPECT_EQ(stored().last(), "Fe^{3+} 离子|Fe3+离子");

    clipboard::putPicture(samplePicture());
    chooseItem(*row(0).imgJGSpic, "m_PicPaste");
    // Answers are taken from the front: No keeps the picture of row 0, Yes deletes that of row 1.
    dialogs.answers = {No, Yes};
    chooseItem(*row(0).imgJGSpic, "m_delJgs");
    chooseItem(*row(1).imgJGSpic, "m_delJgs");
    EXPECT_FALSE(storedPicture(0).isEmpty());
    EXPECT_TRUE(storedPicture(1).isEmpty());
    EXPECT_TRUE(grid().edits().isEmpty());
}

TEST_F(Editing, AFailedWriteIsReportedAndLosesNothing) {
    addNumberedTerms(data, 10);
    open();
    const QStringList before = stored();
    const QString rows = shown();
    data.refuseWrites();
    const auto failures = [this] { return dialogs.takeTexts().filter("无法写入").size(); };

    // A deletion, an addition and a paste each fail once. The rows stay as they were, and the text
    // to be added stays in its box for another try.
    remove(2);
    add("new");
    clipboard::putRichText(richtext::RichText(u"pasted"));
    chooseItem(*row(0).rtfTxtVis, "m_RtfPaste");
    EXPECT_EQ(failures(), 3);
    EXPECT_EQ(shown(), rows);
    EXPECT_FALSE(canSave());
    EXPECT_EQ(child<widgets::RichBox>(*window, "rtfAdd").toPlainText(), "new");

    append(0, "x");
    // Each of the three moves asks anew and is told to save. As the save fails, the page, the
    // order and the window must stay, or the edit would be lost.
    dialogs.answers = {Yes, Yes, Yes};
    click("cmdPage_2");
    choose("cmbSort", 1);
    EXPECT_FALSE(window->close());
    EXPECT_EQ(failures(), 3);
    EXPECT_EQ(place(), "第1页/2 按内容排序");
    EXPECT_EQ(stored(), before);

    data.refuseWrites(false);
    // The same edit, kept through the failures, can now be saved without typing it again.
    click("cmdSave");
    EXPECT_EQ(stored().first(), "t01x|t01");
}

} // namespace
} // namespace velquin::terms
