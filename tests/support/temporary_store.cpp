/*
 * Puts a real database into a temporary folder for one test, fills it, makes its writes fail, or
 * catches its files half way through a change. The helpers work on the connection from
 * `cnDB.own()`. A damaged pair of files comes from two such stores, the file of one and the
 * journal of the other.
 */
#include "support/temporary_store.h"

#include "richtext/notation.h"
#include "store/connection.h"
#include "store/program_folder.h"

namespace velquin::test {

TemporaryStore::TemporaryStore(FirstTerms firstTerms)
    : folder(directory_.path()), cnDB(folder, firstTerms) {}

qint64 TemporaryStore::addTerm(const QString& notation, const QByteArray& picture) {
    return store::insertTerm(cnDB.own(), {richtext::fromNotation(notation), picture});
}

void TemporaryStore::addTerms(int count, const std::function<QString(int)>& notationOf) {
    // One transaction spans the loop, so the terms are written together at the commit, not one by
    // one.
    store::Transaction transaction(cnDB.own());
    for (int i = 0; i < count; ++i)
        addTerm(notationOf(i));
    transaction.commit();
}

void TemporaryStore::refuseWrites(bool on) {
    cnDB.own().execute({on ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF"});
}

InterruptedChange TemporaryStore::interrupt(const QString& statement) {
    store::Connection& file = cnDB.own();
    // So small a cache spills into the file before the end of the change, as a large change does.
    file.execute({"PRAGMA cache_size = 1"});
    // Gets no commit, so it is rolled back on leaving the function, after the return value has
    // read both files.
    const store::Transaction change(file);
    file.execute({statement});
    return {store::readFile(databaseFile()), store::readFile(databaseFile() + "-journal")};
}

InterruptedChange foreignJournal(const QString& theirChange) {
    TemporaryStore ours(TemporaryStore::FirstTerms::Starter);
    TemporaryStore theirs(TemporaryStore::FirstTerms::Starter);
    // Comes before the interrupted change, so the journal's old pages hold a content that `ours`
    // never had.
    theirs.cnDB.own().execute({theirChange});
    return {store::readFile(ours.databaseFile()),
            theirs.interrupt("UPDATE yuansu SET JGSPic = zeroblob(2000)").journal};
}

} // namespace velquin::test
