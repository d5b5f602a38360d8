/*
 * Measures the term window as the user meets it, from the choice of a page to its painting, with
 * 100,000 terms against 1,000. Signals of the bottom bar are emitted as if the user had clicked,
 * first to choose the order and then to turn the pages. Each library serves as its own page reader
 * through its call operator.
 */
#include "bench/page_timing.h"
#include "standin/office.h"
#include "support/large_libraries.h"
#include "support/temporary_store.h"
#include "terms/bottom_bar.h"
#include "terms/library_window.h"
#include "terms/term_grid.h"
#include "terms/term_target.h"
#include "widgets/document_drop_target.h"
#include "widgets/page_list.h"

namespace velquin::terms {
namespace {

// The window is built from the store, the targets and a session that they share, so it stands last
// and goes first.
struct OpenLibrary {
    explicit OpenLibrary(int terms) : count(terms) {
        test::addManyTerms(store, terms);
        window.emplace(store.cnDB, termTarget, dropTarget, "", [] { return true; }).show();
    }

    BottomBar& bar() const { return *window->findChild<BottomBar*>(); }

    /// Turns to the page and paints it.
    store::PageQuery operator()(store::PageQuery query) {
        emit bar().pageList->pageChosen(query.page);
        window->grab();
        // The number of terms is known here, so the page count comes from it and not from the
        // window.
        return query.recounted(count);
    }

    int count;
    test::TemporaryStore store;
    standin::Office office{standin::Office::Windows::None};
    office::WordSession session{office, store.folder};
    DocumentTermTarget termTarget{session};
    widgets::DocumentDropTarget dropTarget{session};
    std::optional<frmTh> window;
};

void libraryPages(benchmark::State& state) {
    using store::TermOrder;
    OpenLibrary small(1000);
    OpenLibrary large(100'000);
    for ([[maybe_unused]] auto round : state) {
        for (const TermOrder order : {TermOrder::Content, TermOrder::Time}) {
            const std::string by = order == TermOrder::Content ? "content" : "time";
            // Both windows must have the same order before their pages are compared.
            emit small.bar().orderChosen(order);
            bench::Timings sorting;
            sorting.measure([&] { emit large.bar().orderChosen(order); });
            state.counters["choosing the order by " + by + ", ms"] = sorting.median();
            // pageTimeRatio takes its readers by value; std::ref keeps it from copying a library
            // with its window.
            bench::expectAtMost(
                "terms: showing a page by " + by + " of 100,000 terms against 1,000",
                bench::pageTimeRatio(iRowsPerPage, std::ref(small), std::ref(large)), 3, "times");
        }
    }
}
BENCHMARK(libraryPages)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velquin::terms
