/*
 * Follows the user's terms through the windows that show them: the library, the candidate list and
 * the toolbox. An import puts a colleague's database in use until the library closes, after which
 * the own terms count again. The fixture's helpers fetch the library anew on each call, because an
 * import can close it and a restart replaces it.
 */
#include "app/running_program.h"
#include "inputbar/input_line.h"
#include "support/temporary_store.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace velquin::app {
namespace {

using test::child;
using test::shownWindow;
using enum widgets::Answer;

class Terms : public test::ProgramTest {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }

    QWidget& library() const {
        click("m_xkIME_view");
        return *shownWindow("frmTh");
    }
    QLineEdit& firstShortcut() const { return child<QLineEdit>(library(), "txtQk_0"); }
    // The list comes with the bar's minimizing and restoring, once the input method was on.
    void bringUpList() const {
        click("m_xkIME");
        bar().showMinimized();
        bar().showNormal();
    }
    void importTerms() {
        dialogs.answers = {Yes};
        dialogs.files = {colleague.databaseFile()};
        child<QAction>(library(), "m_import_all").trigger();
    }

    test::TemporaryStore colleague;
};

TEST_F(Terms, TheListFollowsTheBarOnceTheInputMethodWasOnAndFillsTheLine) {
    bar().showMinimized();
    bar().showNormal();
    QCoreApplication::processEvents();
    EXPECT_FALSE(shownWindow("frmIME"));

    // On and off again: having been on once is enough for the list to follow the bar later.
    click("m_xkIME");
    click("m_xkIME");
    click("m_settings");
    QCoreApplication::processEvents();
    EXPECT_FALSE(shownWindow("frmIME")) << "the settings do not bring it";
    click("Immin");
    QWidget* list = shownWindow("frmIME");
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->isMinimized());
    bar().showNormal();
    EXPECT_FALSE(list->isMinimized());

    type(u"old");
    auto& row = child<widgets::RichBox>(*list, "rtfTxtVis_2");
    QTest::mouseClick(row.viewport(), Qt::LeftButton);
    EXPECT_FALSE(row.content().isEmpty());
    EXPECT_EQ(bar().line().content(), row.content());
}

TEST_F(Terms, EitherImportClosesTheOtherWindows) {
    bringUpList();
    click("cmdTool_2");
    click("cmdTool_7");
    importTerms();
    for (const char* name : {"frmIME", "frmPic", "frmUrl"})
        EXPECT_FALSE(shownWindow(name)) << name;

    bringUpList();
    click("cmdTool_7");
    dialogs.answers = {Yes};
    child<QAbstractButton>(*shownWindow("frmUrl"), "cmdImport").click();
    EXPECT_FALSE(shownWindow("frmTh") || shownWindow("frmIME"));
    EXPECT_NE(firstShortcut().text(), "") << "the own terms are back";
}

TEST_F(Terms, TheCandidateListFollowsTheFileInUse) {
    colleague.addTerm("zzz");
    click("cmdTool_1");
    QWidget& toolbox = *shownWindow("frmTools");
    auto& first = child<widgets::RichBox>(toolbox, "rtfTxtVis_0");
    auto& tabs = child<QTabWidget>(toolbox, "sTab");
    // A widget counts as visible only while its page is the current one, so the tabs are tried
    // until the candidate box shows.
    for (int tab = 0; !first.isVisible() && tab < tabs.count(); ++tab)
        tabs.setCurrentIndex(tab);
    type(u"zz");
    EXPECT_EQ(first.toPlainText(), "");
    importTerms();
    // Nothing is typed between the three checks: the same zz finds a term only while the imported
    // file is in use.
    EXPECT_EQ(first.toPlainText(), "zzz");
    library().close();
    EXPECT_EQ(first.toPlainText(), "");
}

TEST_F(Terms, AnEditIsSavedAtExitAndIsThereAfterARestart) {
    click("cmdTool_4");
    ASSERT_TRUE(shownWindow("frmTh"));
    firstShortcut().selectAll();
    // Typed keys make QLineEdit emit textEdited, which setText does not.
    QTest::keyClicks(&firstShortcut(), "!mine");
    dialogs.answers = {Yes};
    ASSERT_TRUE(quit());
    EXPECT_EQ(dialogs.takeTexts(), QStringList{"退出前要保存所作的修改吗？"});
    ASSERT_TRUE(start());
    EXPECT_EQ(firstShortcut().text(), "!mine");
}

} // namespace
} // namespace velquin::app
