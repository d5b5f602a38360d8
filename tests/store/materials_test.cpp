/*
 * Covers the tree of categories and the items filed in it, through paging, the bin, removal and
 * moves that recode whole subtrees. Category codes are paths, so 1-2-1 lies below 1-2, whereas
 * 1-20 is a sibling despite its similar start, and many cases turn on that difference. Rows
 * planted by the fixture give trees with gaps and dead entries, and Categories and Materials then
 * work on the same database. Item ids count up from 1 in the order of adding, which the expected
 * lists rely on.
 */
#include "store/categories.h"
#include "store/connection.h"
#include "store/materials.h"
#include "support/printers.h"
#include "support/temporary_store.h"

#include <gtest/gtest.h>

namespace velquin::store {
namespace {

using Ids = QList<qint64>;
using Removal = Categories::Removal;

// The store is a base class, so cnDB exists before the two members that are built on it.
struct MaterialsTest : testing::Test, test::TemporaryStore {
    Categories categories{cnDB};
    Materials materials{cnDB};

    // Writes rows directly, so a test can have gaps, dead rows or a child without its parent. For
    // 1-2-1 the parent is 1-2 and the number 1.
    void given(const QStringList& codes, bool dead = false) {
        for (const QString& code : codes) {
            cnDB.own().insert({"INSERT INTO Bk_bh VALUES (?, ?, ?, ?, ?)",
                               {code, "was " + code, category::parentOf(code),
                                code.section('-', -1).toInt(), dead}});
        }
    }

    /// The codes in the tree, but for the fixed ones.
    QString codes() const {
        QStringList codes;
        for (const Category& category : categories.tree()) {
            EXPECT_EQ(category.PARENTbh, category::parentOf(category.bh));
            codes.append(category.bh);
        }
        // The fixed codes have no hyphen, so the filter drops them.
        return codes.filter("-").join(' ');
    }

