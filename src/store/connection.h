#pragma once

#include "store/database_error.h"
#include "store/page_query.h"

#include <QSqlDatabase>
#include <QVariant>

#include <map>

namespace velquin::store {

using Row = QVariantList;

/// A statement with the values of its question marks. A null QByteArray is bound as NULL.
struct Sql {
    QString text;
    QVariantList values;
};

/// One open SQLite file, for the classes of this layer. No statement stays open between calls, so
/// the file is locked only during a call or a transaction. Every member throws DatabaseError.
class Connection {
public:
    enum class Mode {
        Read,
        Write,
        Create,
        /// Writes, and keeps every other program from the file, even from reading it, until it is
        /// closed.
        Sole,
    };

    Connection(const QString& path, Mode mode);
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Whether SQLite would play back the journal beside the file at its next reading: there is
    /// one, and no program holds the file to write it, as after one that ended in the middle of a
    /// write. Changes nothing.
    static bool hasHotJournal(const QString& path);

    const QString& path() const { return path_; }

    QList<Row> rows(const Sql& sql);
    /// The row that must be there; throws MissingRow.
    Row row(const Sql& sql);
    /// The first column of the first row; invalid without a row.
    QVariant value(const Sql& sql);
    /// The first column of all rows. It is remembered until anybody changes the file, so that a
    /// long list is sorted once and not again for every page.
    QList<qint64> keys(const Sql& sql);

    /// Returns the number of rows changed.
    int execute(const Sql& sql);
    /// Changes the row that must be there; throws MissingRow.
    void changeRow(const Sql& sql);
    /// Returns the new row's id.
    qint64 insert(const Sql& sql);

private:
    friend class Transaction;

    /// Qt keeps a connection under a name, which can be given up only after its last use.
    struct Registration {
        Registration();
        ~Registration();
        QString name;
    };

    QSqlQuery run(const Sql& sql);
    void check(const QSqlError& error) const;

    QString path_;
    Registration registration_;
    QSqlDatabase database_;
    std::map<QStringList, QList<qint64>> keyLists_;
    QVariant keyListsVersion_;
};

/// Rolls back unless it is committed. Transactions do not nest.
class [[nodiscard]] Transaction {
public:
    enum class Kind {
        Write,    ///< Waits for other writers at its start, so that it cannot be blocked half-way.
        Snapshot, ///< Several readings see one state of the file. Needs no commit.
    };

    explicit Transaction(Connection& connection, Kind kind = Kind::Write);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void commit();

private:
    Connection& connection_;
    Kind kind_;
    bool open_ = true;
};

/// Reads a page of the list whose ids `keysInOrder` selects; `read` gives the row of an id.
template <std::invocable<qint64> Read>
auto readPage(Connection& connection, const Sql& keysInOrder, PageQuery query, Read read) {
    const Transaction snapshot(connection, Transaction::Kind::Snapshot);
    const QList<qint64> keys = connection.keys(keysInOrder);
    Page<std::invoke_result_t<Read, qint64>> page{query.recounted(static_cast<int>(keys.size()))};
    for (const qint64 key : keys.mid(page.query.offset(), query.pageSize))
        page.rows.append(read(key));
    return page;
}

} // namespace velquin::store
