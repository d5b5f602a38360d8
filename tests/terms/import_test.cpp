/*
 * Drives the term library window through switching to a colleague's database file and back, with
 * two stores: `data` holds the user's own ten terms and `colleague` holds two. The same menu item
 * switches both ways, so a test must keep track of which file is showing. Answers and file paths
 * have to be queued in `dialogs` before the item is chosen.
 */
#include "terms/library_fixture.h"
#include "widgets/rich_box.h"

namespace velquin::terms {
namespace {

using enum widgets::Answer;

class Import : public Library {
protected:
    Import() {
        addNumberedTerms(data, 10);
        colleague.addTerm("N_{2}", samplePicture());
        colleague.addTerm("O_{2}");
        open();
    }

    void toggle() { chooseItem(*row(0).rtfTxtVis, "m_import_all"); }
    // The Yes goes in front of answers a test has already queued, so those remain for the
    // questions that come after it.
    void enter(const QString& path) {
        dialogs.answers.prepend(Yes);
        dialogs.files = {path};
        toggle();
    }

    test::TemporaryStore colleague;
};

TEST_F(Import, CopiesChosenTermsFromAColleaguesFile) {
    dialogs.answers = {No};
    toggle();
    EXPECT_EQ(othersClosed, 0);

    click("cmdPage_3");
    // An apostrophe, a semicolon and a blank can all have meaning in SQL text or connection
    // strings, so this name shows that the path gets through whole.
    const QString path = colleague.folder.file("王's; 词条.mdb");
    ASSERT_TRUE(QFile::copy(colleague.databaseFile(), path));
    enter(path);
    EXPECT_EQ(othersClosed, 1);
    EXPECT_EQ(dialogs.takeTexts().last(), "数据导入成功！请浏览或添加当前词条");
    EXPECT_EQ(window->windowTitle(), "学科词条库---浏览---导入的词条库");
    EXPECT_EQ(shown(), "N_{2} O_{2}");

    chooseItem(*row(1).rtfTxtVis, "m_import_one");
    data.refuseWrites();
    chooseItem(*row(0).rtfTxtVis, "m_import_one");
    EXPECT_EQ(dialogs.takeTexts().filter("无法写入").size(), 1);
    toggle();
    EXPECT_EQ(window->windowTitle(), "学科词条库---浏览");
    EXPECT_EQ(place(), "第1页/2 按内容排序");
    // Ten own terms and the one copied make eleven, hence the two pages above; N_{2} was chosen
    // while writes were refused and is absent.
    EXPECT_EQ(stored().mid(9), (QStringList{"t10|t10", "O_{2}|O2"}));
}

TEST_F(Import, AnEditGoesToTheFileInWhichItWasMade) {
    append(0, "own");
    dialogs.answers = {Yes};
    enter(colleague.databaseFile());
    append(0, "left");
    dialogs.answers = {Yes};
    toggle();

    enter(colleague.databaseFile());
    append(1, "closed");
    dialogs.answers = {Yes};
    EXPECT_TRUE(window->close());
    EXPECT_FALSE(data.cnDB.isBrowsing());
    EXPECT_EQ(stored().mid(0, 2), (QStringList{"t01own|t01", "t02|t02"}));
    EXPECT_EQ(storedTerms(colleague.cnDB), (QStringList{"N_{2left}|N2", "O_{2closed}|O2"}));
}

TEST_F(Import, AnUnusableFileOrNoneLeavesTheOwnTerms) {
    const QString damaged = colleague.folder.file("damaged.mdb");
    store::writeFile(damaged, store::readFile(colleague.databaseFile()).left(5000));
    for (const QString& path : {damaged, colleague.folder.file("missing.mdb")}) {
        enter(path);
        EXPECT_TRUE(dialogs.takeTexts().last().startsWith("无法导入数据！"));
        EXPECT_TRUE(shown().startsWith("t01"));
        EXPECT_FALSE(menuOn(*row(0).rtfTxtVis).contains("m_import_one"));
    }
    dialogs.answers = {Yes};
    toggle();
    EXPECT_EQ(dialogs.takeTexts().size(), 1);
    EXPECT_EQ(window->windowTitle(), "学科词条库---浏览");
}

} // namespace
} // namespace velquin::terms
