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

#include <optional>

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

/// Keeps two editions that start at once from both making the file, or from both opening it after
/// a journal.
void takeStartLock(QLockFile& lock, const QString& path) {
    lock.setStaleLockTime(staleLockMs);
    if (!lock.tryLock(2 * staleLockMs)) {
        if (lock.error() == QLockFile::LockFailedError)
            throw BusyDatabase(path);
        throw UnwritableDatabase(path);
    }
}

/// The file gets its name only when it is complete.
void create(const QString& path, Database::FirstTerms firstTerms) {
    QLockFile lock(path + ".lock");
    takeStartLock(lock, path);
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

/// A copy of a file, beside it under a name that no other file has, which goes with this unless it
/// is kept.
class FileCopy {
public:
    /// The name is `nameTemplate` with its "XXXXXX" made unique. Throws UnwritableDatabase, of the
    /// database, where the copy cannot be made whole, as on a full disk.
    FileCopy(const QString& original, const QString& nameTemplate, const QString& database)
        : copy_(nameTemplate) {
        QFile source(original);
        const QByteArray bytes = source.open(QIODevice::ReadOnly) ? source.readAll() : "";
        if (source.error() != QFileDevice::NoError || !copy_.open() ||
            copy_.write(bytes) != bytes.size() || !copy_.flush())
            throw UnwritableDatabase(database);
        size_ = bytes.size();
    }

    QString path() const { return QDir::toNativeSeparators(copy_.fileName()); }

    /// Writes the copy over the original where it stands, so that a program that has the file open
    /// reads it too. Returns whether it is back whole.
    bool putBack(const QString& original) {
        QFile file(original);
        if (!copy_.seek(0) || !file.open(QIODevice::ReadWrite))
            return false;
        const QByteArray bytes = copy_.readAll();
        return bytes.size() == size_ && file.write(bytes) == size_ && file.flush() &&
               file.resize(size_);
    }

    /// Returns the path of the copy, which stays.
    QString keep() {
        copy_.setAutoRemove(false);
        return path();
    }

private:
    QTemporaryFile copy_;
    qint64 size_ = 0;
};

/// SQLite plays back the journal that it finds beside the file at its first reading, even one that
/// another database has left there, and that damages the file. So where it would, the file is
/// copied first, and put back if the file that has been played back fails the thorough check.
///
/// The other edition may have the file open. SQLite plays back only a journal that no program holds
/// for writing, and until then nobody can change the file without playing it back, which removes
/// the journal. So the copies are made only where the journal is hot, and used only if it is still
/// hot after they are made. A sole connection then plays it back and is checked, and keeps every
/// other program away until the copy has been put back or given up; where the played-back file is
/// too damaged to be opened at all, nobody can write it either. The start lock keeps the other
/// edition, if it starts at the same moment, from doing the same meanwhile.
std::unique_ptr<Connection> openAfterJournal(const QString& path) {
    QLockFile lock(path + ".lock");
    takeStartLock(lock, path);
    if (!hasOurHeader(path))
        throw UnusableDatabase(path);
    if (!Connection::hasHotJournal(path))
        return openVerified(path, Connection::Mode::Write);
    const QString journalPath = path + "-journal";
    FileCopy database(path, path + ".copy-XXXXXX", path);
    FileCopy journal(journalPath, journalPath + ".XXXXXX", path);
    if (!Connection::hasHotJournal(path))
        return openVerified(path, Connection::Mode::Write);

    bool sound = false;
    bool restored = false;
    {
        std::optional<Connection> sole;
        try {
            sole.emplace(path, Connection::Mode::Sole);
            verifySchema(*sole, Check::Thorough);
            sound = true;
        } catch (const UnusableDatabase&) {
            restored = database.putBack(path);
        } catch (const UnwritableDatabase&) {
            // A playback that could not be written to its end, as on a full disk, has left the
            // file half changed. Put back, it meets the journal again at the next start.
            if (database.putBack(path))
                throw;
        }
    }
    if (sound)
        return std::make_unique<Connection>(path, Connection::Mode::Write);
    // Where SQLite could not play it back, it is still there, to be played back again.
    if (Connection::hasHotJournal(path))
        QFile::remove(journalPath);
    if (!restored)
        throw DamagedByJournal(path, database.keep(), journal.keep());
    throw JournalSetAside(path, journal.keep());
}

} // namespace

Database::Database(const ProgramFolder& folder, FirstTerms firstTerms) {
    const QString path = folder.file(sDbFile);
    if (!QTemporaryFile(path + ".XXXXXX").open())
        throw UnwritableDatabase(path);
    if (!QFile::exists(path))
        create(path, firstTerms);
    own_ = QFile::exists(path + "-journal") ? openAfterJournal(path)
                                            : openVerified(path, Connection::Mode::Write);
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
