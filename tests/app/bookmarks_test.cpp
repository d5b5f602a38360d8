/*
 * Checks how typed text becomes a web address, and how the bookmark window edits, opens and
 * imports its rows. The first test calls the conversion directly, while the others work the real
 * window through its widgets' object names, with a temporary store behind it and scripted dialogs
 * in front. Results are read back from the list rows, from what the dialogs recorded, and from a
 * count of the calls to the window's callback.
 */
#include "app/bookmark_window.h"
#include "app/web_address.h"
#include "support/printers.h"
#include "support/scripted_dialogs.h"
#include "support/temporary_store.h"
#include "support/window_input.h"
#include "widgets/window_helpers.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTreeWidget>

#include <gmock/gmock.h>

namespace velquin::app {
namespace {

using test::child;
using testing::ElementsAre;
using widgets::Answer;

TEST(WebAddress, IsNothingThatTheDesktopWouldRun) {
    const std::pair<QString, QString> cases[]{
        {" https://example.org/a?b=1 ", "https://example.org/a?b=1"},
        {"www.example.org:8080/化学", "http://www.example.org:8080/化学"},
        {"calc.exe", "http://calc.exe"},
        {"", ""},
        {"http://", ""},
        {"file:///C:/Windows/calc.exe", ""},
        {R"(C:\Windows\calc.exe)", ""},
        {R"(\\example.org\share\a.exe)", ""},
        {"javascript:alert(1)", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(webAddress(text).value_or(QUrl()).toString(), expected) << text.toStdString();
}

class BookmarkWindow : public testing::Test {
protected:
    void click(const char* name) const { child<QAbstractButton>(window, name).click(); }
    void enter(const QString& title, const QString& address, const char* button) const {
        child<QLineEdit>(window, "txtTitle").setText(title);
        child<QLineEdit>(window, "txtUrl").setText(address);
        click(button);
    }
    void select(int row) const { list.setCurrentItem(list.topLevelItem(row)); }
    QStringList rows() const {
        QStringList texts;
        for (QTreeWidgetItemIterator item(&list); *item; ++item)
            texts << (*item)->text(0) + ' ' + (*item)->text(1);
        return texts;
    }

    test::TemporaryStore store;
    test::ScriptedDialogs dialogs;
    int closings = 0;
    // The callback counts its calls and returns true each time, since the count is at least 1 by
    // then. The window must follow the store and the dialogs, and the list reference must follow
    // the window it points into.
    frmUrl window{store.cnDB, [this] { return ++closings > 0; }};
    QTreeWidget& list = child<QTreeWidget>(window, "lstUrl");
};

TEST_F(BookmarkWindow, AddsChangesOpensAndDeletes) {
    enter("题库", "a.example.org", "cmdAdd");
    enter("", "https://b.example.org", "cmdAdd");
    enter("程序", "file:///bin/sh", "cmdAdd");
    // One message for three entries: the file address is turned away, while the entry without a
    // title is kept and shows its host as the title.
    EXPECT_EQ(dialogs.takeTexts().size(), 1);
    select(0);
    enter("试题", "c.example.org", "cmdChange");
    click("cmdOpen");
    EXPECT_THAT(dialogs.opened, ElementsAre(QUrl("http://c.example.org")));

    // The first deletion is answered with No and must leave both rows; the second removes the
    // selected one.
    dialogs.answers = {Answer::No, Answer::Yes};
    click("cmdDelete");
    EXPECT_THAT(rows(),
                ElementsAre("试题 http://c.example.org", "b.example.org https://b.example.org"));
    click("cmdDelete");
    EXPECT_THAT(rows(), ElementsAre("b.example.org https://b.example.org"));
}

TEST_F(BookmarkWindow, OpensInTheMiddleOfTheScreen) {
    EXPECT_LE((window.geometry().center() - widgets::workArea(window).center()).manhattanLength(),
              1);
}

TEST_F(BookmarkWindow, ImportsAfterAskingAndOpensOnlyWebAddresses) {
    test::TemporaryStore colleague;
    store::Bookmarks(colleague.cnDB).add("陷阱", "file:///bin/sh");
    dialogs.answers = {Answer::No, Answer::Yes, Answer::Yes};
    // The first click is declined and must not reach the callback. The two confirmed ones call it
    // once each, although the first of them picks a file that is no database.
    dialogs.files = {store.folder.writeScratch(store::Scratch::RichText, "no database"),
                     colleague.databaseFile()};

    click("cmdImport");
    EXPECT_EQ(closings, 0);
    click("cmdImport");
    EXPECT_TRUE(dialogs.takeTexts().last().startsWith("无法导入数据！"));
    click("cmdImport");
    EXPECT_EQ(closings, 2);
    // Importing keeps the colleague's file address as it is; the refusal comes when the row is
    // opened, so nothing may be recorded there.
    EXPECT_THAT(rows(), ElementsAre("陷阱 file:///bin/sh"));

    select(0);
    click("cmdOpen");
    EXPECT_THAT(dialogs.opened, ElementsAre());
}

} // namespace
} // namespace velquin::app
