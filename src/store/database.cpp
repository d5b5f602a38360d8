#include "store/database.h"

#include "store/categories.h"
#include "store/connection.h"
#include "store/program_folder.h"
#include "store/schema.h"
#include "store/settings.h"
#include "store/starter_terms.h"
#include "store/terms.h"

#include <QLockFile>
#include <QTemporaryFile>

namespace velquin::store {
namespace {

constexpr int staleLockMs = 10'000;

void fill(const QString& path, Database::FirstTerms firstTerms) {
    Connection connection(path, Connection::Mode::Create);
    Transaction transaction(connection);
    createSchema(connection);
    writeSettingsRow(connection, {});
    insertFixedCategories(connection);
    if (firstTerms == Database::FirstTerms::Starter) {
        for (const NewTerm& term : starterTerms())
            insertTerm(connection, term);
    }
    transaction.commit();
}

/// The file gets its name only when it is complete, and the lock keeps two editions that start at
/// once from both making it.
void create(const QString& path, Database::FirstTerms firstTerms) {
    QLockFile lock(path + ".lock");
    lock.setStaleLockTime(staleLockMs);
    if (!lock.tryLock(2 * staleLockMs)) {
        if (lock.error() == QLockFile::LockFailedError)
            throw BusyDatabase(path);
        throw UnwritableDatabase(path);
    }
    if (QFile::exists(path))
        return;

    const QString draft = path + ".new";
    // A journal that has outlived its database would be played back into the new one.
    for (const QString& leftover : {draft, draft + "-journal", path + "-journal"})
        QFile::remove(leftover);
    const Restore tidy([&] { QFile::remove(draft); });
    fill(draft, firstTerms);
    if (!QFile::rename(draft, path))
        throw UnwritableDatabase(path);
}

/// Ours are SQLite files with a rollback journal. Any other is kept from SQLite altogether, which
/// makes or merges a write-ahead log at the first reading.
bool hasOurHeader(const QString& path) {
    constexpr qsizetype journalKindAt = 18;
    QFile file(path);
    const QByteArray header = file.open(QIODevice::ReadOnly) ? file.read(journalKindAt + 2) : "";
    return header.startsWith("SQLite format 3") && header.mid(journalKindAt) == "\1\1";
}

std::unique_ptr<Connection> openVerified(const QString& path, Connection::Mode mode) {
    if (!hasOurHeader(path))
        throw UnusableDatabase(path);
    auto connection = std::make_unique<Connection>(path, mode);
    verifySchema(*connection);
    return connection;
}

} // namespace

Database::Database(const ProgramFolder& folder, FirstTerms firstTerms) {
    const QString path = folder.file(sDbFile);
    if (!QTemporaryFile(path + ".XXXXXX").open())
        throw UnwritableDatabase(path);
    if (!QFile::exists(path))
        create(path, firstTerms);
    own_ = openVerified(path, Connection::Mode::Write);
}

Database::~Database() = default;

void Database::browse(const QString& path) {
    stopBrowsing();
    // First without the right to write, with which SQLite would repair an interrupted file.
    openForReading(path);
    browsed_ = std::make_unique<Connection>(path, Connection::Mode::Write);
}

void Database::stopBrowsing() noexcept {
    browsed_.reset();
}

std::unique_ptr<Connection> openForReading(const QString& path) {
    try {
        return openVerified(path, Connection::Mode::Read);
    } catch (const BusyDatabase&) {
        throw;
    } catch (const DatabaseError&) {
        throw UnusableDatabase(path);
    }
}

} // namespace velquin::store