    Ids view(const QString& code, PageQuery query = {20}) const {
        Ids ids;
        for (const Material& item : materials.page(code, query).rows)
            ids.append(item.id);
        return ids;
    }
};

TEST_F(MaterialsTest, AViewHoldsTheLiveItemsOfASubtreeByNameAndThenById) {
    given({"1-2", "1-2-1", "1-20"});
    materials.addBlanks("1-2-1", 3);
    materials.add("1-20", {}, "B");
    materials.add("1-2", {}, "a");
    // Names sort without regard to case, so a (5) comes before B (4); the blanks follow by id.
    EXPECT_EQ(view("1"), (Ids{5, 4, 1, 2, 3}));
    EXPECT_EQ(view("1-2", {3, 1}) + view("1-2", {3, 2}), (Ids{5, 1, 2, 3}));

    materials.moveToBin(4);
    materials.moveToBin(3);
    EXPECT_EQ(view(category::bin), (Ids{3, 4}));
    // Three items are left, which fill one page of 3, so the request for page 2 is answered with
    // page 1.
    EXPECT_EQ(materials.page("1-2", {3, 2}).query, (PageQuery{3, 1, 3}));
    // A restored item returns to the category it was binned from.
    materials.restore(4);
    materials.move(1, "1-20");
    materials.rename(1, "A's");
    EXPECT_EQ(view("1-20"), (Ids{1, 4}));
}

TEST_F(MaterialsTest, AnItemKeepsItsContentAndItsNumberIsNeverGivenAgain) {
    EXPECT_TRUE(materials.isUnused());
    const qint64 id = materials.add("1", {}).id;
    EXPECT_EQ(materials.item(id).name, "新名字");
    EXPECT_EQ(materials.item(id).content, MaterialContent{});
    // The explicit length keeps the null byte at the start of the content.
    const MaterialContent line{QByteArray("\0B", 2), {720.5, 0}};
    materials.setContent(id, line);
    EXPECT_EQ(materials.item(id).content, line);

    materials.remove(id);
    EXPECT_FALSE(materials.isUnused());
    EXPECT_THROW(materials.restore(id), MissingRow);
    EXPECT_THROW(materials.add("1-9", {}), MissingRow);
    // The removed item had number 1, and neither its removal nor the failed add makes that number
    // free or uses up another.
    EXPECT_EQ(materials.add("1", {}).entryName(), "2");
}

TEST_F(MaterialsTest, ANewCategoryRevivesADeadRowOrComesAfterItsSiblings) {
    // There is no row for 1-7, so the two codes below it are not reached and do not show in the
    // tree.
    given({"1-1", "1-5", "1-7-1", "1-7-1-1"});
    given({"1-3"}, true);
    EXPECT_EQ(codes(), "1-1 1-5");
    // The dead 1-3 is taken first and gets a new name. With no dead row left, the next number
    // follows the highest sibling, 5 + 1 = 6.
    EXPECT_EQ(categories.add("1"), (Category{"1-3", "新节点", "1"}));
    EXPECT_EQ(categories.add("1").bh, "1-6");
    EXPECT_EQ(categories.add("1-6").bh, "1-6-1");

    EXPECT_TRUE(categories.rename("1-6", "a'; DROP TABLE Bk_bh; --"));
    EXPECT_FALSE(categories.rename("1-6", ""));
    EXPECT_FALSE(categories.rename(category::bin, "x"));
    // The tree lists level by level and sorts each level by name, so the renamed 1-6 now comes
    // first.
    EXPECT_EQ(codes(), "1-6 1-1 1-5 1-3 1-6-1");
}

TEST_F(MaterialsTest, OnlyACategoryWithoutItemsIsRemovedAndNeverTheRootOrTheBin) {
    given({"1-2", "1-2-1", "1-20"});
    materials.add("1-20", {});
    const qint64 id = materials.add("1-2-1", {}).id;
    materials.moveToBin(id);
    // An item in the bin still counts for its category, as it could be restored there.
    EXPECT_EQ(categories.remove("1-2"), Removal::HoldsItems);
    materials.remove(id);
    EXPECT_EQ(categories.remove("1-2"), Removal::Done);
    EXPECT_EQ(categories.remove("1"), Removal::IsRoot);
    EXPECT_EQ(categories.remove("3"), Removal::IsBin);
    EXPECT_EQ(codes(), "1-20");
}

TEST_F(MaterialsTest, AMoveRecodesTheSubtreeAndItsItemsPastLiveAndDeadChildren) {
    given({"1-2", "1-2-1", "1-2-1-2", "1-20", "1-5", "1-5-1"});
    given({"1-5-3"}, true);
    for (const char* code : {"1-2", "1-2-1-2", "1-20"})
        materials.add(code, {});
    materials.moveToBin(2);

    // A refusal returns the code unchanged. A category cannot go into itself, its own subtree or
    // the parent it already has, and the fixed ones neither move nor take it where listed here.
    const std::pair<QString, QString> refused[] = {{"1-2", "1-2"}, {"1-2", "1-2-1"}, {"1-2", "1"},
                                                   {"1-2", "2"},   {"1-2", "3"},     {"1", "d"},
                                                   {"3", "1"},     {"d", "1"}};
    for (const auto& [code, parent] : refused)
        EXPECT_EQ(categories.move(code, parent), code);

    // 1-5 has a live child 1 and a dead child 3, so the moved one becomes 4; unlike an addition, a
    // move does not reuse the dead row.
    EXPECT_EQ(categories.move("1-2", "1-5"), "1-5-4");
    EXPECT_EQ(codes(), "1-20 1-5 1-5-4 1-5-1 1-5-4-1 1-5-4-1-2");
    EXPECT_EQ(materials.item(1).bh, "1-5-4");
    // This item lies in the bin and is recoded all the same, so that it can still be restored.
    EXPECT_EQ(materials.item(2).bh, "1-5-4-1-2");
    EXPECT_EQ(materials.item(3).bh, "1-20");
    EXPECT_EQ(categories.move("1-20", "1-5"), "1-5-5");
}

TEST_F(MaterialsTest, AMoveThatFailsHalfWayChangesNothing) {
    given({"1-1", "1-1-1", "1-2"});
    materials.add("1-1", {});
    // Makes any update of an item fail, so the codes must come out unchanged even if categories
    // were recoded first.
    cnDB.own().execute(
        {"CREATE TEMP TRIGGER t BEFORE UPDATE ON 图形 BEGIN SELECT raise(ABORT, 'no'); END"});
    EXPECT_THROW(categories.move("1-1", "1-2"), DatabaseError);
    EXPECT_EQ(codes(), "1-1 1-2 1-1-1");
}

} // namespace
} // namespace velquin::store
