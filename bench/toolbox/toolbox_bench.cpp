/*
 * Times what a typed key costs in the toolbox's term page over a library of 100,000 terms. Each
 * typed prefix goes straight to reFind, and the times are held against a fixed limit and against
 * an unindexed count in the same database.
 */
#include "bench/goals.h"
#include "standin/office.h"
#include "store/connection.h"
#include "support/large_libraries.h"
#include "support/temporary_store.h"
#include "toolbox/term_page.h"
#include "widgets/document_drop_target.h"

#include <QCoreApplication>

namespace velquin::toolbox {
namespace {

/// A key's search and count, and the six boxes filled and laid out; painting is not timed.
void candidateList(benchmark::State& state) {
    test::TemporaryStore library;
    test::addManyTerms(library, 100'000);
    standin::Office office(standin::Office::Windows::None);
    office::WordSession session(office, library.folder);
    widgets::DocumentDropTarget drops(session);
    TermPage page(library.cnDB, drops, new QWidget);
    page.resize(790, 110);
    page.show();

    bench::Timings keys;
    bench::Timings unindexed;
    for ([[maybe_unused]] auto round : state) {
        for (const QString& typed : test::typedPrefixes()) {
            keys.measure([&] { page.reFind(typed); });
            // Events left by the search are handled between the samples, so that they do not
            // burden the next key.
            QCoreApplication::processEvents();
            // The yardstick is measured for one-letter prefixes alone, as a full scan is slow and
            // costs much the same for any prefix.
            if (typed.size() > 1)
                continue;
            unindexed.measure([&] {
                library.cnDB.own().value(
                    {"SELECT count(*) FROM yuansu NOT INDEXED WHERE txtFind LIKE ?",
                     {typed + '%'}});
            });
        }
    }
    state.counters["median, ms"] = keys.median();
    bench::expectAtMost("toolbox: a key with six filled rows, p99", keys.percentile(99), 4, "ms");
    bench::expectAtMost("toolbox: the median key against an unindexed count",
                        keys.median() / unindexed.median(), 0.1, "times");
}
BENCHMARK(candidateList)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velquin::toolbox
