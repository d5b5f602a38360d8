#pragma once

#include "store/database.h"
#include "store/program_folder.h"
#include "store/terms.h"

#include <QTemporaryDir>

#include <functional>

namespace velquin::test {

/// What a program that ends in the middle of a change leaves: its file, part written, and the
/// journal of that change.
struct InterruptedChange {
    QByteArray database;
    QByteArray journal;
};

/// A program folder of its own with a new database, by default without terms.
class TemporaryStore {
public:
    using FirstTerms = store::Database::FirstTerms;

    explicit TemporaryStore(FirstTerms firstTerms = FirstTerms::None);

    QString databaseFile() const { return folder.file(store::sDbFile); }

    /// Adds a term written like "H_{2}O" to the own file, and returns its `ysID`.
    qint64 addTerm(const QString& notation, const QByteArray& picture = {});
    /// Adds many at once; `notationOf` is given 0, 1, 2, ...
    void addTerms(int count, const std::function<QString(int)>& notationOf);
    /// While this is on, every change of the own file fails, as on a write-protected disk.
    void refuseWrites(bool on = true);
    /// Makes the change in the own file, takes the files as they are in the middle of it, and then
    /// rolls it back.
    InterruptedChange interrupt(const QString& statement);

private:
    QTemporaryDir directory_;

public:
    store::ProgramFolder folder;
    store::Database cnDB;
};

/// A sound file of ours, and the journal that an interrupted change has left beside another, which
/// damages the file when it is played back. Both started with the starter terms, and then the
/// other was changed by `theirChange`.
InterruptedChange foreignJournal(const QString& theirChange);

} // namespace velquin::test
