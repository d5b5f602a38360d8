#pragma once

#include "store/database.h"
#include "store/program_folder.h"
#include "store/terms.h"

#include <QTemporaryDir>

#include <functional>

namespace velquin::test {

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

private:
    QTemporaryDir directory_;

public:
    store::ProgramFolder folder;
    store::Database cnDB;
};

} // namespace velquin::test
