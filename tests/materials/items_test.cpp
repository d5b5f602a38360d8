/*
 * Drives the library window through its buttons, menus, tree and grid, and compares what it shows
 * with what the database holds. Items are put into the database first and the window is opened on
 * them, so cell n of the first page starts out as the item named 101 + n. Categories are addressed
 * by their codes in the tree, and deleted items are looked for under code "3". Messages are
 * collected by the scripted dialogs and must be taken before the next count.
 */
#include "materials/category_tree.h"
#include "materials/library_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>

namespace velquin::materials {
namespace {

using test::MouseDrag;
using widgets::Answer;

class Items : public Library {
protected:
    void openWith(int count) {
        for (int number = 1; number <= count; ++number)
            addItem(QString::number(100 + number));
        open();
    }

    // Joins the names of the enabled commands in the fixed order of the list, so one string
    // comparison covers both what is offered and what is not.
    QString offered() const {
        QStringList names;
        for (const char* name :
             {"cmdAddNew", "addNewFromWord", "cmdSave", "cmdDelTo", "cmdRestore", "cmdDel"}) {
            if (control(name).isEnabled())
                names += name;
        }
        return names.join(' ');
    }

    QString page() const { return control<QComboBox>("cmbNumPage").currentText(); }
    bool isFramed(int index) const {
        return control("shpFacous").geometry() == cell(index).geometry();
    }
};

TEST_F(Items, PagesAreTurnedAndRememberedAcrossTheTabs) {
    // 45 items fill two pages of 20 and leave 5 for the third, which therefore begins with 141.
    openWith(45);
    EXPECT_EQ(shownCells(), 20);
    selectCell(7);
    EXPECT_EQ(name(), "108");
    EXPECT_EQ(control<QLabel>("lblNum").text(), "8");

    click("cmdPage_3");
    showTab(1);
    EXPECT_EQ(shownCells(), 0);
    showTab(0);
    EXPECT_EQ(page(), "第3页");
    EXPECT_EQ(shownCells(), 5);
    EXPECT_EQ(name(), "141");
}

TEST_F(Items, TheViewDecidesWhatIsOffered) {
    const QString inCategory = "cmdAddNew addNewFromWord cmdSave cmdDelTo cmdDel";
    openWith(1);
    EXPECT_EQ(offered(), inCategory);
    click("cmdDelTo");
    tree().select("3");
    EXPECT_EQ(offered(), "cmdSave cmdRestore cmdDel");
    EXPECT_FALSE(control("cmdDir_2").isEnabled());
    MouseDrag(cell(0), Qt::RightButton).moveBy({33, 33}).release();
    EXPECT_TRUE(control("m_tk_ole").isVisible());
    EXPECT_TRUE(control<QAction>("m_reStore").isVisible());
    EXPECT_FALSE(control<QAction>("m_delTo").isVisible());
    control("m_tk_ole").hide();

    tree().select("1");
    // The emptied category offers nothing right after its selection, yet the full set once the tab
    // has been left and entered again; the commands must then cope with having no item.
    EXPECT_EQ(offered(), "");
    showTab(1);
    showTab(0);
    EXPECT_EQ(offered(), inCategory);
    for (const char* command : {"cmdSave", "cmdDelTo", "m_reStore", "cmdDel"})
        click(command);
    EXPECT_EQ(dialogs.takeTexts(), QStringList{"图库中已清空！"});
    EXPECT_EQ(stored("3"), QStringList{"101"});

    tree().select("3");
    click("cmdRestore");
    EXPECT_EQ(stored(), QStringList{"101"});
}

TEST_F(Items, BlanksFillTheLastRowButNotTodaysCategory) {
    addItem("today", "2");
    openWith(13);
    click("cmdAddNew");
    EXPECT_EQ(shownCells(), 14);
    click("cmdAddNew");
    // Rows have seven cells: 13 items get one blank to make 14, and a row that is already full
    // gets seven more. The count of 21 comes from the database because a page shows 20 at most.
    EXPECT_EQ(materials.page("1", {}).query.count, 21);
    tree().select("2");
    click("cmdAddNew");
    EXPECT_EQ(shownCells(), 1);
}

TEST_F(Items, AfterADeletionRowFrameAndNameAgreeAndThePageStaysInRange) {
    openWith(23);
    // The button's number is not a page number: 23 items make two pages, and this leads to the
    // second, with 121 to 123.
    click("cmdPage_3");
    selectCell(1);
    dialogs.answers = {Answer::No, Answer::Yes};
    dialogs.whileShown = [this] { EXPECT_TRUE(window->isHidden()); };
    click("cmdDel");
    EXPECT_EQ(shownCells(), 3);
    click("cmdDel");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(name(), "121");
    EXPECT_TRUE(isFramed(0));

    click("cmdDelTo");
    click("cmdDelTo");
    // 122 was deleted outright, so it is not among the items moved here. With 20 left, the second
    // page is gone and the first is shown.
    EXPECT_EQ(stored("3"), (QStringList{"121", "123"}));
    EXPECT_EQ(page(), "第1页");
    EXPECT_EQ(shownCells(), 20);
}

TEST_F(Items, ATypedNameIsStoredByTheNextPressAndAFailedSaveSaysSo) {
    openWith(2);
    typeName("it's");
    selectCell(1);
    typeName("b");
    click("m_saveAll");
    EXPECT_EQ(stored(), (QStringList{"b", "it's"}));
    EXPECT_TRUE(dialogs.takeTexts().isEmpty());

    backend.failMember("Template.Save");
    click("m_saveMB");
    EXPECT_EQ(dialogs.takeTexts().size(), 1);
    EXPECT_TRUE(window->isVisible());

    backend.reset();
    // The refused name must not stay in the box, which goes back to the stored "b".
    store.refuseWrites();
    typeName("c");
    click("m_saveAll");
    EXPECT_EQ(dialogs.takeTexts().size(), 1);
    EXPECT_EQ(name(), "b");
}

TEST_F(Items, ARightDragCarriesItsOwnCellsItemOntoTheTree) {
    openWith(3);
    const auto drag = [this](int index, const QString& code) {
        MouseDrag(cell(index), Qt::RightButton).moveTo(nodeAt(code)).release();
    };
    drag(1, "2");
    EXPECT_EQ(shownCells(), 3);
    // The drop on "2" changed nothing, so cell 1 is still 102. Once that has gone, 103 moves up
    // into cell 1 for the next drag.
    drag(1, "d");
    drag(1, "3");
    EXPECT_EQ(stored("d"), QStringList{"102"});
    EXPECT_EQ(stored("3"), QStringList{"103"});
    EXPECT_EQ(shownCells(), 1);
    EXPECT_FALSE(control("m_tk_ole").isVisible());
}

TEST_F(Items, FoldingThePaneLeavesTheGridAsItIs) {
    openWith(20);
    const int gridWidth = control("picOle").width();
    const int windowWidth = window->width();
    // Cell 7 begins the second row, which fixes the grid at seven columns before the pane is
    // folded.
    EXPECT_EQ(cell(7).x(), cell(0).x());
    click("imgSP_0");
    EXPECT_LT(window->width(), windowWidth);
    EXPECT_EQ(control("picOle").width(), gridWidth);
    click("imgSP_0");
    EXPECT_EQ(window->width(), windowWidth);
}

} // namespace
} // namespace velquin::materials
