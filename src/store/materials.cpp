/*
 * Reads and changes the rows of one table through the own file's connection, bound once at
 * construction, so browsing another file never redirects it. Changes that depend on a category or
 * on the table's history run their check and their writes in one write transaction, and an
 * exception on the way rolls everything back. Since transactions do not nest, neither these nor
 * the paged reading may be called inside another one.
 */
#include "store/materials.h"

#include "store/categories.h"
#include "store/connection.h"
#include "store/database.h"

namespace velquin::store {
namespace {

/// The values of the columns 图形, 宽度 and 高度.
Row columnsOf(const MaterialContent& content) {
    // A default QSizeF is -1 by -1 and so gives two NULLs, which item() turns back into an invalid
    // size; 0 by 0 is valid and is stored.
    if (!content.twips.isValid())
        return {content.preview, QVariant(), QVariant()};
    return {content.preview, content.twips.width(), content.twips.height()};
}

qint64 insertItem(Connection& connection, const Material& item) {
    return connection.insert(
        {"INSERT INTO 图形 (bh, 名字, 图形, 宽度, 高度) VALUES (?, ?, ?, ?, ?)",
         Row{item.bh, item.name} + columnsOf(item.content)});
}

Sql keysOfView(const QString& code) {
    if (code == category::bin)
        return {"SELECT 图形ID FROM 图形 WHERE delBiaoZ = 1 ORDER BY bh, 图形ID"};
    return {"SELECT 图形ID FROM 图形 WHERE delBiaoZ = 0 AND " + inSubtree +
                " ORDER BY 名字, 图形ID",
            {code}};
}

} // namespace

Materials::Materials(Database& cnDB) : connection_(cnDB.own()) {}

Page<Material> Materials::page(const QString& category, PageQuery query) const {
    // The ids and their rows are read in one snapshot, so item() cannot meet an id deleted in
    // between.
    return readPage(connection_, keysOfView(category), query,
                    [this](qint64 id) { return item(id); });
}

Material Materials::item(qint64 id) const {
    const Row row =
        connection_.row({"SELECT bh, 名字, 图形, 宽度, 高度 FROM 图形 WHERE 图形ID = ?", {id}});
    const bool measured = !row[3].isNull() && !row[4].isNull();
    const QSizeF twips = measured ? QSizeF(row[3].toDouble(), row[4].toDouble()) : QSizeF();
    return {id, row[0].toString(), row[1].toString(), {row[2].toByteArray(), twips}};
}

bool Materials::isUnused() const {
    // SQLite keeps the highest id given here even after deletions: add one item and remove it, and
    // this is still 1. Without an entry the value is invalid and converts to 0.
    return connection_.value({"SELECT seq FROM sqlite_sequence WHERE name = '图形'"})
               .toLongLong() == 0;
}

Material Materials::add(const QString& category, const MaterialContent& content,
                        const QString& name) {
    Transaction transaction(connection_);
    requireCategory(connection_, category);
    Material added{.bh = category, .name = name, .content = content};
    added.id = insertItem(connection_, added);
    transaction.commit();
    return added;
}

void Materials::addFirst(const QList<Material>& items) {
    Transaction transaction(connection_);
    // Asked under the write lock, so of two programs starting together only one adds the items.
    if (!isUnused())
        return;
    for (const Material& item : items)
        insertItem(connection_, item);
    transaction.commit();
}

void Materials::addBlanks(const QString& category, int count) {
    Transaction transaction(connection_);
    requireCategory(connection_, category);
    for (int i = 0; i < count; ++i)
        insertItem(connection_, {.bh = category, .name = newName});
    transaction.commit();
}

void Materials::rename(qint64 id, const QString& name) {
    connection_.changeRow({"UPDATE 图形 SET 名字 = ? WHERE 图形ID = ?", {name, id}});
}

void Materials::setContent(qint64 id, const MaterialContent& content) {
    connection_.changeRow({"UPDATE 图形 SET 图形 = ?, 宽度 = ?, 高度 = ? WHERE 图形ID = ?",
                           columnsOf(content) << id});
}

void Materials::move(qint64 id, const QString& category) {
    Transaction transaction(connection_);
    requireCategory(connection_, category);
    connection_.changeRow({"UPDATE 图形 SET bh = ? WHERE 图形ID = ?", {category, id}});
    transaction.commit();
}

void Materials::moveToBin(qint64 id) {
    // SQLite counts matched rows, so an item already in the bin raises no MissingRow.
    connection_.changeRow({"UPDATE 图形 SET delBiaoZ = 1 WHERE 图形ID = ?", {id}});
}

void Materials::restore(qint64 id) {
    connection_.changeRow({"UPDATE 图形 SET delBiaoZ = 0 WHERE 图形ID = ?", {id}});
}

void Materials::remove(qint64 id) {
    // Unlike changeRow(), this accepts an id that is already gone.
    connection_.execute({"DELETE FROM 图形 WHERE 图形ID = ?", {id}});
}

} // namespace velquin::store
