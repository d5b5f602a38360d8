#include "store/connection.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUuid>

namespace velquin::store {
namespace {

constexpr int busyTimeoutMs = 5000;
constexpr std::size_t mostKeyLists = 4;

/// The primary result codes of SQLite that the user can do something about.
enum ResultCode {
    Permission = 3,
    Busy = 5,
    ReadOnly = 8,
    /// A journal to be played back, seen without the right to write.
    ReadOnlyRollback = ReadOnly | 3 << 8,
    InputOutput = 10,
    Corrupt = 11,
    Full = 13,
    CannotOpen = 14,
    NotADatabase = 26,
};

/// Only a URI can forbid SQLite to create a missing file.
QString uriOf(const QString& path, Connection::Mode mode) {
    const char* access = mode == Connection::Mode::Read     ? "ro"
                         : mode == Connection::Mode::Create ? "rwc"
                                                            : "rw";
    return "file:" + QUrl::toPercentEncoding(path) + "?mode=" + access;
}

/// Qt would bind a null string as NULL, which equals nothing, not even the empty text.
QVariant bindable(const QVariant& value) {
    const bool nullString = value.typeId() == QMetaType::QString && value.toString().isNull();
    return nullString ? QVariant(QString("")) : value;
}

} // namespace

Connection::Registration::Registration() : name(QUuid::createUuid().toString()) {}

Connection::Registration::~Registration() {
    QSqlDatabase::removeDatabase(name);
}

Connection::Connection(const QString& path, Mode mode)
    : path_(path), database_(QSqlDatabase::addDatabase("QSQLITE", registration_.name)) {
    if (!database_.isValid())
        throw DatabaseError("缺少数据库驱动程序，请重新解压本软件。");
    database_.setDatabaseName(uriOf(path, mode));
    database_.setConnectOptions(QString("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1%2")
                                    .arg(busyTimeoutMs)
                                    .arg(mode == Mode::Read ? ";QSQLITE_OPEN_READONLY" : ""));
    if (!database_.open()) {
        if (mode == Mode::Create)
            throw UnwritableDatabase(path);
        throw UnusableDatabase(path);
    }
    if (mode == Mode::Sole) {
        // In this mode a lock once taken is kept, and this transaction takes the strongest.
        run({"PRAGMA locking_mode = EXCLUSIVE"});
        run({"BEGIN EXCLUSIVE"});
        run({"COMMIT"});
    }
    run({"PRAGMA trusted_schema = OFF"});
    run({"PRAGMA cell_size_check = ON"});
    // With the default rollback journal: a commit is on the disk, and one file is left at rest.
    run({"PRAGMA synchronous = FULL"});
}

bool Connection::hasHotJournal(const QString& path) {
    const Registration registration;
    QSqlDatabase reader = QSqlDatabase::addDatabase("QSQLITE", registration.name);
    reader.setDatabaseName(uriOf(path, Mode::Read));
    reader.setConnectOptions(
        QString("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1")
            .arg(busyTimeoutMs));
    if (!reader.open())
        return false;
    // SQLite looks for a journal to play back when it first takes its shared lock, before it reads.
    QSqlQuery query(reader);
    query.exec("SELECT 1 FROM sqlite_master LIMIT 1");
    return query.lastError().nativeErrorCode().toInt() == ReadOnlyRollback;
}

QList<Row> Connection::rows(const Sql& sql) {
    QSqlQuery query = run(sql);
    const int columns = query.record().count();
    QList<Row> rows;
    while (query.next()) {
        Row& row = rows.emplace_back(columns);
        for (int column = 0; column < columns; ++column)
            row[column] = query.value(column);
    }
    check(query.lastError());
    return rows;
}

Row Connection::row(const Sql& sql) {
    const QList<Row> found = rows(sql);
    if (found.isEmpty())
        throw MissingRow();
    return found.first();
}

QVariant Connection::value(const Sql& sql) {
    return rows(sql).value(0).value(0);
}

QList<qint64> Connection::keys(const Sql& sql) {
    // The version tells of other connections' changes; our own empty the lists as they are made.
    const QVariant version = value({"PRAGMA data_version"});
    if (std::exchange(keyListsVersion_, version) != version)
        keyLists_.clear();

    const QStringList name = QVariant(sql.values).toStringList() << sql.text;
    if (const auto known = keyLists_.find(name); known != keyLists_.end())
        return known->second;

    QSqlQuery query = run(sql);
    QList<qint64> keys;
    while (query.next())
        keys.append(query.value(0).toLongLong());
    check(query.lastError());
    if (keyLists_.size() == mostKeyLists)
        keyLists_.clear();
    return keyLists_[name] = keys;
}

int Connection::execute(const Sql& sql) {
    keyLists_.clear();
    return run(sql).numRowsAffected();
}

void Connection::changeRow(const Sql& sql) {
    if (execute(sql) == 0)
        throw MissingRow();
}

qint64 Connection::insert(const Sql& sql) {
    keyLists_.clear();
    return run(sql).lastInsertId().toLongLong();
}

QSqlQuery Connection::run(const Sql& sql) {
    QSqlQuery query(database_);
    query.setForwardOnly(true);
    if (query.prepare(sql.text)) {
        for (const QVariant& value : sql.values)
            query.addBindValue(bindable(value));
        query.exec();
    }
    check(query.lastError());
    return query;
}

void Connection::check(const QSqlError& error) const {
    if (!error.isValid())
        return;
    switch (error.nativeErrorCode().toInt() & 0xFF) {
    case Busy: throw BusyDatabase(path_);
    case Corrupt:
    case NotADatabase: throw UnusableDatabase(path_);
    case Permission:
    case ReadOnly:
    case InputOutput:
    case Full:
    case CannotOpen: throw UnwritableDatabase(path_);
    default: throw DatabaseError("数据库操作失败：" + error.databaseText());
    }
}

Transaction::Transaction(Connection& connection, Kind kind) : connection_(connection), kind_(kind) {
    connection_.run({kind == Kind::Write ? "BEGIN IMMEDIATE" : "BEGIN"});
}

Transaction::~Transaction() {
    if (!open_)
        return;
    if (kind_ == Kind::Write)
        connection_.keyLists_.clear();
    // This fails where SQLite has rolled back by itself, as after a full disk.
    attempt([this] { connection_.run({"ROLLBACK"}); });
}

void Transaction::commit() {
    connection_.run({"COMMIT"});
    open_ = false;
}

} // namespace velquin::store
