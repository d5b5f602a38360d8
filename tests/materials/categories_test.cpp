/*
 * Edits the category tree as a user would, with the window's commands, the label editor inside the
 * tree and mouse drags. Most results are read back from the store through `belowRoot`, so a change
 * made only on screen doesn't pass. A category's code spells out its place, as 1-1-1 lies below
 * 1-1, so a move gives it a new code.
 */
#include "materials/category_tree.h"
#include "materials/library_fixture.h"

#include <QAction>
#include <QLineEdit>
#include <QTest>

namespace velquin::materials {
namespace {

class CategoryEditing : public Library {
protected:
    // Types into the open label editor and confirms with Return. The view deletes its editor
    // later, and `processEvents` alone doesn't carry out such deletions, so they are sent by hand.
    // Otherwise the next `findChild` could find the old editor.
    void typeLabel(const QString& label) const {
        auto* editor = tree().findChild<QLineEdit*>();
        ASSERT_TRUE(editor);
        editor->setText(label);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void drag(const QString& code, const QString& onto) const {
        QWidget* nodes = tree().viewport();
        const QPoint from = nodes->mapFromGlobal(nodeAt(code));
        const QPoint to = nodes->mapFromGlobal(nodeAt(onto)) - QPoint(3, 0);
        QTest::mousePress(nodes, Qt::LeftButton, {}, from);
        QTest::mouseMove(nodes, to);
        QTest::mouseRelease(nodes, Qt::LeftButton, {}, to);
    }

    QStringList belowRoot() const {
        QStringList nodes;
        for (const store::Category& node : categories.tree()) {
            // The root is the node without a parent.
            if (node.PARENTbh != store::category::none)
                nodes += node.bh + ' ' + node.CONTEXT;
        }
        return nodes;
    }
};

TEST_F(CategoryEditing, ANewCategoryIsNamedInPlaceAndAnEmptyNameIsRefused) {
    open();
    // With the root selected, this command opens no editor.
    click("cmdDir_1");
    EXPECT_FALSE(tree().findChild<QLineEdit*>());

    click("cmdDir_0");
    typeLabel("O'Brien");
    click("mnuAdd");
    // The empty name is dropped and the category keeps the one it was created with.
    typeLabel("");
    EXPECT_EQ(tree().currentItem()->text(0), "新节点");
    EXPECT_EQ(belowRoot(), (QStringList{"1-1 O'Brien", "1-1-1 新节点"}));

    // When the store refuses the new name, the tree must go back to the old one and tell the user
    // once.
    store.refuseWrites();
    click("mnuModify");
    typeLabel("lost");
    EXPECT_EQ(dialogs.takeTexts().size(), 1);
    EXPECT_EQ(tree().currentItem()->text(0), "新节点");
}

TEST_F(CategoryEditing, ACommandFirstEndsTheTypingOfALabel) {
    open();
    click("cmdDir_0");
    // The text is left unconfirmed, so the next command has to store it. The last two clicks add a
    // second category and delete it while its label is still being typed, which leaves only "1-1
    // a".
    tree().findChild<QLineEdit*>()->setText("a");
    click("cmdDir_3");
    click("cmdDir_0");
    click("cmdDir_2");
    EXPECT_EQ(belowRoot(), QStringList{"1-1 a"});
    EXPECT_EQ(dialogs.takeTexts(), QStringList());
}

TEST_F(CategoryEditing, OnlyACategoryWithoutItemsIsDeleted) {
    categories.add(categories.add("1").bh);
    const store::Material item = addItem("a", "1-1-1");
    // An item in the bin still counts, even one in a subcategory: it lies in 1-1-1 and keeps 1-1
    // from being deleted.
    materials.moveToBin(item.id);
    open();
    click("cmdDir_2");
    tree().select("1-1");
    click("cmdDir_2");
    EXPECT_EQ(dialogs.takeTexts(), (QStringList{"对不起, 不能删除根节点!",
                                                "对不起, 要删除目录必须先删除它当中的图形!"}));
    materials.remove(item.id);
    // Once the item is gone, 1-1 goes together with the empty 1-1-1, and the selection moves to
    // the root.
    click("cmdDir_2");
    EXPECT_TRUE(belowRoot().isEmpty());
    EXPECT_EQ(tree().selectedCode(), "1");
    EXPECT_EQ(tree().currentItem()->childCount(), 0);
}

TEST_F(CategoryEditing, ADraggedCategoryTakesItsItemsAlongAndIsKnownByItsCode) {
    categories.rename(categories.add("1").bh, "03回收站");
    categories.rename(categories.add("1").bh, "b");
    addItem("a", "1-1");
    open();
    // None of these drags may change anything; the second drops a category on the parent it
    // already has.
    for (const auto& [code, onto] : {std::pair("1-1", "3"), {"1-1", "1"}, {"d", "1-2"}})
        drag(code, onto);
    EXPECT_EQ(belowRoot(), (QStringList{"1-1 03回收站", "1-2 b"}));

    drag("1-1", "1-2");
    // The moved category gets a code below its new parent, its item follows, and 1-2 keeps its
    // code although 1-1 is now free.
    EXPECT_EQ(belowRoot(), (QStringList{"1-2 b", "1-2-1 03回收站"}));
    EXPECT_EQ(stored("1-2-1"), QStringList{"a"});
    EXPECT_EQ(tree().selectedCode(), "1");
    EXPECT_FALSE(QGuiApplication::overrideCursor());

    store.refuseWrites();
    drag("1-2-1", "1");
    EXPECT_EQ(dialogs.takeTexts(), QStringList{"不能移到自己的子结点！"});
    EXPECT_TRUE(window->isVisible());
}

} // namespace
} // namespace velquin::materials
