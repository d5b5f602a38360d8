/*
 * Fills a store with generated formulas or materials for tests with much data, and yields the
 * typing that goes with the formulas. Equal seeds make addManyTerms() and typedPrefixes() draw
 * from the same random sequence.
 */
#include "support/large_libraries.h"

#include "richtext/notation.h"
#include "store/connection.h"
#include "support/temporary_store.h"

#include <QRandomGenerator>

namespace velquin::test {
namespace {

QString randomFormula(QRandomGenerator& random) {
    static const QStringList elements =
        QString("H C N O S P K Na Mg Al Si Cl Ca Fe Cu Zn Ag Ba Mn Br").split(' ');
    QString formula;
    // Gives 3 to 6 elements with 1 to 4 atoms each, as the upper bounds are exclusive; a count of
    // 1 is not written, as in "NaO_{3}". Another random call here would change the formulas of
    // both users.
    for (int left = random.bounded(3, 7); left > 0; --left) {
        formula += elements[random.bounded(elements.size())];
        if (const int atoms = random.bounded(1, 5); atoms > 1)
            formula += QString("_{%1}").arg(atoms);
    }
    return formula;
}

} // namespace

void addManyTerms(TemporaryStore& store, int count) {
    QRandomGenerator random(1);
    store.addTerms(count, [&](int) { return randomFormula(random); });
}

QStringList typedPrefixes() {
    // Must be the seed of addManyTerms(), or the prefixes would belong to other formulas.
    QRandomGenerator random(1);
    QStringList prefixes;
    for (int i = 0; i < 100; ++i) {
        const QString text = richtext::fromNotation(randomFormula(random)).plainText();
        for (qsizetype length = 1; length <= text.size(); ++length)
            prefixes.append(text.left(length));
    }
    return prefixes;
}

void addManyMaterials(TemporaryStore& store, int count, const QByteArray& preview) {
    store::Transaction transaction(store.cnDB.own());
    for (int i = 0; i < count; ++i) {
        // The remainder leaves 37 names, 图0 to 图36, so item 37 is called 图0 again.
        store.cnDB.own().insert({"INSERT INTO 图形 (bh, 名字, 图形) VALUES ('1', ?, ?)",
                                 {QString("图%1").arg(i % 37), preview}});
    }
    transaction.commit();
}

} // namespace velquin::test
