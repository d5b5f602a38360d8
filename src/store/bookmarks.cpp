/*
 * Reads and writes the bookmarks straight in the table `Url`, with no copy held in memory. The
 * same query reads the program's own file and one to import from.
 */
#include "store/bookmarks.h"

#include "store/connection.h"
#include "store/database.h"

namespace velquin::store {
namespace {

QList<Bookmark> bookmarksOf(Connection& connection) {
    QList<Bookmark> bookmarks;
    for (const Row& row : connection.rows({"SELECT urlID, title, address FROM Url ORDER BY urlID"}))
        bookmarks.append({row[0].toLongLong(), row[1].toString(), row[2].toString()});
    return bookmarks;
}

} // namespace

QList<Bookmark> Bookmarks::all() const {
    return bookmarksOf(cnDB_.own());
}

qint64 Bookmarks::add(const QString& title, const QString& address) {
    return cnDB_.own().insert({"INSERT INTO Url (title, address) VALUES (?, ?)", {title, address}});
}

void Bookmarks::change(const Bookmark& bookmark) {
    cnDB_.own().changeRow({"UPDATE Url SET title = ?, address = ? WHERE urlID = ?",
                           {bookmark.title, bookmark.address, bookmark.id}});
}

void Bookmarks::remove(qint64 id) {
    cnDB_.own().execute({"DELETE FROM Url WHERE urlID = ?", {id}});
}

int Bookmarks::importFrom(const QString& path) {
    // Read completely before the transaction begins, so a file that can't be used fails before
    // anything is written.
    const QList<Bookmark> offered = bookmarksOf(*openForReading(path));
    Transaction transaction(cnDB_.own());
    int added = 0;
    // Each statement adds one row or none, which makes the sum the number of new bookmarks. An
    // address that occurs twice in the file is added once, as the second check already finds the
    // first row.
    for (const Bookmark& bookmark : offered) {
        // Addresses that differ in case can name different pages.
        added += cnDB_.own().execute(
            {"INSERT INTO Url (title, address) SELECT ?, ? "
             "WHERE NOT EXISTS (SELECT 1 FROM Url WHERE address = ? COLLATE BINARY)",
             {bookmark.title, bookmark.address, bookmark.address}});
    }
    transaction.commit();
    return added;
}

} // namespace velquin::store
