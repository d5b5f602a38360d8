/*
 * Times the store's searches and pages directly, without a window. Searches must meet a limit in
 * milliseconds and also beat a full scan of the same table, while pages of a large library are
 * held against those of a small one through pageTimeRatio. The libraries are filled before the
 * loops, so filling them is not timed.
 */
#include "bench/goals.h"
#include "bench/page_timing.h"
#include "store/categories.h"
#include "store/connection.h"
#include "store/materials.h"
#include "support/large_libraries.h"
#include "support/temporary_store.h"

namespace velquin::store {
namespace {

using bench::expectAtMost;
using bench::pageTimeRatio;
using bench::Timings;
using test::TemporaryStore;

// The store is a base class, so that its database exists before terms is built on it.
struct TermLibrary : TemporaryStore {
    explicit TermLibrary(int count) { test::addManyTerms(*this, count); }
    Terms terms{cnDB};
};

void termSearch(benchmark::State& state) {
    TermLibrary library(100'000);
    Timings all;
    Timings oneLetter;
    Timings unindexed;
    const auto search = [&](const QString& typed) { library.terms.search(typed, {6}); };
    const QStringList prefixes = test::typedPrefixes();
    for ([[maybe_unused]] auto round : state) {
        for (const QString& typed : prefixes) {
            // Every prefix counts here. Those of one letter are then searched again for a figure
            // of their own, as they match the most terms and could vanish among the longer ones.
            all.measure([&] { search(typed); });
            if (typed.size() > 1)
                continue;
            oneLetter.measure([&] { search(typed); });
            // NOT INDEXED makes SQLite read the whole table. This gives a yardstick from the same
            // machine and data, so the ratio says whether the search still profits from its index,
            // however fast the machine is.
            unindexed.measure([&] {
                library.cnDB.own().value(
                    {"SELECT count(*) FROM yuansu NOT INDEXED WHERE txtFind LIKE ?",
                     {typed + '%'}});
            });
        }
    }
    expectAtMost("store: search of 100,000 terms, p99", all.percentile(99), 4, "ms");
    expectAtMost("store: search for one letter, p99", oneLetter.percentile(99), 4, "ms");
    expectAtMost("store: median search against an unindexed count",
                 all.median() / unindexed.median(), 0.1, "times");
}
BENCHMARK(termSearch)->Iterations(3)->Unit(benchmark::kMillisecond);

void termPages(benchmark::State& state) {
    TermLibrary small(1000);
    TermLibrary large(100'000);
    for ([[maybe_unused]] auto round : state) {
        for (const TermOrder order : {TermOrder::Content, TermOrder::Time}) {
            const std::string by = order == TermOrder::Content ? "content" : "time";
            const auto reader = [order](const Terms& terms) {
                // The query that comes back with the page is passed on, because pageTimeRatio
                // finds the middle and last page from its page count.
                return [&terms, order](PageQuery query) { return terms.page(order, query).query; };
            };
            Timings reload;
            // Taken before the pages are timed, and reported without a goal. With one sample, the
            // median is that sample.
            reload.measure([&] { large.terms.page(order, {9}); });
            state.counters["reload by " + by + ", ms"] = reload.median();
            expectAtMost("store: a page by " + by + " of 100,000 terms against 1,000",
                         pageTimeRatio(9, reader(small.terms), reader(large.terms)), 3, "times");
        }
    }
}
BENCHMARK(termPages)->Iterations(1)->Unit(benchmark::kMillisecond);

void materialPages(benchmark::State& state) {
    TemporaryStore small;
    TemporaryStore large;
    const QByteArray preview(3000, 'p');
    test::addManyMaterials(small, 100, preview);
    test::addManyMaterials(large, 10'000, preview);
    const auto reader = [](Database& cnDB) {
        return
            [&cnDB](PageQuery query) { return Materials(cnDB).page(category::root, query).query; };
    };
    for ([[maybe_unused]] auto round : state) {
        expectAtMost("store: a page of 10,000 materials against 100",
                     pageTimeRatio(20, reader(small.cnDB), reader(large.cnDB)), 2, "times");
    }
}
// One iteration is enough, since pageTimeRatio itself runs each of its three places 200 times.
BENCHMARK(materialPages)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velquin::store
