/*
 * Checks how the term window pages, sorts, opens menus and resizes. Each test fills the database
 * first and then opens the window, which shows nine terms to a page. What the rows show is
 * compared as one string.
 */
#include "store/connection.h"
#include "terms/library_fixture.h"
#include "widgets/picture_cell.h"
#include "widgets/rich_box.h"

#include <QLineEdit>
#include <QTest>

namespace velquin::terms {
namespace {

using Browsing = Library;

TEST_F(Browsing, PagesInTheOrderThatTheBoxShows) {
    // Number 0 becomes t20 and number 19 becomes t01, so the order of content is the reverse of
    // the order of time and the two cannot be mixed up.
    data.addTerms(20, [](int number) { return QString::asprintf("t%02d", 20 - number); });
    open();
    EXPECT_EQ(shown(), "t01 t02 t03 t04 t05 t06 t07 t08 t09");
    // A row other than the first is selected, so that the check below proves that paging moves the
    // selection back.
    grid().selectTermRow(4);
    click("cmdPage_3");
    EXPECT_EQ(shown(), "t19 t20");
    EXPECT_EQ(place(), "第3页/3 按内容排序");
    EXPECT_EQ(grid().selectedIndex(), 0);

    choose("cmbSort", 1);
    EXPECT_EQ(place(), "第1页/3 按时间排序");
    choose("cmbNumPage", 2);
    // Index 2 is the third page: by time, the two terms added last.
    EXPECT_EQ(shown(), "t02 t01");
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Browsing, ARowKeepsNothingOfTheTermThatItShowedBefore) {
    data.addTerm("a", samplePicture());
    // With "a" these fill the nine rows of the first page, so "z" comes into row 0, which held a
    // picture before.
    addNumberedTerms(data, 8);
    const qint64 broken = data.addTerm("z", "no picture");
    data.cnDB.own().execute({"UPDATE yuansu SET txtVisible = '' WHERE ysID = ?", {broken}});
    open();
    EXPECT_FALSE(row(0).imgJGSpic->showsPlaceholder());

    click("cmdPage_2");
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(row(0).txtQk->text(), "z");
    EXPECT_TRUE(row(0).imgJGSpic->showsPlaceholder());
}

TEST_F(Browsing, TheMenuSuitsThePlaceOfTheClickAndSelectsItsRow) {
    data.addTerm("a");
    data.addTerm("b", samplePicture());
    open();
    const QString import = "m_import_all ";
    const auto items = [this](QWidget* control) { return menuOn(*control).join(' '); };
    // The order of the clicks counts: this box lists both pastes at the first click, but only the
    // picture's when asked again below.
    EXPECT_EQ(items(row(1).txtQk), import + "m_PicPaste m_RtfPaste");
    EXPECT_EQ(grid().selectedIndex(), 1);
    EXPECT_EQ(items(row(1).imgJGSpic), import + "m_PicPaste m_delJgs");
    EXPECT_EQ(items(row(1).txtQk), import + "m_PicPaste");
    EXPECT_EQ(items(row(0).imgJGSpic), import + "m_PicPaste");
    EXPECT_EQ(items(row(0).rtfTxtVis), import + "m_RtfPaste");
    EXPECT_EQ(grid().selectedIndex(), 0);
}

TEST_F(Browsing, AnEmptyLibraryOffersOnlyTheImport) {
    open();
    // Row 0 has no term, so the typing must not count as an edit, or closing would ask about it.
    append(0, "x");
    EXPECT_EQ(menuOn(*row(3).rtfTxtVis), QStringList{"m_import_all"});
    for (const char* button : {"cmdPage_2", "cmdPage_3", "cmdEdit_1", "cmdSave"})
        click(button);
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(Browsing, TheGripsResizeTheRowsWithTheWindow) {
    open();
    const QSize before = window->size();
    const int rowHeight = row(0).height();
    // Each grip follows one direction: the 30 pixels across it are to have no effect.
    test::MouseDrag(test::child(*window, "imgRight")).moveBy({-100, 30}).release();
    test::MouseDrag(test::child(*window, "imgBottom")).moveBy({30, 90}).release();
    EXPECT_EQ(window->size(), before + QSize(-100, 90));
    // The 90 pixels are shared by nine rows, 10 for each. The layout may follow later, hence the
    // wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return row(0).height() == rowHeight + 10; }));

    test::MouseDrag(test::child(*window, "imgBottom")).moveBy({0, -2000}).release();
    EXPECT_EQ(window->height(), 200);
}

} // namespace
} // namespace velquin::terms
