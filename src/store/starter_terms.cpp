#include "store/starter_terms.h"

#include "richtext/notation.h"
#include "store/program_folder.h"

namespace velquin::store {

QList<NewTerm> starterTerms() {
    const QString folder = ":/terms/";
    QList<NewTerm> terms;
    for (const QString& line : QString::fromUtf8(readFile(folder + "terms.txt")).split('\n')) {
        const QString notation = line.section(" | ", 0, 0).trimmed();
        const QString picture = line.section(" | ", 1).trimmed();
        if (notation.isEmpty() || notation.startsWith('#'))
            continue;
        terms.append({richtext::fromNotation(notation),
                      picture.isEmpty() ? QByteArray() : readFile(folder + picture)});
    }
    return terms;
}

} // namespace velquin::store
