#include "support/temporary_store.h"

#include "richtext/notation.h"
#include "store/connection.h"

namespace velquin::test {

TemporaryStore::TemporaryStore(FirstTerms firstTerms)
    : folder(directory_.path()), cnDB(folder, firstTerms) {}

qint64 TemporaryStore::addTerm(const QString& notation, const QByteArray& picture) {
    return store::insertTerm(cnDB.own(), {richtext::fromNotation(notation), picture});
}

void TemporaryStore::addTerms(int count, const std::function<QString(int)>& notationOf) {
    store::Transaction transaction(cnDB.own());
    for (int i = 0; i < count; ++i)
        addTerm(notationOf(i));
    transaction.commit();
}

void TemporaryStore::refuseWrites(bool on) {
    cnDB.own().execute({on ? "PRAGMA query_only = ON" : "PRAGMA query_only = OFF"});
}

} // namespace velquin::test
