/*
 * Stores the tree of categories as rows whose codes spell out their path, so moving a category
 * means rewriting the front of each code below it, in the items as well. The functions in
 * namespace category judge codes as plain strings, without a look at the database. Rows with
 * DelBiaozhi = 1 are dead: tree leaves them out, but their codes stay taken until add revives them
 * or remove deletes them.
 */
#include "store/categories.h"

#include "store/connection.h"
#include "store/database.h"

#include <QSet>

namespace velquin::store {
namespace {

constexpr auto newLabel = "新节点";

struct Place {
    QString code;
    int ordinal;
};

/// The place after all children of `parent`, live and dead, so that no two rows share a code.
Place nextPlace(Connection& connection, const QString& parent) {
    // Without children the maximum is null, which reads as 0 and gives ordinal 1. Children 1 and 3
    // of "1-4" lead to "1-4-4"; the gap isn't filled.
    const Sql last{"SELECT max(CurBh) FROM Bk_bh WHERE PARENTbh = ?", {parent}};
    const int ordinal = connection.value(last).toInt() + 1;
    return {parent + '-' + QString::number(ordinal), ordinal};
}

void insertCategory(Connection& connection, const Category& category, int ordinal) {
    connection.insert({"INSERT INTO Bk_bh (bh, CONTEXT, PARENTbh, CurBh) VALUES (?, ?, ?, ?)",
                       {category.bh, category.CONTEXT, category.PARENTbh, ordinal}});
}

} // namespace

namespace category {

QString parentOf(const QString& code) {
    return code.contains('-') ? code.section('-', 0, -2) : none;
}

bool isInSubtree(const QString& code, const QString& top) {
    return code == top || code.startsWith(top + '-');
}

bool canRename(const QString& code) {
    return code != root && code != today && code != bin;
}

bool takesItems(const QString& code) {
    return code != today && code != bin;
}

bool canMove(const QString& code, const QString& newParent) {
    // A move to the present parent would merely change the code, and one into its own subtree
    // would cut the branch off from the tree.
    return canRename(code) && code != marked && takesItems(newParent) &&
           newParent != parentOf(code) && !isInSubtree(newParent, code);
}

} // namespace category

Categories::Categories(Database& cnDB) : connection_(cnDB.own()) {}

QList<Category> Categories::tree() const {
    const Sql live{"SELECT bh, CONTEXT, PARENTbh FROM Bk_bh WHERE DelBiaozhi = 0 "
                   "ORDER BY PARENTbh, CONTEXT, CurBh, bh"};
    QList<Category> tree;
    // One pass is enough because a parent's code is a prefix of its children's: the row "1-4",
    // sorted under "1", comes before rows sorted under "1-4". A row with a missing parent is
    // dropped, and so is all below it.
    QSet<QString> placed{category::none};
    for (const Row& row : connection_.rows(live)) {
        if (placed.contains(row[2].toString())) {
            tree.append({row[0].toString(), row[1].toString(), row[2].toString()});
            placed.insert(tree.last().bh);
        }
    }
    return tree;
}

Category Categories::add(const QString& parent) {
    Transaction transaction(connection_);
    requireCategory(connection_, parent);
    // A dead row whose code is also in live use is passed over, since reviving it would give two
    // live categories one code.
    const QList<Row> dead = connection_.rows(
        {"SELECT rowid, bh FROM Bk_bh WHERE PARENTbh = ? AND DelBiaozhi = 1 "
         "AND bh NOT IN (SELECT bh FROM Bk_bh WHERE DelBiaozhi = 0) ORDER BY rowid LIMIT 1",
         {parent}});
    Category added{.CONTEXT = newLabel, .PARENTbh = parent};
    if (dead.isEmpty()) {
        const Place place = nextPlace(connection_, parent);
        added.bh = place.code;
        insertCategory(connection_, added, place.ordinal);
    } else {
        added.bh = dead[0][1].toString();
        // Addressed by rowid, because several rows can have the same code. The row keeps its old
        // code and ordinal.
        connection_.changeRow({"UPDATE Bk_bh SET CONTEXT = ?, DelBiaozhi = 0 WHERE rowid = ?",
                               {added.CONTEXT, dead[0][0]}});
    }
    transaction.commit();
    return added;
}

bool Categories::rename(const QString& code, const QString& label) {
    if (label.isEmpty() || !category::canRename(code))
        return false;
    connection_.changeRow(
        {"UPDATE Bk_bh SET CONTEXT = ? WHERE bh = ? AND DelBiaozhi = 0", {label, code}});
    return true;
}

QString Categories::move(const QString& code, const QString& newParent) {
    if (!category::canMove(code, newParent))
        return code;
    Transaction transaction(connection_);
    requireCategory(connection_, newParent);
    const auto [newCode, ordinal] = nextPlace(connection_, newParent);
    const qsizetype rest = code.size() + 1; // Where a code goes on after the part that changes.
    // The category itself goes first, as its parent and ordinal change in their own way. Its new
    // code lies outside the old subtree, so the next statement touches only what is below it.
    connection_.changeRow(
        {"UPDATE Bk_bh SET bh = ?, PARENTbh = ?, CurBh = ? WHERE bh = ? AND DelBiaozhi = 0",
         {newCode, newParent, ordinal, code}});
    // Moving "1-2" to "1-4-1" makes `rest` 4, counted from 1 as substr does: "1-2-7" keeps "-7"
    // and becomes "1-4-1-7", and its parent "1-2" becomes "1-4-1". The last value bound belongs to
    // inSubtree.
    connection_.execute({"UPDATE Bk_bh SET bh = ? || substr(bh, ?), "
                         "PARENTbh = ? || substr(PARENTbh, ?) WHERE DelBiaozhi = 0 AND " +
                             inSubtree,
                         {newCode, rest, newCode, rest, code}});
    // No condition but the subtree, so items in any state follow their category.
    connection_.execute(
        {"UPDATE 图形 SET bh = ? || substr(bh, ?) WHERE " + inSubtree, {newCode, rest, code}});
    transaction.commit();
    return newCode;
}

Categories::Removal Categories::remove(const QString& code) {
    if (code == category::root)
        return Removal::IsRoot;
    if (code == category::bin)
        return Removal::IsBin;
    Transaction transaction(connection_);
    if (connection_.value({"SELECT 1 FROM 图形 WHERE " + inSubtree + " LIMIT 1", {code}}).isValid())
        return Removal::HoldsItems;
    // Dead rows below go too. A code freed here can be given out again, which is why no item may
    // still carry it.
    connection_.execute({"DELETE FROM Bk_bh WHERE " + inSubtree, {code}});
    transaction.commit();
    return Removal::Done;
}

void insertFixedCategories(Connection& connection) {
    using namespace category;
    // The tree sorts siblings by label, so the digits in front of the labels set the order at the
    // top.
    insertCategory(connection, {root, "01素材库", none}, 1);
    insertCategory(connection, {today, "02今天添加的试题", none}, 2);
    insertCategory(connection, {bin, "03回收站", none}, 3);
    insertCategory(connection, {marked, "04我的收藏", none}, 4);
}

void requireCategory(Connection& connection, const QString& code) {
    // The value is of no interest: the call throws if there is no such row.
    connection.row({"SELECT 1 FROM Bk_bh WHERE bh = ? AND DelBiaozhi = 0", {code}});
}

} // namespace velquin::store
